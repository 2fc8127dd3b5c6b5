/*
 * Builds the item lists for the track record pages' code combos. One list comes from a master
 * file's list, with numbers padded to the combo's digits. The other comes from the business types
 * marked in the working copy, each looked up in the master's construction list. Missing files give
 * empty lists.
 */
#include "pages/JissekiComboItems.h"

#include "pages/JissekiCodeText.h"
#include "shell/LocalFunc.h"
#include "storage/FileKeys.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

#include <QFileInfo>
#include <memory>

namespace jissekicombo {

namespace {

std::unique_ptr<TXMLIniFile> openExisting(const QString& path)
{
    // An empty or nonexistent path gives nullptr, so no file object is made for a missing working
    // copy.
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
    const std::unique_ptr<TXMLIniFile> master = TXMLIniFile::openReadOnly(masterPath);
    if (!master)
        return items;
    for (const ListRow& item : listitems::read(*master, combo.list)) {
        const int no = jissekicode::storedNumber(item.value(QStringLiteral("No")));
        // With digits 2, No "3" becomes "03", followed by the separator and the Meisho. A
        // non-numeric No becomes "00".
        items.append(jissekicode::padded(no, combo.digits) + combo.separator +
                     item.value(QStringLiteral("Meisho")));
    }
    return items;
}

QStringList fromChosenTypes(Tfrm_DataModule1& dm, const QString& workingCopy,
                            const QString& masterPath, bool skipSubKinds)
{
    QStringList items;
    const std::unique_ptr<TXMLIniFile> entry = openExisting(workingCopy);
    if (!entry)
        return items;
    // The master is optional. Without it, each chosen type still gives an item, but its code and
    // name are empty.
    const std::unique_ptr<TXMLIniFile> master = TXMLIniFile::openReadOnly(masterPath);
    const QString listPath = mst::list::GyoshuDaiList(GyoshuCategory::Koji);
    for (const ListRow& item : listitems::read(*entry, qx9::list::KeishinList)) {
        // The pick list of the business types page offers a blank to take a choice
        // back, so a blank counts as not chosen, as a missing mark does.
        if (item.value(QStringLiteral("ShinseiFlag")).trimmed().isEmpty())
            continue;
        // The business-type number is No1 itself ("1" is 土木一式, "29" 解体).
        const int no = jissekicode::storedNumber(item.value(QStringLiteral("No1")));
        // The numbers are compared after conversion, so stored "091" is skipped the same way as
        // "91".
        if (skipSubKinds && (no == 91 || no == 92))
            continue;
        QString code;
        QString name;
        if (master) {
            const QString found = dm.KV_XMLDataSearch(*master, listPath, QStringLiteral("No"),
                                                      QString::number(no), QStringLiteral("No"));
            // A numeric result is padded to two digits ("1" becomes "01"); any other text is kept
            // as found.
            code = IsNumericText(found) ? jissekicode::padded(VarToIntDef(found, 0), 2) : found;
            name = dm.KV_XMLDataSearch(*master, listPath, QStringLiteral("No"), QString::number(no),
                                       QStringLiteral("Meisho"));
        }
        items.append(code + QLatin1Char(' ') + name);
    }
    return items;
}

} // namespace jissekicombo
