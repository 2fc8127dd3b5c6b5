#include "storage/WorkingCopyClaim.h"

#include "shell/AtomicFile.h"
#include "shell/FileLock.h"
#include "shell/KvError.h"
#include "shell/LocalFunc.h"
#include "shell/RegularFile.h"
#include "storage/TXMLIniFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// More programs than this on one folder at once are not a real case; the bound keeps a
// folder full of stale names from being walked for ever.
constexpr int kMaxSlots = 32;
constexpr qint64 kMaxMarkSize = 64 * 1024;

// A working copy is removed only when nothing of an entry is lost with it.
void removeFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner);
    QFile::remove(path);
}

} // namespace

QString WorkingCopyClaim::markPath(const QString& workingCopy)
{
    return workingCopy + QStringLiteral(".inuse");
}

WorkingCopyMark WorkingCopyClaim::readMark(const QString& workingCopy)
{
    WorkingCopyMark mark;
    try {
        const std::unique_ptr<TXMLIniFile> ini =
            TXMLIniFile::fromBytes(kvReadRegularFile(markPath(workingCopy), kMaxMarkSize));
        const TXMLIniFile::Node root = ini->RootNode();
        mark.pid = ini->ReadString(QStringLiteral("Pid"), QString(), root).toLongLong();
        mark.started = QDateTime::fromString(
            ini->ReadString(QStringLiteral("Started"), QString(), root), Qt::ISODateWithMs);
        mark.saveTarget = ini->ReadString(QStringLiteral("SaveTarget"), QString(), root);
        mark.draft = ini->ReadString(QStringLiteral("Draft"), QString(), root);
    } catch (const std::exception&) {
        // The copy is what matters; a mark that cannot be read still marks it.
    }
    return mark;
}

WorkingCopyClaim::WorkingCopyClaim(const QString& userDataFolder, const QString& baseName)
{
    const QString base = IncludeTrailingSeparator(userDataFolder) + baseName;
    ForceFolder(userDataFolder);
    QString lockError;
    for (int number = 1; number <= kMaxSlots; ++number) {
        const QString path = number == 1 ? base : base + QLatin1Char('-') + QString::number(number);
        const bool marked = QFileInfo::exists(markPath(path));
        // Once this program has its copy, only names in use are looked at.
        if (m_ours && !marked && !QFileInfo::exists(path))
            continue;
        auto slot = std::make_unique<Slot>();
        slot->number = number;
        slot->path = path;
        slot->lock =
            std::make_unique<FileLock>(path + QStringLiteral(".lock"), FileLock::Mode::Try);
        if (!slot->lock->locked()) {
            // Held by a running program: its copy is its own.
            if (!slot->lock->error().isEmpty() && lockError.isEmpty())
                lockError = slot->lock->error();
            continue;
        }
        if (marked && QFileInfo(path).isFile()) {
            slot->mark = readMark(path);
            m_abandoned.push_back(std::move(slot));
            continue;
        }
        // Nothing to recover: a copy from a normal end, or a mark without a copy.
        removeFile(markPath(path));
        removeFile(path);
        if (!m_ours)
            m_ours = std::move(slot);
    }
    if (!m_ours)
        throw KvError(QStringLiteral("作業データを確保できません: ") + base +
                      (lockError.isEmpty() ? QString() : QStringLiteral("\r\n") + lockError));
}

WorkingCopyClaim::~WorkingCopyClaim() = default;

const QString& WorkingCopyClaim::path() const
{
    return m_ours->path;
}

QList<AbandonedCopy> WorkingCopyClaim::abandoned() const
{
    QList<AbandonedCopy> copies;
    for (const std::unique_ptr<Slot>& slot : m_abandoned)
        copies.append({slot->path, slot->mark});
    return copies;
}

void WorkingCopyClaim::markInUse(const WorkingCopyMark& mark)
{
    TXMLIniFile ini;
    ini.OpenNode(QStringLiteral("/"), true);
    ini.WriteString(QStringLiteral("Pid"), QString::number(mark.pid));
    ini.WriteString(QStringLiteral("Started"), mark.started.toString(Qt::ISODateWithMs));
    ini.WriteString(QStringLiteral("SaveTarget"), mark.saveTarget);
    ini.WriteString(QStringLiteral("Draft"), mark.draft);
    kvWriteFileAtomic(markPath(m_ours->path), ini.SaveToBytes());
    m_ours->mark = mark;
}

void WorkingCopyClaim::clearMark()
{
    QFile::remove(markPath(m_ours->path));
    m_ours->mark = WorkingCopyMark();
}

bool WorkingCopyClaim::isMarked() const
{
    return QFileInfo::exists(markPath(m_ours->path));
}

std::unique_ptr<WorkingCopyClaim::Slot> WorkingCopyClaim::takeAbandoned(const QString& path)
{
    for (auto it = m_abandoned.begin(); it != m_abandoned.end(); ++it) {
        if ((*it)->path == path) {
            std::unique_ptr<Slot> slot = std::move(*it);
            m_abandoned.erase(it);
            return slot;
        }
    }
    throw KvError(QStringLiteral("作業データが見つかりません: ") + path);
}

void WorkingCopyClaim::makeOurs(std::unique_ptr<Slot> slot)
{
    // This program's own copy is not in use while it changes copies.
    removeFile(markPath(m_ours->path));
    removeFile(m_ours->path);
    m_ours = std::move(slot);
}

void WorkingCopyClaim::takeOver(const QString& abandonedPath)
{
    makeOurs(takeAbandoned(abandonedPath));
}

void WorkingCopyClaim::settle(const QString& abandonedPath)
{
    std::unique_ptr<Slot> slot = takeAbandoned(abandonedPath);
    removeFile(slot->path);
    removeFile(markPath(slot->path));
    // The first name is the one the program's folder is known by; it is taken back when
    // it becomes free, unless an entry is already under way in the copy this one has.
    if (slot->number < m_ours->number && !isMarked())
        makeOurs(std::move(slot));
}
