#pragma once

#include "documents/FormDescription.h"

#include <QHash>
#include <QString>

class KvCanvas;
class TXMLIniFile;
struct DocListItem;

// The management-examination check sheet (経審確認表) of the Marsk editions, one A4 portrait
// page: the applicant's figures, thirty business types with their scores and staff, the
// totals and the X2/Y/W scores. The editions differ only in a few words and in how they
// fill the applicant block; those are data here.
struct KeishinCheckSheetWording
{
    QString header;                                       // above the title; empty: none
    QString capitalCaption = QStringLiteral("総資本");    // the first of the figures captions
    QString averageCaption = QStringLiteral("2/3年平均"); // under both average columns
};

// The form: title, captions, formula line, the table of the thirty types (the rows close
// into the totals row with a blank band), the totals row and the small score table, with
// the slots of the totals, of the thirty rows and of "ほか n 件". The edition adds its
// applicant block.
FormDescription keishinCheckSheetForm(const QString& name, const KeishinCheckSheetWording& wording);

// From /KeishinJoho: the examination date and permit, the totals and the X2, Y, W scores;
// nothing without the section. The store's current node is kept.
void keishinCheckSheetTotals(QHash<QString, QString>& values, TXMLIniFile& xml);

// One business type's figures for table row `row` (1 … 30); the permit type is left out on
// the last row ("その他"), whose permit column is closed.
void keishinCheckSheetRow(QHash<QString, QString>& values, const DocListItem& item, int row);

// "ほか n 件" for the business types the thirty rows cannot hold, in the blank band that
// closes the rows, under the last type's name; nothing when `leftOut` is 0.
void keishinCheckSheetMore(QHash<QString, QString>& values, int leftOut);

// The slots of the form above drawn with their values, for a sheet drawn by hand.
void drawKeishinCheckSheetValues(KvCanvas& c, const QHash<QString, QString>& values);

// The right edge of the applicant figures (capital, equity, years), at vertical middles 615,
// 655 and 695.
inline constexpr int kKeishinFigureX = 1870;
