#include "widgets/GridValues.h"

#include "shell/AmountText.h"
#include "shell/DateInput.h"
#include "shell/LocalFunc.h"

#include <QDate>

namespace gridvalues {

QString codeCell(const QString& text, int codeWidth)
{
    if (codeWidth <= 0)
        return text;
    if (text.isEmpty())
        return QString(codeWidth, QLatin1Char('0'));
    return text.left(codeWidth);
}

namespace {

struct ItemParts
{
    QString whole;
    QString code; // the text before the first blank
    QString cell; // what picking the item writes
    QString name; // the text after the first blank
};

ItemParts partsOf(const QString& item, int codeWidth)
{
    ItemParts parts;
    parts.whole = item.trimmed();
    parts.cell = codeCell(item, codeWidth).trimmed();
    qsizetype blank = 0;
    while (blank < parts.whole.size() && !parts.whole.at(blank).isSpace())
        ++blank;
    parts.code = parts.whole.left(blank);
    parts.name = parts.whole.mid(blank).trimmed();
    return parts;
}

QString folded(const QString& text)
{
    return text.normalized(QString::NormalizationForm_KC).trimmed();
}

} // namespace

std::optional<QString> codeCellOfTyped(const QString& text, const QStringList& items, int codeWidth)
{
    // No code stays no code on screen; the column's toFile decides how the file holds it.
    if (text.trimmed().isEmpty())
        return QString();
    if (items.isEmpty()) {
        // Nothing to match (no master file, no type chosen yet): a code is taken as
        // typed, but nothing longer is cut down into one.
        const QString typed = text.trimmed();
        if (codeWidth > 0 && typed.size() > codeWidth)
            return std::nullopt;
        return codeCell(typed, codeWidth);
    }
    QList<ItemParts> parts;
    for (const QString& item : items)
        parts.append(partsOf(item, codeWidth));
    // Exact forms first, so that a name differing only in width from another item's
    // name still finds its own item; codes before names.
    for (const bool fold : {false, true}) {
        const auto same = [fold](const QString& a, const QString& b) {
            return !b.isEmpty() && (fold ? folded(a) == folded(b) : a.trimmed() == b);
        };
        for (qsizetype i = 0; i < items.size(); ++i) {
            const ItemParts& p = parts.at(i);
            // A typed code stays the code, without the blank that a wide code width
            // would take from the item's text.
            if (same(text, p.code) || same(text, p.cell))
                return codeWidth > 0 ? p.code.left(codeWidth) : items.at(i);
            if (same(text, p.whole))
                return codeCell(items.at(i), codeWidth);
        }
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (same(text, parts.at(i).name))
                return codeCell(items.at(i), codeWidth);
        }
    }
    return std::nullopt;
}

QString dateCell(const QString& editorText)
{
    const DateInput input = parseDateInput(editorText);
    if (!input.isDate() || input.date == QDate(1899, 12, 30))
        return QString();
    return input.date.toString(QStringLiteral("yyyy/MM/dd"));
}

QString dateCellKept(const QString& editorText)
{
    const QString date = dateCell(editorText);
    if (!date.isEmpty())
        return date;
    QString typed = editorText;
    typed.remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
    // The mask's separators alone are an empty editor; the zero date is no date.
    if (QString(typed).remove(QLatin1Char('/')).isEmpty() || DateFromText(typed))
        return QString();
    return typed;
}

bool isWrongDateCell(const QString& cellText)
{
    return !cellText.trimmed().isEmpty() && dateCell(cellText).isEmpty() &&
           !DateFromText(QString(cellText).remove(QLatin1Char(' ')));
}

QString numberCell(const QString& editorText)
{
    if (editorText.trimmed() == QLatin1String("-"))
        return QString();
    return amountDisplayText(amountStoredText(editorText));
}

} // namespace gridvalues
