// The check before handing in on the large entry the whole-file benchmark uses: a
// complete Velmar construction entry with 1,000 track records and 300 technical staff
// (the staff names carry 髙﨑, so every staff row is a finding). The user waits for the
// check each time 保存 is pressed.
//
// The printed lengths are found by drawing every document the entry's print page offers
// on a canvas that keeps nothing; the cases with "Printed" measure that pass alone and the
// check with it, on the large entry and on the complete fixture entry.
#include "BenchEntries.h"
#include "BenchMain.h"
#include "documents/DocumentCatalog.h"
#include "documents/DocumentSet.h"
#include "documents/TKV_Docs_Base.h"
#include "review/EntryReview.h"
#include "shell/AtomicFile.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const ReviewMasters& masters()
{
    static const ReviewMasters m =
        ReviewMasters::load(QStringLiteral(KV_SOURCE_DIR "/data/velmar/systemdata/mst"));
    return m;
}

void BM_ReviewLargeEntry(benchmark::State& state)
{
    const auto entry = largeEntry();
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<ReviewFinding> findings = reviewEntry(*entry, Edition::Velmar, masters());
        found = findings.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["findings"] = double(found);
}

// What 保存 costs in all: reading the working copy from disk, the master lists and the check.
void BM_ReviewLargeEntryFromFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("entry.qx9");
    kvWriteFileAtomic(path, largeEntry()->SaveToBytes());
    for (auto _ : state) {
        const TXMLIniFile entry(path);
        const ReviewMasters m =
            ReviewMasters::load(QStringLiteral(KV_SOURCE_DIR "/data/velmar/systemdata/mst"));
        benchmark::DoNotOptimize(reviewEntry(entry, Edition::Velmar, m));
    }
}

BenchInstallation& installation()
{
    static BenchInstallation i(Edition::Velmar);
    return i;
}

// What the save page does: the documents of the construction print page drawn from the
// entry as read, each text that does not fit handed to the check.
QList<PrintedText> printedTexts(const TXMLIniFile& entry)
{
    const auto printer = DocumentCatalog::CreatePrinter(Edition::Velmar, installation().dm());
    printer->SetSourceStore(&entry);
    QList<PrintedText> texts;
    for (const DocumentSet::TextNotFitting& t : DocumentSet::NotFitting(
             *printer, DocumentSet::Offered(Edition::Velmar, DocCategory::Koji, true)))
        texts.append({t.title, t.note.text, t.note.scale, t.note.restLeftOut});
    return texts;
}

void printedLengths(benchmark::State& state, const TXMLIniFile& entry)
{
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<PrintedText> texts = printedTexts(entry);
        found = texts.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["texts"] = double(found);
}

void reviewWithPrint(benchmark::State& state, const TXMLIniFile& entry)
{
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<ReviewFinding> findings =
            reviewEntry(entry, Edition::Velmar, masters(), printedTexts(entry));
        found = findings.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["findings"] = double(found);
}

void BM_PrintedLengthsLargeEntry(benchmark::State& state)
{
    printedLengths(state, *largeEntry());
}

void BM_PrintedLengthsCompleteEntry(benchmark::State& state)
{
    printedLengths(state, *completeEntry());
}

// The whole check as 保存 runs it, the printed lengths included.
void BM_ReviewLargeEntryWithPrint(benchmark::State& state)
{
    reviewWithPrint(state, *largeEntry());
}

void BM_ReviewCompleteEntryWithPrint(benchmark::State& state)
{
    reviewWithPrint(state, *completeEntry());
}

} // namespace

BENCHMARK(BM_ReviewLargeEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewLargeEntryFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintedLengthsLargeEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintedLengthsCompleteEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewLargeEntryWithPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewCompleteEntryWithPrint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runBenchmarksWithFonts(argc, argv);
}
