#pragma once

#include "pagerows/ImeMode.h"
#include "shell/Edition.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rows of an entry page, described as data: one table per page serves all three
// editions. PageBuilder lays the rows out, PageBinder reads and writes the keys.

// Which editions a row or field belongs to.
using EditionMask = unsigned;
inline constexpr EditionMask kVelmar = 1;
inline constexpr EditionMask kQuell = 2;
inline constexpr EditionMask kDarnow = 4;
inline constexpr EditionMask kAllEditions = kVelmar | kQuell | kDarnow;

inline EditionMask maskOf(Edition e)
{
    return e == Edition::Velmar ? kVelmar : e == Edition::Quell ? kQuell : kDarnow;
}

// A value that may differ by edition.
template <typename T> struct PerEdition
{
    T velmar{};
    T quell{};
    T darnow{};

    PerEdition() = default;
    PerEdition(T all) : velmar(all), quell(all), darnow(all) {}
    PerEdition(T v, T q, T d) : velmar(v), quell(q), darnow(d) {}

    const T& in(Edition e) const
    {
        return e == Edition::Velmar ? velmar : e == Edition::Quell ? quell : darnow;
    }
};

// A caption that may differ by edition; string literals convert directly.
struct EdText : PerEdition<QString>
{
    EdText() = default;
    EdText(const char* all) : PerEdition<QString>(QString::fromUtf8(all)) {}
    EdText(const QString& all) : PerEdition<QString>(all) {}
    EdText(const char* v, const char* q, const char* d)
        : PerEdition<QString>(QString::fromUtf8(v), QString::fromUtf8(q), QString::fromUtf8(d))
    {}
};

// What a field is on screen.
enum class FieldKind
{
    Edit,    // QLineEdit
    Kana,    // KanaEdit; its reading goes to FieldSpec::reading when set
    Combo,   // editable QComboBox
    Radio,   // radio buttons named name + "1", name + "2", ... in a frame named name
    Date,    // DateEdit
    Amount,  // CalcEdit
    Postal,  // PostalCodeEdit
    Caption, // a plain caption between fields ("/", "～", "千円")
};

// How a field's value is stored under its key.
enum class Mapping
{
    None,   // not stored: copies, placeholders, examples
    Text,   // the text as it stands; read default empty
    Code2,  // two-item combo: "1" when the text is the first item, else "2";
            // read default "1": "2" shows the second item, anything else the first
    Master, // combo text looked up in the field's master list: the name, or empty when
            // the list does not hold it; read the same way
    Radio3, // "1" first button, "2" second, "0" neither; read default "0": "1" and "2"
            // check their button, anything else leaves both unchecked
    Flag,   // "1" when the second button is checked, else "0"; read default "0": "1"
            // checks the second button, anything else the first
    Date,   // yyyy/MM/dd, or empty for no date
    Amount, // the number without thousands separators
    Postal, // seven characters, a blank for each unfilled place
};

struct FieldSpec
{
    FieldKind kind = FieldKind::Edit;
    QString name; // object name
    QString node = QStringLiteral("/");
    QString key; // empty: not stored
    Mapping mapping = Mapping::None;
    PerEdition<ImeMode> imeMode = ImeMode::Closed;
    QList<EdText> items; // combo items or radio captions
    QString list;        // master list filling the combo, e.g. mst::list::HojinkubunList
    QString reading;     // Kana: object name of the reading field
    int maxLength = 0;   // 0: no limit
    bool digitsOnly = false;
    // Full-width digits, hyphens and full stops typed become half-width (numbers: postal
    // codes, telephone numbers, licence numbers, years, ratios). digitsOnly implies it.
    bool halfWidthDigits = false;
    int chars = 0; // width in full-width characters; 0: the kind's usual width
    bool rightAligned = false;
    bool enabled = true;
    EdText text; // Caption text, or the fixed text of a field that is not stored
    EditionMask editions = kAllEditions;
    QString accessibleName; // when the row's label does not say what the field is

