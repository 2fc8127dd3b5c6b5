#pragma once

#include "storage/EntrySummary.h"

#include <QDateTime>
#include <QList>
#include <QString>

// How a draft came to be.
enum class DraftOrigin
{
    Suspended, // 中断保存: one per company and category, replaced by the next suspension
    Recovered, // a working copy left by a run that did not end normally, kept for later
    Earlier,   // the single suspended copy (UserData/tmpsave) of an earlier version
    Converted, // made from another edition's entry
};

// One draft: an entry put aside, to be resumed later.
struct DraftInfo
{
    QString path;       // the draft's own file, a complete submission data file
    EntrySummary entry; // company, category, page reached, read from that file
    QDateTime savedAt;  // when it was put aside
    DraftOrigin origin = DraftOrigin::Suspended;
    QString saveTarget; // where the entry was to be saved, when the user had chosen it
};

// The drafts of one installation: entries put aside by 中断保存, kept after a crash or
// made by a conversion, so that the work of several client companies waits side by side.
//
// Each draft is a whole submission data file in the folder UserData/Drafts, named after
// its company and category, so that a suspension replaces only the draft of its own
// company and category. What a draft is (company, category, page) is read from the file
// itself; the little the file cannot say (when and how it was put aside, where it was to
// be saved) is kept in the folder's index, which is replaced atomically and may be lost
// without losing a draft. The suspended copy of earlier versions (UserData/tmpsave) is
// listed as one more draft, where it lies.
//
// Widget-free: the program's resumption and the tool use it alike. Several programs may
// use one store at once; changes are made under a lock of the folder. Failures are
// raised as KvError and leave every existing draft as it was.
class DraftStore
{
public:
    // userDataFolder: the installation's user data folder (Tfrm_DataModule1::UserDataFolder).
    explicit DraftStore(const QString& userDataFolder);

    const QString& folder() const { return m_folder; }
    // The suspended copy of earlier versions.
    const QString& earlierCopyPath() const { return m_earlierCopy; }

    // True when there is no draft at all; cheaper than list().
    bool isEmpty() const;
    // Every draft, the one put aside last first. A draft file the store cannot read is
    // listed too (entry.readable false), so that it can be deleted.
    QList<DraftInfo> list() const;

    // Puts the submission data file at entryFile aside as a draft. A suspension replaces
    // the draft of the same company (trade name) and category; other origins always add
    // one. `replacing` names a draft this one supersedes (the recovered or earlier draft
    // that the entry was resumed from); it is removed once the new draft is safe. An
    // unreadable entryFile is refused.
    DraftInfo save(const QString& entryFile, DraftOrigin origin,
                   const QString& saveTarget = QString(), const QString& replacing = QString());
    // Deletes a draft. A path that is no draft of this store is refused.
    void remove(const QString& draftPath);

    // The draft's file name for a company and category: readable, and distinct for any
    // two different trade names.
    static QString draftFileName(const EntrySummary& entry);

private:
    bool isDraft(const QString& path) const;
    QString indexPath() const;

    QString m_folder;
    QString m_earlierCopy;
};
