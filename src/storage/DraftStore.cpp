/*
 * Keeps drafts as ".qx9" files in m_folder, next to an "index" file whose rows are keyed by bare
 * file name and hold File, SavedAt, Origin and SaveTarget. readIndex and writeIndex load and store
 * those rows. save and remove first take FolderLock, then change the draft file, then re-read and
 * rewrite the index, so rows written by another program in the meantime survive. list takes no
 * lock: it describes every draft file from the file itself and lets an index row, when one exists,
 * override the time, origin and target. The earlier copy has no row and is added as an Earlier
 * draft.
 */
#include "storage/DraftStore.h"

#include "shell/AtomicFile.h"
#include "shell/FileLock.h"
#include "shell/GyoshuCategory.h"
#include "shell/KvError.h"
#include "shell/LocalFunc.h"
#include "shell/RegularFile.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace {

// The store's own limit: nothing it would read is bigger.
constexpr qint64 kMaxEntrySize = 256LL * 1024 * 1024;
// Size limit passed to kvReadRegularFile for the index; any exception from that read is swallowed
// by readIndex, which then returns no rows.
constexpr qint64 kMaxIndexSize = 4LL * 1024 * 1024;

const QString kSuffix = QStringLiteral(".qx9");
const QString kIndexSection = QStringLiteral("/DraftIndex");
const QString kList = QStringLiteral("Drafts");
// Column order in which writeIndex writes each index row.
const QStringList kIndexKeys = {QStringLiteral("File"), QStringLiteral("SavedAt"),
                                QStringLiteral("Origin"), QStringLiteral("SaveTarget")};

// Converted breaks out to the shared return, so every enum value yields a code; originOf reverses
// this mapping.
QString originCode(DraftOrigin origin)
{
    switch (origin) {
    case DraftOrigin::Suspended:
        return QStringLiteral("suspended");
    case DraftOrigin::Recovered:
        return QStringLiteral("recovered");
    case DraftOrigin::Earlier:
        return QStringLiteral("earlier");
    case DraftOrigin::Converted:
        break;
    }
    return QStringLiteral("converted");
}

// Suspended is left out of the loop and is the fallback, so an empty, missing or unknown Origin
// value, or a row with no Origin key, reads as Suspended.
DraftOrigin originOf(const QString& code)
{
    for (DraftOrigin origin :
         {DraftOrigin::Recovered, DraftOrigin::Earlier, DraftOrigin::Converted})
        if (code == originCode(origin))
            return origin;
    return DraftOrigin::Suspended;
}

// The four known category codes map to their category word. Any other type is passed through
// SafeFileName with 16 as its second argument, and an empty result becomes "Gyoshu" so the draft
// name never has an empty part.
QString categoryName(const QString& gyoshuType)
{
    for (GyoshuCategory category : {GyoshuCategory::Koji, GyoshuCategory::Gyomu,
                                    GyoshuCategory::Tatemono, GyoshuCategory::Buppin})
        if (gyoshuType == gyoshuCode(category))
            return categoryWord(category);
    const QString safe = SafeFileName(gyoshuType, 16);
    return safe.isEmpty() ? QStringLiteral("Gyoshu") : safe;
}

// The index: one item per draft file that has more to say than the file itself.
QHash<QString, ListRow> readIndex(const QString& path)
{
    QHash<QString, ListRow> rows;
    if (!QFileInfo::exists(path))
        return rows;
    try {
        const std::unique_ptr<TXMLIniFile> ini =
            TXMLIniFile::fromBytes(kvReadRegularFile(path, kMaxIndexSize));
        // Rows are keyed by their File value; when two rows share a file name, the later one read
        // replaces the earlier.
        for (const ListRow& row : listitems::read(*ini, kIndexSection + QLatin1Char('/') + kList))
            rows.insert(row.value(QStringLiteral("File")), row);
    } catch (const std::exception&) {
        // A lost index loses no draft: each is then described by its file alone.
    }
    return rows;
}

