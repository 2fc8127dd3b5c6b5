#pragma once

#include "documents/KvFonts.h"

#include <QList>
#include <QString>
#include <QStringList>

class KvCanvas;

// The qualified technical staff counts by qualification (有資格技術職員数) as the Marsk
// editions print them: one line per qualification code, grouped under the law that grants
// it, over several pages. The lines and their codes are data; each edition gives its own
// page split and its own value columns, so the same piece draws Quell's three pages and
// Darnow's.

struct StaffCountLine
{
    int line = 0;    // 1-based, in print order
    int code = 0;    // the qualification code the staff summary stores as ShikakuNo
    QString caption; // printed on the line
    int law = 0;     // index into StaffCountTable::laws

    bool operator==(const StaffCountLine& other) const { return line == other.line; }
};

struct StaffCountTable
{
    // Law captions; a caption printed on two lines holds a "\n".
    QStringList laws;
    // The ruled lines of the pages, in line order (totals excluded).
    QList<StaffCountLine> lines;
    // Lines after the ruled ones whose figure goes in a row of its own at the foot of the
    // last page (totals).
    QList<StaffCountLine> totals;
    // The first line of every page; the last page ends with the last ruled line.
    QList<int> pageFirstLines;

    // The line of a code, 0 when the code has no line.
    int lineOf(int code) const;
    // The page (1-based) of a ruled line, 0 for none; the totals belong to the last page.
    int pageOf(int line) const;
    // The row of a ruled line on its page (1-based).
    int rowOnPage(int line) const;
    const StaffCountLine* find(int line) const;
    int pageCount() const { return static_cast<int>(pageFirstLines.size()); }
};

// Lines 1–137, the same in both Marsk editions (through 640 "基幹技能者"), with the law
// captions they refer to.
QStringList staffCountLaws();
QList<StaffCountLine> staffCountCommonLines();

// How an edition lays out its pages of the table.
struct StaffCountLayout
{
    struct ValueColumn
    {
        int x1;
        int x2;
        QString caption;
    };
    int lawX1 = 250;
    int lawX2 = 470;
    int captionX2 = 1810; // the caption column runs from lawX2
    QList<ValueColumn> values;
    int headTop = 440; // the header row; line r of a page spans headTop + 40 r … + 40
    int lineHeight = 40;
    int ruledRows = 56; // rows ruled on a page, blank ones below the last line included
    QString captionFace = KvFace::PMincho;
    double captionPoints = 8;
};

// One page of the table: the header, the law column with its captions centred over their
// lines (a rule between laws), the line captions and `layout.ruledRows` ruled rows; the
// rows past the page's last line stay blank, and the last law's caption spans them too.
void drawStaffCountPage(KvCanvas& c, const StaffCountTable& table, const StaffCountLayout& layout,
                        int page, int extraLawRows = 0);
