// The whole-file routines with a large entry: a Velmar construction entry with 1,000
// track records and 300 technical staff (about 660 KB). Every 次へ and 前へ writes the
// whole entry into the working copy, so a page change is what the user waits for; the
// cases below say what each one covers. After the table each figure is printed as a
// multiple of its yardstick measured in the same run, so machines of any speed compare: the
// page change over BM_SaveOnce (one serialisation and one atomic write of the same file),
// the load over BM_SaveToBytes (one serialisation), the preview's first page of the
// 87-page 工事経歴書 over that of the one-page 委任状.
//
//     cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_BENCH=ON
//     cmake --build build-bench --target bench_wholefile
//     build-bench/bench/wizard/bench_wholefile --benchmark_repetitions=5
#include "BenchEntries.h"
#include "editions/Tfrm_Main_Velmar_Ostrel.h"
#include "pages/JissekiPage.h"
#include "pages/PageMakers.h"
#include "shell/AtomicFile.h"
#include "shell/Messages.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"
#include "widgets/KvGrid.h"
#include "wizard/FileCopy.h"
#include "wizard/PreviewPageView.h"
#include "wizard/PreviewWindow.h"
#include "wizard/PrintSeams.h"
#include "wizard/TMainFrame.h"
#include "wizard/WizardPage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>

namespace {

constexpr int kStaff = 300;

// The program folder, its data module and the main window with a large entry loaded
// on the track record page.
struct LargeEntry
{
    QTemporaryDir dir;
    std::unique_ptr<Tfrm_DataModule1> dm;
    std::unique_ptr<TMainFrame> window;
    QString tmp;

    JissekiPage* trackRecords() const
    {
        return qobject_cast<JissekiPage*>(window->sectionOwner(WizardSection::Jisseki_Koji));
    }

    LargeEntry()
    {
        kvmsg::setHandler([](const kvmsg::Message& m) {
            std::fprintf(stderr, "message: %s\n", m.text.toLocal8Bit().constData());
            return m.buttons == kvmsg::Buttons::Ok ? kvmsg::Answer::Ok : kvmsg::Answer::No;
        });
        const QString prog = dir.path() + "/prog";
        QDir().mkpath(prog + "/systemdata");
        const QString sample = QStringLiteral(KV_SOURCE_DIR) + "/data/velmar/systemdata/";
        QFile::copy(sample + "sys", prog + "/systemdata/sys");
        QFile::copy(sample + "mst", prog + "/systemdata/mst");
        dm = std::make_unique<Tfrm_DataModule1>(prog + "/KV_QX9", dir.path() + "/docs");
        EditionTables tables = Tfrm_Main_Velmar_Ostrel::Tables();
        addPageMakers(tables, {PageId::Jisseki_Koji, PageId::Jisseki_Gyomu,
                               PageId::Jisseki_Tatemono, PageId::Jisseki_Buppin});
        window = std::make_unique<TMainFrame>(tables);
        window->show();
        tmp = dm->TemporaryfilePath();

        // A new construction entry through the menu, then the large content put into the
        // working copy and loaded into the pages as a reopened file would be.
        window->plBtnNewClick();
        window->plBtnNewCategoryClick(GyoshuCategory::Koji);
        fillWorkingCopy();
        if (!window->XMLINI_ReadAll(tmp))
            std::fprintf(stderr, "the working copy was refused\n");
        while (window->activePageIndex() != 10 && window->plBtnNext()->isEnabled())
            window->plBtnNextClick();
        int owners = 0;
        const EditionTables& t = window->tables();
        for (WizardSection section :
             t.commonSections.write + t.sectionOrders.value(kGyoshuKoji).write)
            owners += window->sectionOwner(section) ? 1 : 0;
        std::fprintf(stderr, "working copy: %lld bytes, page %d, %d sections written by pages\n",
                     static_cast<long long>(QFileInfo(tmp).size()), window->activePageIndex(),
                     owners);
    }

