#pragma once

#include "documents/KvCanvasTypes.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class KvCanvas;

// A printed form as data: its fixed texts, rules and frames, the boxes its single values
// go into, and at most one list block. FormPainter draws it; the layout check walks it.
// A document is then a description plus a data function that composes the values from
// the file (see TKV_Docs_Base.h for the pattern).
//
// Boxes are X1, X2, Y1, Y2 in 0.1 mm from the top-left corner of the sheet, as on the
// canvas.

// A box on the sheet.
struct FormBox
{
    int X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;

    int width() const { return X2 - X1; }
    int height() const { return Y2 - Y1; }
    bool isEmpty() const { return X1 == X2 && Y1 == Y2; }
};

struct FormFont
{
    QString face = KvFace::Mincho;
    double points = 10.5;
    KvFontStyles style = {};
    // A cell height in units (FontHeight) instead of the size in points, when not 0.
    int height = 0;
};

// How a text sits in its box.
enum class FormPlace
{
    At,            // TextOutLT at the box's top-left corner (a point, not a box)
    LeftTop,       // TextRectLT, clipped at the box
    Left,          // TextRectLC, clipped at the box
    LeftFit,       // left and centred; a text wider than the box is compressed into it
    Centre,        // TextRectCC
    Right,         // TextRectRC
    RightBottom,   // TextRectRB
    RightAt,       // TextOutRC at the box's right edge (a point, not a box; amounts)
    Just,          // TextRectJust: spread over the box, compressed when too long
    JustTate,      // TextRectJustTate: written top to bottom
    Cells,         // TextRectFit: one character per cell, `cells` cells
    Wrapped,       // word-wrapped rows of `rowHeight`, as many as fit, the block centred in y
    WrappedFit,    // Wrapped, set smaller (down to 60 %) when the rows do not hold the text
    WrappedTop,    // word-wrapped rows of `rowHeight` from the top of the box
    WrappedTopFit, // WrappedTop, set smaller (down to 60 %) when the rows do not hold the text
    Rect,          // one line aligned in the box by `fit.anchor`, clipped at the box
    Point,         // at the box's point that `fit.anchor` names (X1, centre or X2; Y1, middle
                   // or Y2): a zero-width box is a point
    Fit,           // Rect; a text wider than the box is spread and compressed into it
    JustRows,      // up to `fit.rows` justified rows of `rowHeight` from the box's top-left,
                   // `fit.charWidth` a character, the box's width at most; a text longer than
                   // the rows hold is shared evenly over them and compressed
    FitOwnLine,    // Fit; a text wider than the box is compressed into its own line height
                   // from Y1 (never below Y2), so that it stands where the short one stands
    PointFit,      // Point; a text wider than the box is compressed into the box (figures
                   // written at a rule's edge)
    SplitRows,     // two justified rows of `rowHeight` from the box's top-left, parted at
                   // `fit.split` characters, `fit.charWidth` a character, the box's width at
                   // most
    Paragraph,     // a fixed text of several lines, justified in rows of `rowHeight` from Y1;
                   // Y2 is the top of the last row; `kinsoku` as it stands
};

// The parameters of the placements that need more than a box.
struct FormFit
{
    KvAnchor anchor = KvAnchor::LC;
    int rows = 0, charWidth = 0; // JustRows, SplitRows (charWidth)
    int split = 0;               // SplitRows
    // Wrapped placements: a row counts as held only when its characters end inside the box,
    // and this much is kept clear of the rules above and below.
    bool glyphRows = false;
    int margin = 0;
};

// How a value is turned into its printed text before it is placed.
enum class FormFormat
{
    Text,           // as stored
    Amount,         // "#,##0"
    AmountOrBlank,  // "#,##0", a zero prints as nothing
    EraYearMonth,   // "令和 9 年 4 月", or the blank template
    EraDate,        // "令和 9 年 4 月 1 日", or the blank template
    EraDateCompact, // "令和9年4月1日", or the blank template
    Code,           // a code chosen in a grid: as stored, zeros only print as no code
};

