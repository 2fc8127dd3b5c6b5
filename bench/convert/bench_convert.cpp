// Making another municipality's entry from the large entry (a complete Velmar construction
// entry with 1,000 track records and 300 technical staff): what 「他の自治体用に作成」 and
// KV_QX9Tool convert make the user wait for. The cases with "FromFile" read the entry and
// both master lists from disk and write the new entry, as the tool does.
//
//     cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_BENCH=ON
//     cmake --build build-bench --target bench_convert
//     build-bench/bench/convert/bench_convert --benchmark_repetitions=5
#include "BenchEntries.h"
#include "convert/ConvertFile.h"
#include "convert/ReadOnlyStore.h"
#include "shell/AtomicFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QList<Installation>& installations()
{
    static const QList<Installation> all = installationsIn(QStringLiteral(KV_SOURCE_DIR "/data"));
    return all;
}

void convertInMemory(benchmark::State& state, Edition to)
{
    const auto entry = largeEntry();
    const auto from = readOnlyStore(installationOf(installations(), Edition::Velmar)->masterPath());
    const Installation* target = installationOf(installations(), to);
    const auto toMaster = readOnlyStore(target->masterPath());
    const ConversionTarget t{to, GyoshuCategory::Koji, target->agencyNo, target->year};
    qsizetype notes = 0;
    for (auto _ : state) {
        const ConversionResult r = convertEntry(*entry, *from, t, *toMaster);
        notes = r.notes.size();
        benchmark::DoNotOptimize(r.entry.get());
    }
    state.counters["notes"] = double(notes);
}

void BM_ConvertLargeEntryToQuell(benchmark::State& state)
{
    convertInMemory(state, Edition::Quell);
}

void BM_ConvertLargeEntryToDarnow(benchmark::State& state)
{
    convertInMemory(state, Edition::Darnow);
}

// The tool's whole work: read, convert, write.
void BM_ConvertLargeEntryFromFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("large.qx9");
    kvWriteFileAtomic(source, largeEntry()->SaveToBytes());
    for (auto _ : state) {
        const ConversionResult r = convertFile(source, installations(), Edition::Darnow);
        kvWriteFileAtomic(dir.filePath("darnow.qx9"), r.entry->SaveToBytes());
    }
}

} // namespace

BENCHMARK(BM_ConvertLargeEntryToQuell)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertLargeEntryToDarnow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertLargeEntryFromFile)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
