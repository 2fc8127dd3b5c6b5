#pragma once

#include "pagerows/PageRegistry.h"
#include "pagerows/WizardTypes.h"
#include "shell/Edition.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class TMainFrame;
class WizardPage;

// One page of the page stack. The index is the page's position in the stack and the
// value that TabPosition stores, so it never changes once files exist.
struct PageSpec
{
    int index = 0;
    PageId id = PageId::Menu;
    QString name; // "tbshtHonten"
    PageKind kind = PageKind::Entry;
    QString title;   // the title panel's caption (print pages set theirs by mode)
    QString heading; // a line above the title (Darnow's "【入力画面-共通1】")
    GyoshuCategory category = GyoshuCategory::Koji; // print pages: whose documents
    QStringList memo;                               // print pages: the red explanation lines

    // "tbshtJisseki_Koji" -> "Jisseki_Koji": the suffix of the page's scroll box and panel.
    QString suffix() const;
};

// Builds the page for a stack index. Returning nullptr leaves the frame's own page
// (placeholder, print page, save page) at that index.
using PageMaker = std::function<WizardPage*(TMainFrame&, const PageSpec&)>;

// The sections read and written for one category code, after nothing else: the
// order starts with the common sections.
struct SectionOrder
{
    QList<WizardSection> read;
    QList<WizardSection> write;
};

// What the save page places right after an instruction line.
enum class SaveAction
{
    None,
    Target,
    Label,
    GotoTop,
    GotoTop2
};

// One line of the save page's instructions, with the control that belongs to its step.
struct SaveNote
{
    QString text;
    bool heading = false;
    SaveAction action = SaveAction::None;
};

// Everything in which the editions' main windows differ. The frame is written once;
// each edition hands it one of these.
struct EditionTables
{
    Edition edition = Edition::Velmar;
    QString className;     // "Tfrm_Main_Velmar_Ostrel": object name and error texts
    QString captionPrefix; // "Velmar市Tesmora Ver."
    QString titlePrefix;   // "Velmar市Tesmora": the menu's titles

    QList<PageSpec> pages; // by index
    // The indexes of the pages that 次へ walks through and of the print page, per
    // category (from the page registry).
    QMap<GyoshuCategory, QList<int>> pageLists;
    QMap<GyoshuCategory, int> printPages;
    QList<GyoshuCategory> menuCategories; // the category buttons, in order
    // Velmar tells categories apart by the whole code, the others by its first two
    // characters.
    bool fullCodeCategories = true;
    // The whole-file routines by full category code; any other code reads and writes
    // the common sections only.
    QMap<QString, SectionOrder> sectionOrders;
    SectionOrder commonSections;

    // The builders of the entry pages, by page name (addPageMakers fills it; a maker is called
    // when the page is first needed); a test may replace one.
    QHash<QString, PageMaker> pageMakers;
    // Fields whose Enter key keeps its own meaning (object names).
    QStringList enterKeepsOwn;

    bool confirmClose = false;               // Quell, Darnow ask on the menu page too
    bool printFromFileNotice = true;         // Velmar, Quell explain before the file dialog
    bool printPanelsOnlyInPrintMode = false; // Darnow
    QString mediaWord;                       // "CD-R/FD等" or "CD-R等" on the menu
    QString buppinCaption;                   // the goods category button
    int labelDocIndex = 0;
    QString labelButtonCaption;
    // Darnow's e-mail notes end with a second "トップページに戻る" (SaveAction::GotoTop2).
    QList<SaveNote> saveNotes;

    GyoshuCategory categoryOf(const QString& GyoshuType) const;
    // The category as the menu's category buttons name it ("建設工事" …).
    QString categoryCaption(GyoshuCategory category) const;
    const PageSpec* pageNamed(const QString& name) const;
};
