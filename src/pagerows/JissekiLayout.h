#pragma once

#include "pagerows/GridColumn.h"
#include "pagerows/PageRows.h"
#include "shell/GyoshuCategory.h"

#include <QList>
#include <QString>
#include <QStringList>

// How a track record grid keeps its business-type code between cell and file.
enum class JissekiCode
{
    None,          // the grid has no code column
    TwoDigitsZero, // No1 := integer of the cell's first 2 characters; cell := No1 as "NN0"
    TwoDigits,     // No1 as above; cell := No1 as "NN"
    Text,          // No1 := the cell text as it stands (a text value)
    Goods3,        // No2 := integer of the first 3 characters, No1 := its first digit;
                   // cell := No2 as "NNN"
};

// The summary block under the grid.
enum class JissekiSummaryKind
{
    None,
    VelmarGyomu,    // two business years, eight service rows
    VelmarTatemono, // one business year, eighteen kinds of building management
    MarskGyomu,     // Quell and Darnow: four periods, seven service rows
    MarskBuppin,    // Quell and Darnow: four periods, one row
};

// A code combo filled from a master list at set-up: each item is the list item's No
// with `digits` digits, `separator`, then its Meisho.
struct JissekiMasterCombo
{
    QString list; // mst::list::KeishinList; empty: no master combo
    int digits = 2;
    QString separator;
};

// Everything in which the track record pages of the editions differ, as data.
struct JissekiLayout
{
    GyoshuCategory category = GyoshuCategory::Koji;
    QString groupCaption; // "工事実績" above the add-row button; empty for none
    QStringList notes;
    QList<GridColumn> columns;
    int codeColumn = -1;
    JissekiCode code = JissekiCode::None;
    QString comboName; // "cbxInput_Jisseki_Koji1"
    JissekiMasterCombo master;
    // The construction combo offers the business types chosen in the working copy
    // (KeishinJoho/KeishinList) instead of a master list.
    bool comboFromChosenTypes = false;
    bool skipSubKinds = false;     // Darnow: never offers 91 and 92
    bool yesNoQuestions = false;   // Velmar construction: two 無/有 pairs above the list
    bool emptySokatsuNode = false; // the construction summary node is created, left empty
    JissekiSummaryKind summary = JissekiSummaryKind::None;
    bool listBeforeSummary = false; // Quell and Darnow goods write the list first
};

// Whether the edition has a track record page for the category.
bool hasJissekiPage(Edition edition, GyoshuCategory category);
// The page's layout; only for the pairs that hasJissekiPage accepts.
JissekiLayout jissekiLayout(Edition edition, GyoshuCategory category);

// Pieces the edition tables share.
namespace jissekicolumns {

QStringList motoShita(); // "元請", "下請"
GridColumn hira(const QString& title, const QString& key, int width);
GridColumn plain(const QString& title, const QString& key, int width);
GridColumn pick(const QString& title, int width, ImeMode ime);
GridColumn code(const QString& title, int width, int codeWidth);
GridColumn amount(const QString& title, const QString& key, int width);
GridColumn day(const QString& title, const QString& key, int width);

// The captions of a works grid; the defaults are Velmar's construction page.
struct WorksCaptions
{
    QString code = QStringLiteral("業種コード");
    QString orderer = QStringLiteral("発　注　者");
    QString split = QStringLiteral("元請下請区分");
    QString name = QStringLiteral("件　　名");
    QString place = QStringLiteral("施工場所");
    QString amount = QStringLiteral("請負代金の額\n（千円）");
    QString start = QStringLiteral("着工年月日");
    QString end = QStringLiteral("完成（予定）年月日");
};
// The works grid that the construction pages of all editions and the consultant pages
// of Velmar and Quell share: row number, delete mark, code, orderer, prime/sub
// contract, name, place, amount, start and end dates. They differ in captions, in the
// width of the code and in the input mode of the contract column.
QList<GridColumn> worksColumns(const WorksCaptions& captions, int codeWidth, ImeMode splitIme);

JissekiLayout velmar(GyoshuCategory category);
JissekiLayout quell(GyoshuCategory category);
JissekiLayout darnow(GyoshuCategory category);

} // namespace jissekicolumns