void writeIndex(const QString& path, const QString& folder, const QHash<QString, ListRow>& rows)
{
    // Only rows whose file still exists in the folder are written, so rows of deleted or vanished
    // drafts drop out on any rewrite.
    QList<ListRow> kept;
    for (auto it = rows.constBegin(); it != rows.constEnd(); ++it)
        if (QFileInfo(folder + it.key()).isFile())
            kept.append(it.value());
    // Sorting by file name makes the written index independent of QHash's iteration order.
    std::sort(kept.begin(), kept.end(), [](const ListRow& a, const ListRow& b) {
        return a.value(QStringLiteral("File")) < b.value(QStringLiteral("File"));
    });
    TXMLIniFile ini;
    listitems::rewrite(ini, kIndexSection, kList, kept, kIndexKeys);
    kvWriteFileAtomic(path, ini.SaveToBytes());
}

// Changes to the folder are made one program at a time.
class FolderLock
{
public:
    // Mode::Wait blocks until another program releases the lock. A lock that still fails raises
    // KvError, before any draft or index is touched.
    explicit FolderLock(const QString& folder) : m_lock(lockFile(folder), FileLock::Mode::Wait)
    {
        if (!m_lock.locked())
            throw KvError(QStringLiteral("中断データのフォルダを使用できません: ") + folder +
                          QStringLiteral("\r\n") + m_lock.error());
    }

private:
    // The lock lives in the folder, which the first draft creates.
    static QString lockFile(const QString& folder)
    {
        // This runs inside the member initializer, before FileLock is built, so the folder exists
        // by the time the lock file is opened. m_folder ends with "Drafts/", so the lock file is
        // ".lock" inside it.
        ForceFolder(folder);
        return folder + QStringLiteral(".lock");
    }

    FileLock m_lock;
};

} // namespace

// m_folder keeps a trailing separator because names are joined to it by plain concatenation. The
// earlier copy is a file beside Drafts, not inside it.
DraftStore::DraftStore(const QString& userDataFolder)
    : m_folder(IncludeTrailingSeparator(userDataFolder) + QStringLiteral("Drafts/")),
      m_earlierCopy(IncludeTrailingSeparator(userDataFolder) + QStringLiteral("tmpsave"))
{}

QString DraftStore::indexPath() const
{
    return m_folder + QStringLiteral("index");
}

QString DraftStore::draftFileName(const EntrySummary& entry)
{
    // The readable part may be cut or have characters replaced; the hash of the exact
    // name keeps two companies apart all the same.
    QString company = SafeFileName(entry.tradeName, 40);
    if (company.isEmpty())
        company = QStringLiteral("商号未入力");
    // The newline separator keeps pairs apart that would otherwise join to the same text, e.g.
    // trade name "ab" with type "c" and "a" with "bc". Only the first 8 hex digits of the SHA-1
    // are kept.
    const QByteArray key = (entry.tradeName + QLatin1Char('\n') + entry.gyoshuType).toUtf8();
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(8));
    return company + QLatin1Char('_') + categoryName(entry.gyoshuType) + QLatin1Char('_') + hash +
           kSuffix;
}

// Only looks at names in the folder and never opens a file, unlike list, which reads each draft.
bool DraftStore::isEmpty() const
{
    return QDir(m_folder).entryList({QStringLiteral("*") + kSuffix}, QDir::Files).isEmpty() &&
           !QFileInfo(m_earlierCopy).isFile();
}

QList<DraftInfo> DraftStore::list() const
{
    // Read without the lock; a missing or unreadable index just leaves every draft described by
    // its file and its modification time.
    const QHash<QString, ListRow> index = readIndex(indexPath());
    QList<DraftInfo> drafts;
    const QFileInfoList files =
        QDir(m_folder).entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        DraftInfo draft;
        draft.path = file.absoluteFilePath();
        draft.entry = EntrySummary::Read(draft.path);
        draft.savedAt = file.lastModified();
        const auto row = index.constFind(file.fileName());
        if (row != index.constEnd()) {
            const QDateTime saved =
                QDateTime::fromString(row->value(QStringLiteral("SavedAt")), Qt::ISODateWithMs);
            if (saved.isValid())
                draft.savedAt = saved;
            draft.origin = originOf(row->value(QStringLiteral("Origin")));
            draft.saveTarget = row->value(QStringLiteral("SaveTarget"));
        }
        drafts.append(draft);
    }
    if (QFileInfo(m_earlierCopy).isFile()) {
        DraftInfo earlier;
        earlier.path = m_earlierCopy;
        earlier.entry = EntrySummary::Read(m_earlierCopy);
        earlier.savedAt = earlier.entry.modified;
        earlier.origin = DraftOrigin::Earlier;
        drafts.append(earlier);
    }
    // Newest first; stable, so drafts with equal times keep the file-name order given by
    // QDir::Name, with the earlier copy after them.
    std::stable_sort(drafts.begin(), drafts.end(),
                     [](const DraftInfo& a, const DraftInfo& b) { return a.savedAt > b.savedAt; });
    return drafts;
}

