#pragma once

#include <QHash>
#include <QList>
#include <QString>

class KvCanvas;
class TXMLIniFile;

// Small drawing and reading helpers the Quell documents share.

inline const QString kQuellGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString kQuellMincho = QStringLiteral("ＭＳ 明朝");
inline const QString kQuellPMincho = QStringLiteral("ＭＳ Ｐ明朝");

// One line centred (or right-aligned) in its box; a text wider than the box is spread
// over it (TextRectJust compresses it) instead of losing both ends to the clip.
void QuellCentreFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text);
void QuellRightFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text);

// Whether a section or list exists in the store; the current node is kept.
bool QuellHasNode(TXMLIniFile& xml, const QString& xpath);

// A pick-list mark is set only when its value, trimmed, is not empty.
bool QuellMarkSet(const QString& value);

// A code as a number: "7", "07" and " 7 " are 7; anything else (empty, text, out of
// range) is no code.
bool QuellCode(const QString& value, int& code);

// The Meisho of each No of a master list, read as the user's text (an "&" stays "&").
// Without the master list the table is empty.
QHash<int, QString> QuellMasterNames(TXMLIniFile* master, const QString& listXPath);

// One column of a list table: its x range and its header caption, in one line or two
// (`lower` under `upper`; for a halved column the captions of its two halves).
struct QuellListColumn
{
    int x1;
    int x2;
    QString upper;
    QString lower;
};

// A list table's frame: header captions (centred, in the font in force), `rows` rows of
// `rowH` from headBottom with solid rules (pen width 2), and, with halveLast, a dotted
// rule through the middle of the last column of the header and of every row.
void QuellDrawListFrame(KvCanvas& c, const QList<QuellListColumn>& columns, int headTop,
                        int headBottom, int rows, int rowH, bool halveLast);
