/*
 * Converts a track record row's business-type code between grid cell text and the No1/No2 keys of
 * its Item. Each rule decides which keys are written and how the cell text comes back. Writing
 * goes through one template that serves both a TXMLIniFile node and a ListSectionWriter. Reading
 * from a file copies the keys into a ListRow and reuses the row reader.
 */
#include "pages/JissekiCodeText.h"

namespace jissekicode {

namespace {

int wholeNumber(const QString& text, bool* ok)
{
    // After trimming, an empty text passes the loop, but toInt then fails, so it gives 0 with ok
    // false.
    const QString t = text.trimmed();
    // Only plain decimal integers count: "1.5", "1e2" or "0x1" are no codes.
    for (qsizetype i = 0; i < t.size(); ++i)
        if (!t[i].isDigit() && !(i == 0 && (t[i] == u'-' || t[i] == u'+') && t.size() > 1)) {
            *ok = false;
            // A lone sign such as "-" fails too, because a sign counts only when more digits
            // follow. "+7" gives 7.
            return 0;
        }
    // toInt also reports failure on values outside int range.
    return t.toInt(ok);
}

} // namespace

int leadingNumber(const QString& cell, int count)
{
    // With count 2, "12abc" reads "12" and gives 12. "1a" is not a whole number and gives 0.
    const QString head = cell.isEmpty() ? QString(count, QLatin1Char('0')) : cell.left(count);
    bool ok = false;
    const int value = wholeNumber(head, &ok);
    return ok ? value : 0;
}

QString padded(int value, int digits)
{
    // The work is done in qint64, so qAbs cannot overflow on the smallest int. padded(-5, 3) gives
    // "-005".
    const QString text = QString::number(qAbs(qint64(value))).rightJustified(digits, u'0');
    return value < 0 ? QLatin1Char('-') + text : text;
}

int storedNumber(const QString& text)
{
    bool ok = false;
    const int value = wholeNumber(text, &ok);
    return ok ? value : 0;
}

namespace {

// Out: writeInteger(key, int) and writeString(key, text), wherever they write to.
template <typename Out> void writeCode(Out& out, JissekiCode rule, const QString& cell)
{
    switch (rule) {
    case JissekiCode::None:
        return;
    case JissekiCode::TwoDigitsZero:
    case JissekiCode::TwoDigits:
        // TwoDigitsZero stores only its first two digits: cell "050" gives No1 = 5, and reading
        // adds the trailing "0" back.
        out.writeInteger(QStringLiteral("No1"), leadingNumber(cell, 2));
        return;
    case JissekiCode::Text:
        out.writeString(QStringLiteral("No1"), cell);
        return;
    case JissekiCode::Goods3: {
        // The small category, then its large category: the first digit of the three.
        const QString three = cell.isEmpty() ? QStringLiteral("000") : cell.left(3);
        bool ok = false;
        // For "123", No2 is 123 and No1 is 1. For "12x", both are 0.
        const int no2 = wholeNumber(three, &ok);
        const int no1 = ok ? leadingNumber(three, 1) : 0;
        out.writeInteger(QStringLiteral("No2"), ok ? no2 : 0);
        out.writeInteger(QStringLiteral("No1"), no1);
        return;
    }
    }
}

// Adapts a file and one of its nodes to the writeInteger/writeString calls that writeCode expects.
struct ItemOut
{
    TXMLIniFile& ini;
    TXMLIniFile::Node item;
    void writeInteger(const QString& key, int value) { ini.WriteInteger(key, value, item); }
    void writeString(const QString& key, const QString& text) { ini.WriteString(key, text, item); }
};

} // namespace

void write(TXMLIniFile& ini, TXMLIniFile::Node item, JissekiCode rule, const QString& cell)
{
    ItemOut out{ini, item};
    writeCode(out, rule, cell);
}

void write(ListSectionWriter& list, JissekiCode rule, const QString& cell)
{
    writeCode(list, rule, cell);
}

QString read(const ListRow& item, JissekiCode rule)
{
    switch (rule) {
    case JissekiCode::None:
        return QString();
    // A code stored as 0 is a cell left without one: it shows empty.
    case JissekiCode::TwoDigitsZero:
    case JissekiCode::TwoDigits: {
        const int no1 = storedNumber(item.value(QStringLiteral("No1")));
        if (no1 == 0)
            return QString();
        return padded(no1, 2) +
               (rule == JissekiCode::TwoDigitsZero ? QStringLiteral("0") : QString());
    }
    case JissekiCode::Text:
        return item.value(QStringLiteral("No1"));
    case JissekiCode::Goods3: {
        const int no2 = storedNumber(item.value(QStringLiteral("No2")));
        // A stored 7 comes back as "007".
        return no2 == 0 ? QString() : padded(no2, 3);
    }
    }
    return QString();
}

QString read(const TXMLIniFile& ini, TXMLIniFile::Node item, JissekiCode rule)
{
    ListRow codes;
    // Only keys that are present are copied; a missing key reads as empty and so as code 0, which
    // gives an empty cell.
    for (const QString& key : {QStringLiteral("No1"), QStringLiteral("No2")})
        if (ini.ValueExists(key, item))
            codes.insert(key, ini.ReadString(key, QString(), item));
    return read(codes, rule);
}

} // namespace jissekicode
