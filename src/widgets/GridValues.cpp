#include "GridValues.h"

#include "AmountText.h"
#include "LocalFunc.h"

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

QString dateCell(const QString& editorText)
{
    QString text = editorText;
    text.remove(QLatin1Char(' '));
    const auto date = DateFromText(text);
    if (!date || !date->isValid() || *date == QDate(1899, 12, 30))
        return QString();
    return date->toString(QStringLiteral("yyyy/MM/dd"));
}

QString numberCell(const QString& editorText)
{
    return amountDisplayText(amountStoredText(editorText));
}

} // namespace gridvalues