// The printed text of a value.
QString formFormat(const QString& value, FormFormat format);

// A text or value placed in a box. `rowHeight` and `kinsoku` are for the wrapped
// placements, `cells` for Cells.
struct FormText
{
    FormBox box{};
    QString text;
    FormFont font{};
    FormPlace place = FormPlace::Centre;
    int cells = 0;
    int rowHeight = 40;
    int kinsoku = 0;
    FormFit fit{};
};

// A rule (a line from (X1, Y1) to (X2, Y2)) or a shape in the box.
struct FormRule
{
    enum class Shape
    {
        Line,    // from (X1, Y1) to (X2, Y2)
        Frame,   // the outline of the box
        Circle,  // the circle in the box: centred in it, X2 - X1 across
        Ellipse, // the ellipse in the box
        Fill,    // the box filled with `brush`, no outline
        Box,     // the box outlined and filled with `brush`
    };
    FormBox box{};
    int width = 1;
    KvPenStyle style = psSolid;
    bool frame = false; // the same as Shape::Frame
    Shape shape = Shape::Line;
    QColor brush = Qt::white;
};

// A box that a document fills with one value: the name is the key of the value in the
// data function's result.
struct FormSlot
{
    QString name;
    FormText cell{}; // cell.text is unused
    FormFormat format = FormFormat::Text;
};

// One caption line of a list column. An empty box is filled in by the block: the lines
// of a column share the heading's height evenly, across the column's x range.
struct FormCaption
{
    QString text;
    FormPlace place = FormPlace::Centre;
    FormBox box{};
    int inset = 0; // x inset of an even-split line on both sides
};

// A value drawn in one row of a list column, in the whole row or one half of it.
struct FormCell
{
    QString key; // the record's key; kFormRowNumber for the running number (1, 2, …)
    FormPlace place = FormPlace::Left;
    FormFormat format = FormFormat::Text;
    int insetLeft = 0; // the data box inside the column's rules
    int insetRight = 0;
    int insetTop = 0;
    int cells = 0;
    int kinsoku = 0;
    FormFit fit{};
    // Its own font and wrapped row height instead of the list's (unset, 0).
    std::optional<FormFont> font{};
    int rowHeight = 0;
};
inline const QString kFormRowNumber = QStringLiteral("#");

// One column of a list block: declared once, it gives the rules and captions of the
// form and the cells of the data.
struct FormColumn
{
    int X1 = 0, X2 = 0;
    QList<FormCaption> captions;
    // The value of the whole row, or (with `lower`) of its upper half.
    std::optional<FormCell> cell;
    // A second value in the lower half of the row; a dotted rule parts the halves.
    std::optional<FormCell> lower;
    // The rule at the column's left edge: from the heading's top (false) or from the first
    // row only (true), for columns that share one heading with their left neighbour.
    bool joinedHeading = false;
    // Dotted rules inside the data area that part the column into `dottedCells` cells.
    int dottedCells = 0;
};

enum class FormFooter
{
    None,
    Always,      // on every page
    WhenSeveral, // only when the list takes more than one page
};

// A value in a part of every row: the box's X on the sheet, its Y from the row's top. A
// row parted by sub-rules (`rowRules`) gets one part per value.
struct FormRowPart
{
    FormBox box{};
    FormCell cell{};
};

// A list of records in ruled rows under a heading, with a page break every `rowsPerPage`
// rows and, with `groupKey`, a new page for each group of records.
struct FormListBlock
{
    int X1 = 0, X2 = 0;
    int headTop = 0;
    int firstRowTop = 0;
    int rowHeight = 0;
    int rowsPerPage = 0;
    QList<FormColumn> columns;
    // Texts of the heading that are not one column's (a caption over several columns).
    QList<FormText> headTexts;
    FormFont captionFont{};
    FormFont cellFont{};
    int frameWidth = 4;
    // The width of the row and column rules, and whether a frame of `frameWidth` goes
    // round heading and rows.
    int ruleWidth = 1;
    bool outline = true;
    // Rules and fixed texts repeated in every row of the form, Y from the row's top.
    QList<FormRule> rowRules;
    QList<FormText> rowTexts;
    // The record's values in parts of its row, besides the columns' cells.
    QList<FormRowPart> rowParts;
    // The row height of wrapped cells.
    int wrapRowHeight = 40;

