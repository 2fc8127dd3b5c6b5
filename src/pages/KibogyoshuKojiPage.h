#pragma once

#include "pagerows/KibogyoshuKojiLayout.h"
#include "pages/PageBinder.h"
#include "pages/PageForm.h"
#include "wizard/WizardPage.h"

class CalcEdit;
class DateEdit;
class GridHeadingBand;
class KibogyoshuKojiTotals;
class KvGrid;
class QComboBox;
class QLineEdit;
class QRadioButton;

// The construction business types page (tbshtKibogyoshu_Koji): the management
// examination's scores and permit above, one grid row per kind of construction work
// from the master list /KeishinList, and the totals below. Its section is
// /KeishinJoho with the list /KeishinJoho/KeishinList.
class KibogyoshuKojiPage : public WizardPage
{
    Q_OBJECT
public:
    KibogyoshuKojiPage(TMainFrame& frame, const PageSpec& spec, const KibogyoshuKojiLayout& layout);

    const KibogyoshuKojiLayout& layout() const { return m_layout; }
    KvGrid* grid() const { return m_grid; }
    GridHeadingBand* headingBand() const { return m_band; }
    // A header field by object name (plKEdtX2, jvdbdpedtShinsaKijumDate, ...), a total
    // (plKEdtKanseikojidakaNenheikinGokei, ...) or a radio button; nullptr when this
    // edition has none.
    QWidget* field(const QString& name) const;
    CalcEdit* total(const QString& key) const;
    DateEdit* dateField(const QString& key) const;
    QComboBox* cmbKensetsugyoKyokaDaijinChiji1() const;

    QList<WizardSection> sections() const override { return {WizardSection::Keishin}; }
    // SetupPage_Kibogyoshu_Koji.
    void setUp() override;
    void readSection(WizardSection section, TXMLIniFile& ini) override;
    void writeSection(WizardSection section, TXMLIniFile& ini) override;

    // A failed read passes its error on as it is.
    void XMLINI_Read_Keishin(TXMLIniFile& ini);
    // A failed write raises "<class>.XMLINI_Write_Keishin でエラー" and the cause.
    void XMLINI_Write_Keishin(TXMLIniFile& ini);

    // The stored text of a header key as the page would write it, and showing one.
    QString storedValue(const QString& key) const;
    void showStored(const QString& key, const QString& stored);

public slots:
    // Velmar: the company figures page's sales figure, shown in the disabled
    // completed-work total.
    void setSalesTotal(const QString& storedText);
    // Darnow: leaving the base date checks it against the saved application date.
    void jvdbdpedtShinsaKijumDateExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHead();
    void buildFields();
    void buildGrid();
    void lineUpRows(QGridLayout* left, QGridLayout* right);
    void resetGrid();
    void lockSubKinds();
    void fitGrid();
    void linkCompanyPage();
    void onCellEdited(int row, int column);
    // The binder field of a key; which: 0 the scores' binder, 1 the permit's.
    const BuiltField* binderField(const QString& key, int* which) const;
    QList<QRadioButton*> heikinButtons() const;

    KibogyoshuKojiLayout m_layout;
    PageForm m_scoreForm;
    PageForm m_permitForm;
    PageBinder m_scoreBinder;
    PageBinder m_permitBinder;
    KvGrid* m_grid = nullptr;
    GridHeadingBand* m_band = nullptr;
    KibogyoshuKojiTotals* m_totals = nullptr;
    bool m_companyLinked = false;
};