    void fillWorkingCopy()
    {
        TXMLIniFile ini(tmp);
        writeLargeTrackRecords(ini, QStringLiteral("Velmar"));
        writeBenchItems(ini, "/GijutsushokuimmeiboJoho_Koji", "GijutsushokuimmeiboList_Koji",
                        kStaff, [&](TXMLIniFile::Node item, int i) {
                            ini.WriteString("RowID", QString::number(i + 1), item);
                            ini.WriteString("Shimei", QStringLiteral("髙﨑　太郎%1").arg(i), item);
                            ini.WriteString("Seinengappi", "1975/06/15", item);
                            for (int q = 1; q <= 6; ++q)
                                ini.WriteString(QStringLiteral("YushikakuNo%1").arg(q),
                                                QString::number(100 + q * 10), item);
                            ini.WriteString("GyoshuNo1", "01", item);
                            ini.WriteString("GyoshuNo2", "02", item);
                            ini.WriteString("KanrigijutsushaNo", QStringLiteral("第%1号").arg(i),
                                            item);
                        });
        ini.UpdateFile();
    }
};

LargeEntry& entry()
{
    static LargeEntry e;
    return e;
}

// ---- What the user waits for ---------------------------------------------------

// 次へ from the track record page to the technical staff summary and 前へ back, nothing
// edited in between: each move writes the whole entry into the working copy (once,
// atomically, synced) and enters the new page.
void BM_PageChange(benchmark::State& state)
{
    LargeEntry& e = entry();
    bool forward = true;
    for (auto _ : state) {
        if (forward)
            e.window->plBtnNextClick();
        else
            e.window->plBtnPreviousClick();
        forward = !forward;
    }
    if (!forward)
        e.window->plBtnPreviousClick();
}

// The same moves with one track record row edited before each, as a user who works
// down the list does: that row's item is rebuilt, the rest of the file is not.
void BM_PageChange_EditedRow(benchmark::State& state)
{
    LargeEntry& e = entry();
    KvGrid* grid = e.trackRecords()->grid();
    int kemmei = 0;
    for (int c = 0; c < grid->columns().size(); ++c)
        if (grid->columns()[c].key == QLatin1String("Kemmei"))
            kemmei = c;
    bool forward = true;
    int edits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (forward) {
            grid->setCell(edits % grid->rowCount(), kemmei, QStringLiteral("変更%1").arg(edits));
            ++edits;
        }
        state.ResumeTiming();
        if (forward)
            e.window->plBtnNextClick();
        else
            e.window->plBtnPreviousClick();
        forward = !forward;
    }
    if (!forward)
        e.window->plBtnPreviousClick();
}

// The whole-file write of a page change without the page switch.
void BM_XMLINI_WriteAll(benchmark::State& state)
{
    LargeEntry& e = entry();
    for (auto _ : state)
        if (!e.window->XMLINI_WriteAll(e.tmp))
            state.SkipWithError("XMLINI_WriteAll refused the working copy");
    state.counters["bytes"] = double(QFileInfo(e.tmp).size());
}

// Loading the entry into the pages (opening a file for correction, resuming): the chosen
// file is copied over the working copy, as the flow does, so that every load reads a file
// new to the program.
void BM_XMLINI_ReadAll(benchmark::State& state)
{
    LargeEntry& e = entry();
    const QString chosen = e.dir.path() + "/chosen.qx9";
    QFile::remove(chosen);
    QFile::copy(e.tmp, chosen);
    for (auto _ : state) {
        state.PauseTiming();
        kvCopyFileOver(chosen, e.tmp);
        state.ResumeTiming();
        if (!e.window->XMLINI_ReadAll(e.tmp))
            state.SkipWithError("XMLINI_ReadAll refused the working copy");
    }
}

// The yardstick a page change is held against: one serialisation of the same document
// and one atomic, synced write of it, nothing else.
void BM_SaveOnce(benchmark::State& state)
{
    LargeEntry& e = entry();
    TXMLIniFile ini(e.tmp);
    const QString path = e.dir.path() + "/saveonce.qx9";
    for (auto _ : state)
        kvWriteFileAtomic(path, ini.SaveToBytes());
}

// The preview of a document from its button until its first page is on the screen: the
// preview window shown and its page drawn into it. The 87-page 工事経歴書 of the large entry
// (DocIndex 6) is held against the one-page 委任状 (DocIndex 4) of the same entry. The time
// stops when the page view has finished painting; the window is then closed, which stops
// the drawing of the pages still to come. Manual time: wall time to the first page; the
// counter cpu_ms is the process's CPU time to it.
class FirstPaint : public QObject
{
public:
    QElapsedTimer wall;
    double cpuStart = 0;
    double wallMs = -1;
    double cpuMs = -1;

    static double cpuNow()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || wallMs >= 0)
            return false;
        auto* viewport = qobject_cast<QWidget*>(watched);
        auto* view = viewport ? qobject_cast<PreviewPageView*>(viewport->parentWidget()) : nullptr;
        if (!view)
            return false;
        // The page is painted here, inside the paint the window asked for, so that the
        // time includes it; the paint is then done.
        qApp->removeEventFilter(this);
        QCoreApplication::sendEvent(viewport, event);
        wallMs = double(wall.nsecsElapsed()) / 1e6;
        cpuMs = cpuNow() - cpuStart;
        QTimer::singleShot(0, view->window(), &QWidget::close);
        return true;
    }
};

