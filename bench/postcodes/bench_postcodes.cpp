// What a postcode lookup costs on Japan Post's whole data, as the build compiles it: a
// lookup while the user types (found, several towns, not found), and reading the file
// once on first use.
#include "storage/PostcodeBook.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const PostcodeBook* book()
{
    static std::unique_ptr<PostcodeBook> loaded;
    if (!loaded && QStringLiteral(KV_POSTCODE_FILE).size() > 0)
        loaded =
            std::make_unique<PostcodeBook>(PostcodeBook::read(QStringLiteral(KV_POSTCODE_FILE)));
    return loaded.get();
}

void lookup(benchmark::State& state, const QString& postcode)
{
    const PostcodeBook* data = book();
    if (!data) {
        state.SkipWithError("no postcode data (scripts/setup.sh fetches it)");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(data->find(postcode));
}

void BM_FindOneTown(benchmark::State& state)
{
    lookup(state, QStringLiteral("100-0001"));
}
BENCHMARK(BM_FindOneTown)->Unit(benchmark::kMicrosecond);

void BM_FindSeveralTowns(benchmark::State& state)
{
    lookup(state, QStringLiteral("0110951"));
}
BENCHMARK(BM_FindSeveralTowns)->Unit(benchmark::kMicrosecond);

void BM_FindNothing(benchmark::State& state)
{
    lookup(state, QStringLiteral("９９９－９９９９"));
}
BENCHMARK(BM_FindNothing)->Unit(benchmark::kMicrosecond);

void BM_ReadTheFile(benchmark::State& state)
{
    if (QStringLiteral(KV_POSTCODE_FILE).isEmpty()) {
        state.SkipWithError("no postcode data (scripts/setup.sh fetches it)");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(PostcodeBook::read(QStringLiteral(KV_POSTCODE_FILE)));
}
BENCHMARK(BM_ReadTheFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
