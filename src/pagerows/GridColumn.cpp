/*
 * Implements the factory functions of GridColumn and its two helpers. Every factory except
 * rowNumber and deleteMark starts from text and then changes the kind and its extras; codeCombo
 * and number also attach the toFile and fromFile conversions the grid uses when it writes and
 * reads the file.
 */
#include "pagerows/GridColumn.h"

#include "shell/AmountText.h"
#include "shell/LocalFunc.h"

Qt::Alignment GridColumn::effectiveAlignment() const
{
    // An explicit alignment always wins; only the empty default falls back to the kind.
    if (alignment != Qt::Alignment())
        return alignment;
    switch (kind) {
    case Kind::RowNumber:
    case Kind::DeleteMark:
        return Qt::AlignCenter;
    case Kind::Number:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

bool GridColumn::isNoCode(const QString& code)
{
    const QString t = code.trimmed();
    // "000" counts as no code, while "" or blanks do not (empty after trimming), and neither does
    // "010".
    return !t.isEmpty() && t.count(QLatin1Char('0')) == t.size();
}

GridColumn GridColumn::rowNumber(int width)
{
    GridColumn c;
    c.kind = Kind::RowNumber;
    c.key = QStringLiteral("RowID");
    c.width = width;
    return c;
}

GridColumn GridColumn::deleteMark(int width)
{
    GridColumn c;
    c.kind = Kind::DeleteMark;
    c.width = width;
    return c;
}

GridColumn GridColumn::text(const QString& title, const QString& key, int width, ImeMode ime)
{
    GridColumn c;
    c.title = title;
    c.key = key;
    c.kind = Kind::Text;
    c.width = width;
    c.ime = ime;
    return c;
}

GridColumn GridColumn::pickList(const QString& title, const QString& key, int width,
                                const QStringList& items, ImeMode ime)
{
    GridColumn c = text(title, key, width, ime);
    c.kind = Kind::PickList;
    c.items = items;
    return c;
}

GridColumn GridColumn::codeCombo(const QString& title, const QString& key, int width, int codeWidth,
                                 const QStringList& items)
{
    GridColumn c = text(title, key, width);
    c.kind = Kind::CodeCombo;
    c.codeWidth = codeWidth;
    c.items = items;
    // With codeWidth 0 no conversions are set, so the file holds exactly the cell text.
    if (codeWidth > 0) {
        // A cell without a code is stored as zeros, as the files have always held it,
        // and zeros read back as no code.
        c.toFile = [codeWidth](const QString& cell) {
            // For example codeWidth 3 writes a blank cell as "000", which fromFile then reads back
            // as an empty cell.
            return cell.trimmed().isEmpty() ? QString(codeWidth, QLatin1Char('0')) : cell;
        };
        c.fromFile = [](const QString& stored) { return isNoCode(stored) ? QString() : stored; };
    }
    return c;
}

GridColumn GridColumn::date(const QString& title, const QString& key, int width)
{
    GridColumn c = text(title, key, width);
    c.kind = Kind::Date;
    return c;
}

GridColumn GridColumn::number(const QString& title, const QString& key, int width)
{
    GridColumn c = text(title, key, width);
    c.kind = Kind::Number;
    // Numbers commit on every change and accept at most 17 characters.
    c.commit = Commit::OnChange;
    c.maxLength = 17;
    // "1,234" is written as "1234".
    c.toFile = [](const QString& cell) { return QString(cell).remove(QLatin1Char(',')); };
    c.fromFile = [](const QString& stored) {
        // Grouped when it is a number; any other text is shown as it was stored.
        const QString plain = QString(stored).remove(QLatin1Char(',')).trimmed();
        // Numeric text goes through amountStoredText and amountDisplayText for grouped display;
        // anything else is returned as stored, commas included.
        return IsNumericText(plain) ? amountDisplayText(amountStoredText(stored)) : stored;
    };
    return c;
}

GridColumn GridColumn::readOnly(const QString& title, const QString& key, int width)
{
    GridColumn c = text(title, key, width);
    c.kind = Kind::ReadOnly;
    return c;
}
