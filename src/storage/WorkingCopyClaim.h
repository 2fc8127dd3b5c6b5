#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class FileLock;

// What the mark beside a working copy says while an entry is worked on in it.
struct WorkingCopyMark
{
    qint64 pid = 0;
    QDateTime started;
    QString saveTarget; // the save target the user chose for the entry, if any
    QString draft;      // the draft the entry was resumed from, if any
};

// A working copy whose mark outlived the program that set it: that program did not end
// normally (a crash, a power cut, a killed process), and its entry is still in the copy.
struct AbandonedCopy
{
    QString path; // the working copy
    WorkingCopyMark mark;
};

// The working copy this program works in, claimed against every other running program
// on the same user data folder.
//
// A working copy ("tmp", or "tmp-2", "tmp-3" … while another program holds "tmp") is
// held through a lock file beside it ("tmp.lock") for as long as the claim lives; the
// operating system lets go of it when the program dies. While an entry is worked on, a
// mark beside the copy ("tmp.inuse") says so; a normal end clears it. So a copy that is
// marked but not held belongs to a program that did not end normally: the claim holds
// such copies too and lists them as abandoned, for the caller to resume or put aside.
// A copy that a running program holds is never touched.
class WorkingCopyClaim
{
public:
    // Claims a working copy in userDataFolder. Copies left unmarked by programs that
    // ended normally are removed, this program's own included. Raises KvError when no
    // working copy can be had (a folder that cannot be written).
    explicit WorkingCopyClaim(const QString& userDataFolder,
                              const QString& baseName = QStringLiteral("tmp"));
    ~WorkingCopyClaim();
    WorkingCopyClaim(const WorkingCopyClaim&) = delete;
    WorkingCopyClaim& operator=(const WorkingCopyClaim&) = delete;

    // This program's working copy.
    const QString& path() const;
    // Copies of programs that did not end normally, held until taken over or settled.
    QList<AbandonedCopy> abandoned() const;

    // Marks the working copy as in use (replacing the mark's contents); raises KvError
    // when the mark cannot be written.
    void markInUse(const WorkingCopyMark& mark);
    // Clears the mark: the entry ended normally. Errors are ignored: a mark that stays
    // only makes the next start offer the entry back.
    void clearMark();
    bool isMarked() const;

    // Makes an abandoned copy this program's working copy, its mark kept.
    void takeOver(const QString& abandonedPath);
    // Lets an abandoned copy go once its entry is safe elsewhere: the copy and its mark
    // are removed.
    void settle(const QString& abandonedPath);

    // The mark beside a working copy; an unreadable one gives an empty mark.
    static WorkingCopyMark readMark(const QString& workingCopy);
    static QString markPath(const QString& workingCopy);

private:
    struct Slot
    {
        int number = 0;
        QString path;
        std::unique_ptr<FileLock> lock;
        WorkingCopyMark mark;
    };

    // Takes the abandoned slot of that working copy out of the list; raises when the
    // claim holds no such copy.
    std::unique_ptr<Slot> takeAbandoned(const QString& path);
    // The slot becomes this program's; the one it had is let go, its copy removed.
    void makeOurs(std::unique_ptr<Slot> slot);

    std::unique_ptr<Slot> m_ours;
    std::vector<std::unique_ptr<Slot>> m_abandoned;
};
