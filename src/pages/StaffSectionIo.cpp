/*
 * Shared helpers for the staff list sections: they rewrite a list through ListSectionWriter and
 * turn code cells and stored codes into integers or zero-padded text.
 */
#include "pages/StaffSectionIo.h"

#include "shell/LocalFunc.h"
#include "storage/ListSectionWriter.h"
#include "storage/TXMLIniFile.h"

namespace staffio {

void rewriteList(TXMLIniFile& ini, const QString& sectionPath, const QString& listName,
                 const QList<GridRecord>& records, const QStringList& keys,
                 const QSet<QString>& integerKeys)
{
    ListSectionWriter list(ini, sectionPath, listName);
    for (const GridRecord& record : records) {
        list.beginItem();
        for (const QString& key : keys) {
            const QString value = record.value(key);
            if (integerKeys.contains(key))
                list.writeInteger(key, VarToIntDef(value, 0));
            else
                list.writeString(key, value);
        }
    }
    list.finish();
    ini.CloseNode();
}

int codeNumber(const QString& cell, int width)
{
    // Examples with width 2: "" becomes "00" and gives 0, "05x" is cut to "05" and gives 5, and "
    // 5" gives 0 because of its leading blank.
    const QString head = cell.isEmpty() ? QString(width, QLatin1Char('0')) : cell.left(width);
    // Blanks make it no number, as the string-to-integer conversion of the file's
    // readers sees it.
    if (head != head.trimmed())
        return 0;
    bool ok = false;
    const int value = head.toInt(&ok);
    return ok ? value : 0;
}

QString codeWithDigits(const QString& stored, int digits)
{
    // For example, "7" with 3 digits gives "007"; a longer value is not cut, so 1234 stays "1234".
    return QStringLiteral("%1").arg(VarToIntDef(stored, 0), digits, 10, QLatin1Char('0'));
}

} // namespace staffio
