/*
 * Turns code numbers into zero-padded cell text and reads the no1 and no2 codes back from a cell
 * under one of four rules.
 */
#include "pages/KibogyoshuCodes.h"

#include "pagerows/MasterKinds.h"
#include "shell/LocalFunc.h"

namespace kibogyoshucodes {

QString cellText(int code, int digits)
{
    // Example: code 7 with 3 digits gives "007".
    return QStringLiteral("%1").arg(code, digits, 10, QLatin1Char('0'));
}

int leading(const QString& cell, int chars, int fallback)
{
    const QString head = cell.left(chars);
    if (head.isEmpty())
        return fallback;
    // Only an all-digit head counts: "12AB" with 2 chars gives 12, while "1A" or an empty cell
    // gives the fallback.
    for (const QChar c : head)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return fallback;
    return head.toInt();
}

Codes fromCell(const QString& cell, Rule rule, const MasterKinds& subKinds, int no2Chars,
               int no1Chars)
{
    Codes codes;
    switch (rule) {
    case Rule::Kind:
        // An empty cell reads as "00".
        codes.no1 = leading(cell.isEmpty() ? QStringLiteral("00") : cell, 2);
        break;
    case Rule::KindNumber:
        codes.no1 = IsNumericText(cell) ? VarToIntDef(cell, 0) : 0;
        break;
    case Rule::ConsultantSub:
        // Without a two-digit head, both codes stay as constructed. An unknown sub code keeps no2,
        // with no1 set to 0.
        if (const int sub = leading(cell, 2, -1); sub >= 0) {
            const MasterKinds::Kind* kind = subKinds.find(sub);
            codes.no2 = sub;
            codes.no1 = kind ? kind->parentNo : 0;
        }
        break;
    case Rule::GoodsSub:
        // Both codes come from the head of the same cell, no2Chars and no1Chars wide.
        codes.no2 = leading(cell, no2Chars);
        codes.no1 = leading(cell, no1Chars);
        break;
    }
    return codes;
}

} // namespace kibogyoshucodes
