#include "pages/StaffLists.h"

#include "shell/LocalFunc.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

#include <QFileInfo>
#include <memory>

namespace stafflists {

namespace {

// Opens an existing file read-only in spirit: a missing file is not created.
std::unique_ptr<TXMLIniFile> openExisting(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return nullptr;
    return std::make_unique<TXMLIniFile>(path);
}

QString masterPath()
{
    Tfrm_DataModule1* dm = DataModule1();
    return dm ? dm->MasterfilePath() : QString();
}

QString workingCopyPath()
{
    Tfrm_DataModule1* dm = DataModule1();
    return dm ? dm->TemporaryfilePath() : QString();
}

QString withDigits(int value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0'));
}

} // namespace

QList<GridRecord> listRecords(TXMLIniFile& ini, const QString& listPath, const QStringList& fields)
{
    QList<GridRecord> records;
    for (const ListRow& item : listitems::read(ini, listPath)) {
        GridRecord record;
        for (const QString& field : fields)
            record.insert(field, item.value(field));
        records.append(record);
    }
    return records;
}

QList<GridRecord> masterRecords(const QString& listPath, const QStringList& fields)
{
    const std::unique_ptr<TXMLIniFile> mst = TXMLIniFile::openReadOnly(masterPath());
    return mst ? listRecords(*mst, listPath, fields) : QList<GridRecord>();
}

int masterCount(const QString& listPath)
{
    const std::unique_ptr<TXMLIniFile> mst = TXMLIniFile::openReadOnly(masterPath());
    return mst ? listitems::count(*mst, listPath) : 0;
}

QStringList qualificationItems(const QString& listPath, int digits)
{
    QStringList items;
    const QStringList fields = {QStringLiteral("No"), QStringLiteral("Meisho")};
    for (const GridRecord& r : masterRecords(listPath, fields))
        items.append(withDigits(VarToIntDef(r.value(QStringLiteral("No")), 0), digits) +
                     QLatin1Char(' ') + r.value(QStringLiteral("Meisho")));
    return items;
}

namespace {

QStringList typeItems(const QString& workingListPath, const QString& masterList, TypeItemForm form,
                      bool chosenOnly)
{
    QStringList items;
    const std::unique_ptr<TXMLIniFile> tmp = openExisting(workingCopyPath());
    if (!tmp)
        return items;
    const QList<GridRecord> chosen =
        listRecords(*tmp, workingListPath, {QStringLiteral("ShinseiFlag"), QStringLiteral("No1")});
    if (chosen.isEmpty())
        return items;
    // One master lookup table for the whole list instead of a file per item; the first
    // element with a code wins, as a search from the top would find it.
    QHash<QString, GridRecord> byNo;
    for (const GridRecord& r :
         masterRecords(masterList, {QStringLiteral("No"), QStringLiteral("Meisho")}))
        if (!byNo.contains(r.value(QStringLiteral("No"))))
            byNo.insert(r.value(QStringLiteral("No")), r);
    for (const GridRecord& r : chosen) {
        if (chosenOnly && r.value(QStringLiteral("ShinseiFlag")).trimmed().isEmpty())
            continue;
        const GridRecord master = byNo.value(r.value(QStringLiteral("No1")));
        QString no = master.value(QStringLiteral("No"));
        if (form == TypeItemForm::TwoDigits && IsNumericText(no))
            no = withDigits(VarToIntDef(no, 0), 2);
        items.append(no + QLatin1Char(' ') + master.value(QStringLiteral("Meisho")));
    }
    return items;
}

} // namespace

QStringList businessTypeItems(const QString& workingListPath, const QString& masterList,
                              TypeItemForm form, bool chosenOnly)
{
    // Asked while a grid opens its editor: an unreadable file gives an empty list
    // rather than an error in the middle of a click.
    try {
        return typeItems(workingListPath, masterList, form, chosenOnly);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace stafflists