    // Groups: records with the same value of `groupKey` share pages; a group opens a new
    // page. `groupCaption` prints the group's caption (the `groupCaptionKey` value of its
    // first record) on each of its pages.
    QString groupKey;
    QString groupCaptionKey;
    std::optional<FormText> groupCaption;

    // The page footer: its text with "%1" for the page within the document and "%2" for
    // the document's pages ("%1/%2", "- %1 -").
    FormFooter footer = FormFooter::None;
    FormText footerText{};

    // At most this many pages, then "ほか n 件" fitted into the last row (0: no limit).
    int maxPages = 0;
};

// One record of a list: its values by key, as the data function composed them.
using FormRecord = QHash<QString, QString>;

// What a data function gives the painter: the single values by slot name, and the list's
// records in list order (already grouped when the document groups).
struct FormData
{
    QHash<QString, QString> values;
    QList<FormRecord> records;
};

// What a document without rows (or without the entry) prints.
enum class FormEmpty
{
    Form,     // the form on its one page
    MarkOnly, // one page with nothing but the confirmation mark
    NoPage,   // no page (a part of a set that is left out)
};

// One page of a list document: which records it shows and what its header and footer say.
struct FormListPage
{
    int first = 0;        // index of its first record
    int count = 0;        // records on it
    int number = 1;       // the page within the document, from 1
    int pages = 1;        // pages of the document
    QString groupCaption; // the caption of its group, if the list groups
    int leftOut = 0;      // records that did not fit (only on the last page of a capped list)
};

// A complete form: what every page of the document shows, plus the list.
struct FormDescription
{
    QString name; // the routine's name, for the layout check's messages
    KvOrientation orientation = poPortrait;
    QList<FormText> texts;
    QList<FormRule> rules;
    QList<FormSlot> fields;
    std::optional<FormListBlock> list;
    // A list document without rows (or without the entry, unless whenNoEntry says more).
    FormEmpty whenNoRows = FormEmpty::Form;
    // Without the entry (no working copy): Form prints the form as a list without rows
    // prints it (whenNoRows), with the values that come without the entry.
    FormEmpty whenNoEntry = FormEmpty::Form;
    // Drawn after the texts and rules of every page: the one-of-a-kind parts of the form.
    std::function<void(KvCanvas&)> handDrawn;
    // Drawn on every page that shows the form, after its values and rows, only with the
    // entry's data: what depends on the page (a total on the last one, say). A form without
    // list has the one page 1 of 1.
    std::function<void(KvCanvas&, const FormData&, const FormListPage&)> drawValues;
};

// Builders of a description from parts. formShifted: the part with every box moved by
// (dx, dy) (a list's row parts, rules and texts keep their Y from the row's top); a part
// with a hook cannot be moved (the hook draws where it draws) and raises KvError.
// formAppend: the part's texts, rules, slots and list added to `into` (two lists raise
// KvError), its hooks run after those of `into`.
FormDescription formShifted(const FormDescription& part, int dx, int dy);
void formAppend(FormDescription& into, const FormDescription& part);
// A circle of diameter D round (X, Y).
FormRule formCircle(int X, int Y, int D, int width = 1);
// A rule from (X1, Y1) to (X2, Y2).
FormRule formLine(int X1, int X2, int Y1, int Y2, int width = 1, KvPenStyle style = psSolid);
// A fixed text written at a point: its top-left corner (At), or the point its anchor names.
FormText formAt(int X, int Y, const QString& text, const FormFont& font);
FormText formPoint(int X, int Y, const QString& text, const FormFont& font, KvAnchor anchor);
