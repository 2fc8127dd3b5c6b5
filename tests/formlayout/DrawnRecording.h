#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// The recorded drawing of one edition's documents (the cases of DrawnOps.h), kept under a
// folder as
//
// - <Edition>/<Routine>.ops.z: the text of the routine's cases one after another, sorted by
//   source and mode, compressed (qCompress: a 4-byte big-endian length and a zlib stream);
//   one file per routine, so that changes to different documents never touch one file;
// - <Edition>.cases: one line per case, "<Routine> <source> <mode> pages=N ops=N fit=N
//   sha1=…", so that the diff of a commit shows which cases it changed.
//
// Nothing is written into the folder unless a routine is recorded anew on purpose.
class DrawnRecording
{
public:
    DrawnRecording(const QString& edition, const QString& folder);

    // What this run drew: one case of a routine, as drawnCaseText gives it (its first line
    // names source and mode).
    void add(const QString& routine, const QString& caseText);

    // Records the cases of this run anew for the routines a selection names: "all" (or "1")
    // for every routine, else a comma-separated list of "<Edition>" and
    // "<Edition>/<Routine>"; names of other editions are left to their own run. A routine
    // of this edition that was not drawn is a problem (a misspelt name must not pass as
    // recorded). Recording all also removes the routines no longer drawn. The list of cases
    // is written afresh from what is then recorded.
    QStringList record(const QString& selection);

    // Empty when every case is drawn as recorded and the list of cases is the one this run
    // gives; else a report naming the routine, source, mode and the first page that differs,
    // with the first differing operations. The whole recorded and drawn text of each routine
    // that differs is written into diffFolder/<Edition>/<Routine>.expected.ops and
    // .actual.ops.
    QString compare(const QString& diffFolder) const;

    // Writes every recorded routine as text into folder/<Edition>/<Routine>.ops.
    void dumpRecorded(const QString& folder) const;

private:
    using CaseKey = QPair<QString, QString>; // source, mode
    using Cases = QMap<CaseKey, QString>;

    QString m_edition;
    QString m_folder;
    QMap<QString, Cases> m_drawn;

    QString routinePath(const QString& routine) const;
    QString manifestPath() const;
    QStringList recordedRoutines() const;
    // The cases of a recorded routine; `problem` set when the file cannot be read.
    Cases readRecorded(const QString& routine, QString* problem = nullptr) const;
    void writeRoutine(const QString& routine, const Cases& cases) const;
    QString manifest(const QMap<QString, Cases>& routines) const;
};
