#pragma once

#include "pagerows/ImeMode.h"
#include "storage/ListItems.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

// One column of a KvGrid, as a page describes it in its column table. The grid builds
// the editor, the alignment, the write-back and the file conversion from it.
struct GridColumn
{
    enum class Kind
    {
        RowNumber,  // list grids, column 0: 1..n, the drag handle, saved as RowID
        DeleteMark, // list grids, column 1: "行削除", a click deletes the row
        Text,       // typed in place
        PickList,   // typed in place, with a drop-down of fixed items
        CodeCombo,  // drop-down of "code name" items; the cell keeps the code
        Date,       // yyyy/mm/dd or empty
        Number,     // "#,##0" when numeric, else the text without commas
        ReadOnly,   // shown, never edited (codes, names, "第"/"号"); width 0 hides it
    };
    // When an overlay editor writes its value into the cell.
    enum class Commit
    {
        OnLeave,  // when the editor is left (Enter, another cell, focus elsewhere)
        OnChange, // on every change of the editor's text, and when it is left
    };

    QString title; // heading shown above the column ("\n" for a second line)
    QString key;   // element name in the submission file; empty for none
    Kind kind = Kind::Text;
    int width = 80;
    // CodeCombo: the cell receives this many leading characters of the chosen text; 0
    // writes the whole text. A cell without a code stays empty on screen and is written
    // to the file as that many zeros, which read back as no code.
    int codeWidth = 0;
    ImeMode ime = ImeMode::Disabled;
    QStringList items;                          // PickList and CodeCombo items
    std::function<QStringList()> itemsProvider; // when set, asked each time the editor opens
    Qt::Alignment alignment = {};               // empty: by kind (numbers right, else left)
    Commit commit = Commit::OnLeave;            // Number columns default to OnChange
    int maxLength = 0;                          // 0: no limit
    // Full-width digits, hyphens and full stops typed become half-width (licence and
    // registration numbers, years). Date and Number columns always do so.
    bool halfWidthDigits = false;
    std::function<QString(const QString&)> toFile;   // cell text -> file text; empty: unchanged
    std::function<QString(const QString&)> fromFile; // file text -> cell text; empty: unchanged

    bool isFixed() const { return kind == Kind::RowNumber || kind == Kind::DeleteMark; }
    bool isEditable() const { return !isFixed() && kind != Kind::ReadOnly; }
    Qt::Alignment effectiveAlignment() const;
    // This column with halfWidthDigits set.
    GridColumn numbers() const
    {
        GridColumn c = *this;
        c.halfWidthDigits = true;
        return c;
    }

    // A code that stands for no code: all zeros ("000"), as the files hold a code cell
    // left empty.
    static bool isNoCode(const QString& code);

    static GridColumn rowNumber(int width = 53);
    static GridColumn deleteMark(int width = 44);
    static GridColumn text(const QString& title, const QString& key, int width,
                           ImeMode ime = ImeMode::Disabled);
    static GridColumn pickList(const QString& title, const QString& key, int width,
                               const QStringList& items, ImeMode ime = ImeMode::Disabled);
    // codeWidth 0: the whole chosen text is written.
    static GridColumn codeCombo(const QString& title, const QString& key, int width, int codeWidth,
                                const QStringList& items = {});
    static GridColumn date(const QString& title, const QString& key, int width);
    // Written to the file without commas, read back as "#,##0" when numeric.
    static GridColumn number(const QString& title, const QString& key, int width);
    static GridColumn readOnly(const QString& title, const QString& key, int width);
};

// A heading above several columns of a grid ("営業区分" over its five columns), first
// to last; columns without titles of their own are named by it.
struct GridHeadingGroup
{
    int first = 0;
    int last = 0;
    QString text;
};

// One row of a grid as key -> cell text (see KvGrid::rowsAsRecords); the same as an
// item of a list section, so a grid reads and writes its list directly.
using GridRecord = ListRow;
