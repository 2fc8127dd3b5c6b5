#include "storage/EntrySummary.h"

#include "shell/LocalFunc.h"
#include "shell/RegularFile.h"
#include "storage/TXMLIniFile.h"

#include <QFileInfo>

namespace {
// The store's own limit: nothing it would read is bigger.
constexpr qint64 kMaxEntrySize = 256LL * 1024 * 1024;
} // namespace

EntrySummary EntrySummary::Of(const TXMLIniFile& ini)
{
    EntrySummary summary;
    const TXMLIniFile::Node root = ini.RootNode();
    summary.tradeName = ini.ReadString(QStringLiteral("ShogoMeisho"), QString(), root).trimmed();
    summary.gyoshuType = ini.ReadString(QStringLiteral("GyoshuType"), QString(), root);
    summary.shinseikikanNo = ini.ReadString(QStringLiteral("ShinseikikanNo"), QString(), root);
    summary.haifunendo = ini.ReadString(QStringLiteral("Haifunendo"), QString(), root);
    // A fresh entry holds an empty TabPosition: it has not left its first page yet.
    summary.tabPosition =
        VarToIntDef(ini.ReadString(QStringLiteral("TabPosition"), QString(), root), 0);
    summary.readable = true;
    return summary;
}

EntrySummary EntrySummary::Read(const QString& path)
{
    EntrySummary summary;
    try {
        // Read through the bytes: opening a missing file with the store would create it.
        const std::unique_ptr<TXMLIniFile> ini =
            TXMLIniFile::fromBytes(kvReadRegularFile(path, kMaxEntrySize));
        summary = Of(*ini);
    } catch (const std::exception&) {
        summary = EntrySummary();
    }
    summary.modified = QFileInfo(path).lastModified();
    return summary;
}