    FieldSpec& at(const QString& n)
    {
        node = n;
        return *this;
    }
    FieldSpec& ime(PerEdition<ImeMode> mode)
    {
        imeMode = mode;
        return *this;
    }
    FieldSpec& readingTo(const QString& n)
    {
        reading = n;
        return *this;
    }
    FieldSpec& width(int c)
    {
        chars = c;
        return *this;
    }
    FieldSpec& limit(int n)
    {
        maxLength = n;
        return *this;
    }
    FieldSpec& digits()
    {
        digitsOnly = true;
        halfWidthDigits = true;
        return *this;
    }
    FieldSpec& numbers()
    {
        halfWidthDigits = true;
        return *this;
    }
    FieldSpec& right()
    {
        rightAligned = true;
        return *this;
    }
    FieldSpec& disabled()
    {
        enabled = false;
        return *this;
    }
    FieldSpec& only(EditionMask m)
    {
        editions = m;
        return *this;
    }
    FieldSpec& shows(const EdText& t)
    {
        text = t;
        return *this;
    }
    FieldSpec& named(const QString& n)
    {
        accessibleName = n;
        return *this;
    }
};

// Field makers; the mapping follows from the maker.
FieldSpec edit(const QString& name, const QString& key);
FieldSpec kana(const QString& name, const QString& key);
FieldSpec codeCombo(const QString& name, const QString& key, const EdText& first,
                    const EdText& second);
FieldSpec masterCombo(const QString& name, const QString& key, const QString& list);
// A combo filled from a master list whose text is stored as typed.
FieldSpec listCombo(const QString& name, const QString& key, const QString& list);
FieldSpec radio(const QString& name, const QString& key, Mapping mapping,
                const QList<EdText>& captions);
FieldSpec date(const QString& name, const QString& key);
FieldSpec amount(const QString& name, const QString& key);
FieldSpec postal(const QString& name, const QString& key);
// A disabled text field that only shows something (a copy, a placeholder, an example).
FieldSpec display(const QString& name, const EdText& text = EdText());
// A disabled amount field that shows a copy of another.
FieldSpec amountCopy(const QString& name);
FieldSpec caption(const EdText& text);

struct TableRowSpec
{
    QString id;
    EdText label;
    QString labelName;
    QList<FieldSpec> cells;
    EditionMask editions = kAllEditions;
};

// A block of fields in rows and columns, laid out under the page's label column.
struct TableSpec
{
    QString id;
    EdText title; // above the table, e.g. "自己資本内訳"
    EdText note;  // beside the title, e.g. "（千円単位）"
    QList<EdText> columns;
    QList<TableRowSpec> rows;
};

// Slot: a grid row kept free for something the page places by hand.
enum class RowKind
{
    Fields,
    Heading,
    Note,
    Separator,
    Table,
    Slot
};

struct RowSpec
{
    RowKind kind = RowKind::Fields;
    QString id; // defaults to the first field's name (Fields) or the label object name
    EdText label;
    QString labelName;
    bool required = false; // red label
    QList<FieldSpec> fields;
    EdText hintText;
    EdText exampleText;
    EditionMask editions = kAllEditions;
    bool alwaysHidden = false; // present (and stored) but never shown
    TableSpec table;

    RowSpec& req()
    {
        required = true;
        return *this;
    }
    RowSpec& hint(const EdText& t)
    {
        hintText = t;
        return *this;
    }
    RowSpec& example(const EdText& t)
    {
        exampleText = t;
        return *this;
    }
    RowSpec& only(EditionMask m)
    {
        editions = m;
        return *this;
    }
    RowSpec& hidden()
    {
        alwaysHidden = true;
        return *this;
    }
    RowSpec& labelAs(const QString& n)
    {
        labelName = n;
        return *this;
    }
    RowSpec& as(const QString& rowId)
    {
        id = rowId;
        return *this;
    }
};

RowSpec row(const EdText& label, const QList<FieldSpec>& fields);
RowSpec heading(const QString& id, const EdText& text);
RowSpec note(const QString& id, const EdText& text);
RowSpec separator(const QString& name);
RowSpec table(const TableSpec& spec);
RowSpec slot(const QString& id);

// The value a field holds when its key is missing from the file.
QString defaultStored(Mapping mapping);
