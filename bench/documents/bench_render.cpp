// The documents drawn on the page canvas (what the preview, the printer and a PDF replay)
// from the large entries: the 87 pages of the Velmar record of works (K0800), the whole
// Velmar construction set as the print page draws it for one PDF, and the two Darnow lists
// with the most rows (K0600 engineers, K0700 works). A change of how the documents draw is
// timed against a build from before it, back to back on the same machine:
//
//     bench_render --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// and the command-line tool as a whole with bench/documents/compare_tool.sh.
#include "BenchEntries.h"
#include "BenchMain.h"
#include "documents/DocumentCatalog.h"
#include "documents/DocumentSet.h"
#include "documents/PageCanvas.h"
#include "documents/TKV_Docs_Base.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// An edition's printer reading an entry held in memory.
struct EntryPrinter
{
    EntryPrinter(Edition edition, std::unique_ptr<TXMLIniFile> entry)
        : install(edition), entry(std::move(entry)),
          printer(DocumentCatalog::CreatePrinter(edition, install.dm()))
    {
        printer->SetSourceStore(this->entry.get());
    }

    BenchInstallation install;
    std::unique_ptr<TXMLIniFile> entry;
    std::unique_ptr<TKV_Docs_Base> printer;
};

int docIndexOf(Edition edition, const char* routine)
{
    for (const DocEntry& entry : DocumentCatalog::Entries(edition)) {
        if (entry.Routine == QLatin1String(routine))
            return entry.DocIndex;
    }
    return 0;
}

// Draws the routines one after the other on a page canvas each; the pages drawn in all.
std::size_t drawOnPages(benchmark::State& state, EntryPrinter& p, Edition edition,
                        std::initializer_list<const char*> routines)
{
    std::size_t pages = 0;
    for (const char* routine : routines) {
        PageCanvas canvas;
        if (DocumentCatalog::Draw(*p.printer, canvas, docIndexOf(edition, routine)) !=
            DocDrawResult::Drawn)
            state.SkipWithError(routine);
        pages += canvas.pages().size();
    }
    return pages;
}

void BM_RenderVelmarK0800Large(benchmark::State& state)
{
    EntryPrinter p(Edition::Velmar, largeEntry());
    std::size_t pages = 0;
    for (auto _ : state)
        pages = drawOnPages(state, p, Edition::Velmar, {"K0800_JissekiAnken"});
    state.counters["pages"] = double(pages);
}

void BM_RenderVelmarKojiSetLarge(benchmark::State& state)
{
    EntryPrinter p(Edition::Velmar, largeEntry());
    const QList<int> offered = DocumentSet::Offered(Edition::Velmar, DocCategory::Koji, true);
    std::size_t pages = 0;
    for (auto _ : state)
        pages = DocumentSet::Draw(*p.printer, offered).pages.size();
    state.counters["pages"] = double(pages);
}

void BM_RenderDarnowListsLarge(benchmark::State& state)
{
    EntryPrinter p(Edition::Darnow, largeDarnowKojiEntry());
    std::size_t pages = 0;
    for (auto _ : state)
        pages = drawOnPages(state, p, Edition::Darnow,
                            {"K0600_Jokingijutsushashirabe", "K0700_Kojikeirekisho"});
    state.counters["pages"] = double(pages);
}

} // namespace

BENCHMARK(BM_RenderVelmarK0800Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderVelmarKojiSetLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderDarnowListsLarge)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runBenchmarksWithFonts(argc, argv);
}