DraftInfo DraftStore::save(const QString& entryFile, DraftOrigin origin, const QString& saveTarget,
                           const QString& replacing)
{
    // The entry is read and parsed before the lock is taken, so an unreadable file raises without
    // touching the folder. The exact bytes read are what gets written.
    const QByteArray bytes = kvReadRegularFile(entryFile, kMaxEntrySize);
    DraftInfo draft;
    draft.entry = EntrySummary::Of(*TXMLIniFile::fromBytes(bytes));
    draft.origin = origin;
    draft.saveTarget = saveTarget;
    draft.savedAt = QDateTime::currentDateTime();

    // Held until return: the choice of name, the write, the index update and the removal of the
    // replaced draft are done as one change.
    const FolderLock lock(m_folder);
    QString name = draftFileName(draft.entry);
    // A suspension keeps the bare name and so overwrites the same company's and category's
    // suspended draft. Other origins append "_" and the save time, and when that name is taken,
    // "-2", "-3" and so on. For example, two saves in the same second give stem.qx9 and then
    // stem-2.qx9.
    if (origin != DraftOrigin::Suspended) {
        // Kept beside the company's suspended draft, never in its place.
        const QString stem = name.chopped(kSuffix.size()) + QLatin1Char('_') +
                             draft.savedAt.toString(QStringLiteral("yyyyMMdd-HHmmss"));
        name = stem + kSuffix;
        for (int n = 2; QFileInfo::exists(m_folder + name); ++n)
            name = stem + QLatin1Char('-') + QString::number(n) + kSuffix;
    }
    draft.path = m_folder + name;
    kvWriteFileAtomic(draft.path, bytes);
    draft.entry.modified = QFileInfo(draft.path).lastModified();

    // Re-read under the lock rather than reused, so rows added by other programs since are kept.
    QHash<QString, ListRow> index = readIndex(indexPath());
    index.insert(name, {{QStringLiteral("File"), name},
                        {QStringLiteral("SavedAt"), draft.savedAt.toString(Qt::ISODateWithMs)},
                        {QStringLiteral("Origin"), originCode(origin)},
                        {QStringLiteral("SaveTarget"), saveTarget}});
    // Suspending a draft that was resumed from the same company's suspended draft yields the same
    // path; without the path check the file just written would be deleted.
    const bool replaces = !replacing.isEmpty() && isDraft(replacing) &&
                          QFileInfo(replacing).absoluteFilePath() != draft.path;
    if (replaces)
        index.remove(QFileInfo(replacing).fileName());
    writeIndex(indexPath(), m_folder, index);
    // Only now that the new draft and its index are safe does the old one go.
    if (replaces)
        QFile::remove(replacing);
    return draft;
}

// Accepts the earlier copy, or a ".qx9" file lying directly in m_folder; QDir comparison lets a
// path given in another form of the same folder match.
bool DraftStore::isDraft(const QString& path) const
{
    const QFileInfo info(path);
    if (info.absoluteFilePath() == QFileInfo(m_earlierCopy).absoluteFilePath())
        return true;
    return info.fileName().endsWith(kSuffix) && QDir(info.absolutePath()) == QDir(m_folder);
}

// A non-draft path is refused before locking. A file already gone is not an error, and the index
// is rewritten only when it had a row for that name; the earlier copy never has one.
void DraftStore::remove(const QString& draftPath)
{
    if (!isDraft(draftPath))
        throw KvError(QStringLiteral("中断データではありません: ") + draftPath);
    const FolderLock lock(m_folder);
    QFile file(draftPath);
    if (file.exists() && !file.remove())
        throw KvError(QStringLiteral("中断データを削除できません: ") + draftPath +
                      QStringLiteral("\r\n") + file.errorString());
    QHash<QString, ListRow> index = readIndex(indexPath());
    if (index.remove(QFileInfo(draftPath).fileName()) > 0)
        writeIndex(indexPath(), m_folder, index);
}
