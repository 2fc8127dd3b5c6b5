#include "JissekiComboItems.h"

#include "JissekiCodeText.h"
#include "LocalFunc.h"
#include "TXMLIniFile.h"
#include "Tfrm_DataModule1.h"

#include <QFileInfo>
#include <memory>

namespace jissekicombo {

namespace {

std::unique_ptr<TXMLIniFile> openExisting(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return nullptr;
    return std::make_unique<TXMLIniFile>(path);
}

} // namespace

QStringList fromMaster(const QString& masterPath, const JissekiMasterCombo& combo)
{
    QStringList items;
    if (combo.list.isEmpty())
        return items;
    const std::unique_ptr<TXMLIniFile> master = openExisting(masterPath);
    if (!master || !master->OpenNode(combo.list, false))
        return items;
    for (TXMLIniFile::Node item = master->CurrentNode().first_child(); item;
         item = item.next_sibling()) {
        if (item.type() != pugi::node_element)
            continue;
        const int no =
            jissekicode::storedNumber(master->ReadString(QStringLiteral("No"), QString(), item));
        items.append(jissekicode::padded(no, combo.digits) + combo.separator +
                     master->ReadString(QStringLiteral("Meisho"), QString(), item));
    }
    return items;
}

QStringList fromChosenTypes(Tfrm_DataModule1& dm, const QString& workingCopy,
                            const QString& masterPath, bool skipSubKinds)
{
    QStringList items;
    const std::unique_ptr<TXMLIniFile> entry = openExisting(workingCopy);
    if (!entry || !entry->OpenNode(QStringLiteral("/KeishinJoho/KeishinList"), false))
        return items;
    const std::unique_ptr<TXMLIniFile> master = openExisting(masterPath);
    const QString listPath = QStringLiteral("/GyoshuDaiList_Koji");
    for (TXMLIniFile::Node item = entry->CurrentNode().first_child(); item;
         item = item.next_sibling()) {
        if (item.type() != pugi::node_element)
            continue;
        // The pick list of the business types page offers a blank to take a choice
        // back, so a blank counts as not chosen, as a missing mark does.
        if (entry->ReadString(QStringLiteral("ShinseiFlag"), QString(), item).trimmed().isEmpty())
            continue;
        // The business-type number is No1 itself ("1" is 土木一式, "29" 解体).
        const int no =
            jissekicode::storedNumber(entry->ReadString(QStringLiteral("No1"), QString(), item));
        if (skipSubKinds && (no == 91 || no == 92))
            continue;
        QString code;
        QString name;
        if (master) {
            const QString found = dm.KV_XMLDataSearch(*master, listPath, QStringLiteral("No"),
                                                      QString::number(no), QStringLiteral("No"));
            code = IsNumericText(found) ? jissekicode::padded(VarToIntDef(found, 0), 2) : found;
            name = dm.KV_XMLDataSearch(*master, listPath, QStringLiteral("No"), QString::number(no),
                                       QStringLiteral("Meisho"));
        }
        items.append(code + QLatin1Char(' ') + name);
    }
    return items;
}

} // namespace jissekicombo