void previewFirstPage(benchmark::State& state, int docIndex)
{
    LargeEntry& e = entry();
    kvprint::setPrintHandlers({});
    double cpu = 0;
    for (auto _ : state) {
        FirstPaint probe;
        qApp->installEventFilter(&probe);
        probe.wall.start();
        probe.cpuStart = FirstPaint::cpuNow();
        e.window->PreviewPrint(docIndex, false);
        qApp->removeEventFilter(&probe);
        if (probe.wallMs < 0) {
            state.SkipWithError("the preview showed no page");
            break;
        }
        state.SetIterationTime(probe.wallMs / 1000.0);
        cpu += probe.cpuMs;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void BM_PreviewFirstPage_Kojikeirekisho(benchmark::State& state)
{
    previewFirstPage(state, 6);
}

void BM_PreviewFirstPage_Ininjo(benchmark::State& state)
{
    previewFirstPage(state, 4);
}

// ---- The pieces, to see where the time goes ----------------------------------------

// Reading and parsing the working copy: what a page change no longer does while the
// file is still the one it saved.
void BM_OpenWorkingCopy(benchmark::State& state)
{
    LargeEntry& e = entry();
    for (auto _ : state) {
        TXMLIniFile ini(e.tmp);
        benchmark::DoNotOptimize(ini.RootNode());
    }
}

void BM_SaveToBytes(benchmark::State& state)
{
    LargeEntry& e = entry();
    TXMLIniFile ini(e.tmp);
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.SaveToBytes());
}

void BM_WriteFileAtomic(benchmark::State& state)
{
    LargeEntry& e = entry();
    const QByteArray bytes = TXMLIniFile(e.tmp).SaveToBytes();
    const QString path = e.dir.path() + "/atomic.qx9";
    for (auto _ : state)
        kvWriteFileAtomic(path, bytes);
}

// Every page's section writer on a store in memory that already holds what they write
// (the common page change): widget reads and comparisons, no save.
void BM_SectionWriters(benchmark::State& state)
{
    LargeEntry& e = entry();
    TXMLIniFile ini(e.tmp);
    const EditionTables& t = e.window->tables();
    const QList<WizardSection> order =
        t.commonSections.write + t.sectionOrders.value(kGyoshuKoji).write;
    for (auto _ : state)
        for (WizardSection section : order)
            if (WizardPage* owner = e.window->sectionOwner(section))
                owner->writeSection(section, ini);
}

// The track record writer building its 1,000 items from nothing (a list first written,
// or a file whose list differs everywhere).
void BM_Jisseki_Write_New(benchmark::State& state)
{
    LargeEntry& e = entry();
    TXMLIniFile ini(e.tmp);
    WizardPage* page = e.window->sectionOwner(WizardSection::Jisseki_Koji);
    for (auto _ : state) {
        state.PauseTiming();
        ini.DeleteNode(
            QStringLiteral("JissekiShosaiList_Koji"),
            ini.ChildNodeByName(QStringLiteral("JissekiShosaiJoho_Koji"), ini.RootNode()));
        state.ResumeTiming();
        page->writeSection(WizardSection::Jisseki_Koji, ini);
    }
}

// The track record page's reader on a store in memory.
void BM_Jisseki_Read(benchmark::State& state)
{
    LargeEntry& e = entry();
    TXMLIniFile ini(e.tmp);
    WizardPage* page = e.window->sectionOwner(WizardSection::Jisseki_Koji);
    for (auto _ : state)
        page->readSection(WizardSection::Jisseki_Koji, ini);
}

// Prints, after the table, the page change over the yardstick measured in the same run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the mean stands for the case; without, the single run.
            if (run.error_occurred ||
                (run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean"))
                continue;
            Times& t = m_times[run.run_name.function_name];
            if (run.run_type == Run::RT_Aggregate || !t.fromMean) {
                // A case timed by hand keeps its own CPU time in a counter.
                const auto cpu = run.counters.find("cpu_ms");
                t = {run.GetAdjustedRealTime(),
                     cpu != run.counters.end() ? cpu->second.value : run.GetAdjustedCPUTime(),
                     run.run_type == Run::RT_Aggregate};
            }
        }
    }
    void Finalize() override
    {
        // Each case over its yardstick in this run.
        const std::pair<const char*, const char*> pairs[] = {
            {"BM_PageChange", "BM_SaveOnce"},
            {"BM_PageChange_EditedRow", "BM_SaveOnce"},
            {"BM_XMLINI_WriteAll", "BM_SaveOnce"},
            {"BM_XMLINI_ReadAll", "BM_SaveToBytes"},
            {"BM_PreviewFirstPage_Kojikeirekisho", "BM_PreviewFirstPage_Ininjo"},
        };
        for (const auto& [name, base] : pairs) {
            const auto it = m_times.find(name);
            const auto yardstick = m_times.find(base);
            if (it == m_times.end() || yardstick == m_times.end())
                continue;
            GetOutputStream() << name << " / " << base << ": "
                              << it->second.real / yardstick->second.real << "x real time, "
                              << it->second.cpu / yardstick->second.cpu << "x CPU time\n";
        }
    }

private:
    struct Times
    {
        double real = 0;
        double cpu = 0;
        bool fromMean = false;
    };
    std::map<std::string, Times> m_times;
};

} // namespace

BENCHMARK(BM_PageChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageChange_EditedRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XMLINI_WriteAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XMLINI_ReadAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewFirstPage_Ininjo)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_PreviewFirstPage_Kojikeirekisho)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_OpenWorkingCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFileAtomic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionWriters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jisseki_Write_New)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jisseki_Read)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    entry().window.reset();
    return 0;
}
