#pragma once

#include "pagerows/WizardTypes.h"
#include "wizard/EditionTables.h"

#include <QList>
#include <QWidget>

class QGridLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TMainFrame;
class TXMLIniFile;

// One page of the main window's page stack, at a fixed index.
//
// The page is a scroll box ("Scrlbx" + suffix) filling the page without a border; in
// it the title panel (heading, title, then whatever the page adds to titleLayout())
// sits at the top and the page's grid panel ("grpnl" + suffix, a QGridLayout) at the
// top left. A page fills gridLayout() with its rows.
//
// How a page takes part in the wizard (all hooks have harmless defaults):
//  - setUp(): empties the fields, refills the choice lists and gives the grids their
//    empty shape. The frame runs it once while the window is created and again before
//    every file is loaded, so it must be repeatable.
//  - sections(), readSection(), writeSection(): the sections of the submission data
//    file that this page owns. The frame calls them in the edition's fixed order (see
//    EditionTables::sectionOrders) with the open store; a reader or writer opens its own
//    node first. A writer only changes the document in memory and never saves it: the
//    frame saves the file once after all writers, and not at all when one of them fails.
//    A routine reports its own failure as
//    KvError::withContext(frame().editionClassName() + ".<routine>", cause).
//  - enterPage(): the page's entry action, run each time the page becomes active,
//    after the frame has made its scroll box current.
//  - applyCategorySettings(): settings that depend on the business category (the
//    company page's blocks), applied when an entry's page list is built.
//  - applyOperationMode(): looks that depend on the operation mode (print pages),
//    applied on every page change.
//
// A page is plugged in at its index by a PageMaker in its edition's tables
// (EditionTables::pageMakers, keyed by the page name such as "tbshtHonten").
//
// Input fields: Enter moves on as Tab does in every QLineEdit, QComboBox, QRadioButton
// and QAbstractSpinBox of an entry page, unless the field's object name is in the
// edition's enterKeepsOwn list or the field (or a parent below the page) carries the
// property "kvEnterKeepsOwn" = true, as grid overlay editors must. The Enter key is
// still delivered to the field, so editable combo boxes should use
// QComboBox::NoInsert. Give every input a buddy label or an accessible name.
class WizardPage : public QWidget
{
    Q_OBJECT
public:
    WizardPage(TMainFrame& frame, const PageSpec& spec);
    ~WizardPage() override;

    const PageSpec& spec() const { return m_spec; }
    int pageIndex() const { return m_spec.index; }
    PageKind kind() const { return m_spec.kind; }
    TMainFrame& frame() const { return m_frame; }

    QScrollArea* scrollBox() const { return m_scrollBox; }
    QWidget* titlePanel() const { return m_titlePanel; }
    QVBoxLayout* titleLayout() const { return m_titleLayout; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* headingLabel() const { return m_headingLabel; }
    QWidget* gridPanel() const { return m_gridPanel; }
    QGridLayout* gridLayout() const { return m_gridLayout; }

    void setTitle(const QString& title);

    virtual void setUp() {}
    virtual QList<WizardSection> sections() const { return {}; }
    virtual void readSection(WizardSection section, TXMLIniFile& ini);
    virtual void writeSection(WizardSection section, TXMLIniFile& ini);
    virtual void enterPage() {}
    virtual void applyCategorySettings(GyoshuCategory) {}
    virtual void applyOperationMode(int) {}
    // Whether entering the page makes its scroll box the one the wheel scrolls.
    virtual bool makesScrollBoxCurrent() const { return true; }
    // Where the focus goes when a flow lands on this page: the first field that
    // takes Tab focus, or nullptr.
    virtual QWidget* firstInput() const;

private:
    TMainFrame& m_frame;
    PageSpec m_spec;
    QScrollArea* m_scrollBox = nullptr;
    QWidget* m_titlePanel = nullptr;
    QVBoxLayout* m_titleLayout = nullptr;
    QLabel* m_headingLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QWidget* m_gridPanel = nullptr;
    QGridLayout* m_gridLayout = nullptr;
};
