// Every document as drawn: its layout and its recorded drawing operations.
//
// Every document routine of every edition is drawn from every source of FixtureSources.h
// (the fixture entries under tests/*/fixtures, no file at all, and a few variants) in the
// editing mode and as printed from a file. Each case must keep its text in its boxes, come
// in the orientation it is listed with, and draw exactly the operations recorded under
// tests/formlayout/drawn (what is recorded: DrawnOps.h; the files: DrawnRecording.h). A new
// document joins by being in a dispatch table, a new fixture by being there; both fail as
// "not recorded" until they are recorded.
//
// When a document draws differently, the failure names the routine, source, mode and first
// page that differ with the first differing operations, and leaves each differing routine
// whole, as recorded and as drawn, in <build>/tests/formlayout/drawn-diff/<Edition>/ for
// diff -u. After a deliberate change, render the pages and look at them, then record anew
// (from the build folder) the routines changed, or everything after a change of the
// printed output as a whole:
//
//     KV_WRITE_DRAWN_OPS=Darnow/K0600_Jokingijutsushashirabe,Quell/C0200_Eigyoshoichiran
//         ctest -R DrawnDocuments                              (those routines)
//     KV_WRITE_DRAWN_OPS=Velmar ctest -R DrawnDocuments        (one edition)
//     KV_WRITE_DRAWN_OPS=all ctest -R DrawnDocuments           (everything)
//
// and name the cases `git diff tests/formlayout/drawn/*.cases` shows in the commit. Any
// difference in a routine not named still fails. KV_DRAWN_OPS_DUMP=DIR writes every recorded
// routine as text into DIR; one by hand (a 4-byte length, then zlib):
//     tail -c +5 tests/formlayout/drawn/Velmar/K0600_Shinseisho.ops.z |
//         python3 -c 'import sys,zlib; print(zlib.decompress(sys.stdin.buffer.read()).decode())'
#include "DrawnOps.h"
#include "DrawnRecording.h"
#include "FixtureSources.h"
#include "documents/DocumentCatalog.h"
#include "documents/FormLayoutCheck.h"
#include "documents/KvFonts.h"
#include "documents/RecordingCanvas.h"
#include "documents/TKV_Docs_Base.h"
#include "support/DocInstallation.h"
#include "support/TestPaths.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The edition a parameterised test runs for, by name in its output.
void PrintTo(const Edition& edition, std::ostream* out)
{
    *out << DocEditionName(edition).toStdString();
}

namespace {

class EveryRoutineOfEveryEntry : public ::testing::TestWithParam<DocEdition>
{
};

// The routines of an edition's dispatch table that are built, each once (one routine may
// serve several DocIndexes).
QList<DocEntry> routinesOf(DocEdition edition)
{
    QList<DocEntry> routines;
    QSet<QString> seen;
    for (const DocEntry& entry : DocumentCatalog::Entries(edition)) {
        if (entry.Available() && !seen.contains(entry.Routine)) {
            seen.insert(entry.Routine);
            routines << entry;
        }
    }
    return routines;
}

TEST_P(EveryRoutineOfEveryEntry, KeepsTextInBoxesAndDrawsAsRecorded)
{
    ASSERT_TRUE(KvFonts::substitutesAvailable())
        << "the IPA fonts (fonts-ipafont-gothic, fonts-ipafont-mincho) are missing: where "
           "every text breaks and fits depends on their metrics";
    const DocEdition edition = GetParam();
    const QString editionName = DocEditionName(edition);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QList<DrawSource> sources = drawSources(edition, dir.path());
    const QList<DocEntry> routines = routinesOf(edition);
    ASSERT_FALSE(routines.isEmpty());
    DrawnRecording recording(editionName, kvtest::sourcePath(u"tests/formlayout/drawn"));

    for (const DrawSource& source : sources) {
        for (const int mode : {0, 4}) {
            DocInstallation install(editionName.toLower());
            install.dm().FOperationMode = mode;
            const auto printer = DocumentCatalog::CreatePrinter(edition, install.dm());
            printer->SetSourceFile(source.path);
            for (const DocEntry& entry : routines) {
                RecordingCanvas canvas;
                DrawnFitNotes notes;
                canvas.setFitObserver(&notes);
                const QString name =
                    QStringLiteral("%1 %2 %3").arg(entry.Routine, source.name, drawnModeName(mode));
                ASSERT_EQ(DocumentCatalog::Draw(*printer, canvas, entry.DocIndex),
                          DocDrawResult::Drawn)
                    << name.toStdString();
                // The orientation the document is listed with is the one it is drawn in.
                for (const KvOrientation o : canvas.pageOrientations())
                    EXPECT_EQ(o, entry.Preview) << name.toStdString();
                const QStringList problems = drawnLayoutProblems(canvas, name);
                EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
                recording.add(entry.Routine, drawnCaseText(source.name, drawnModeName(mode), canvas,
                                                           notes.notes()));
            }
            for (const FormDescription* form : printer->FormsDrawn()) {
                const QStringList problems = formLayoutProblems(*form);
                EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
            }
        }
    }

    const QStringList unknown = recording.record(qEnvironmentVariable("KV_WRITE_DRAWN_OPS"));
    EXPECT_TRUE(unknown.isEmpty()) << unknown.join(u'\n').toStdString();
    const QString dump = qEnvironmentVariable("KV_DRAWN_OPS_DUMP");
    if (!dump.isEmpty())
        recording.dumpRecorded(dump);
    const QString report = recording.compare(kvtest::binaryPath(u"tests/formlayout/drawn-diff"));
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();
}

INSTANTIATE_TEST_SUITE_P(DrawnDocuments, EveryRoutineOfEveryEntry,
                         ::testing::Values(Edition::Velmar, Edition::Quell, Edition::Darnow),
                         [](const auto& info) { return DocEditionName(info.param).toStdString(); });

} // namespace
