// The whole-file routines with a large entry: a Velmar construction entry with 1,000
// track records and 300 technical staff. A page change writes the whole entry into the
// working copy, so XMLINI_WriteAll is what the user waits for on every 次へ and 前へ.
#include "AtomicFile.h"
#include "JissekiPages.h"
#include "Messages.h"
#include "TMainFrame.h"
#include "TXMLIniFile.h"
#include "Tfrm_DataModule1.h"
#include "Tfrm_Main_Velmar_Ostrel.h"
#include "WizardPage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int kTrackRecords = 1000;
constexpr int kStaff = 300;

void writeItems(TXMLIniFile& ini, const QString& node, const QString& list, int count,
                const std::function<void(TXMLIniFile::Node, int)>& fill)
{
    ini.OpenNode(node, true);
    ini.DeleteNode(list);
    ini.OpenNode(node + "/" + list, true);
    const TXMLIniFile::Node parent = ini.CurrentNode();
    for (int i = 0; i < count; ++i) {
        ini.CreateNode("Item", parent);
        fill(parent.last_child(), i);
    }
}

// The program folder, its data module and the main window with a large entry loaded
// on the track record page.
struct LargeEntry
{
    QTemporaryDir dir;
    std::unique_ptr<Tfrm_DataModule1> dm;
    std::unique_ptr<TMainFrame> window;
    QString tmp;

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
        addJissekiPages(tables);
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
        writeItems(
            ini, "/JissekiShosaiJoho_Koji", "JissekiShosaiList_Koji", kTrackRecords,
            [&](TXMLIniFile::Node item, int i) {
                ini.WriteString("RowID", QString::number(i + 1), item);
                ini.WriteInteger("No1", i % 29 + 1, item);
                ini.WriteString("Hatchusha", QStringLiteral("Velmar市役所建設部%1").arg(i), item);
                ini.WriteString("MotokeshitaukeType", QStringLiteral("元請"), item);
                ini.WriteString(
                    "Kemmei",
                    QStringLiteral("市道%1号線道路改良工事（第%2工区）").arg(i).arg(i % 7 + 1),
                    item);
                ini.WriteString("Basho", QStringLiteral("Velmar市中央町%1丁目").arg(i % 9 + 1),
                                item);
                ini.WriteString("Ukeoikingaku", QString::number(12345 + i * 17), item);
                ini.WriteString("Chakkonengatsu", "2024/04/01", item);
                ini.WriteString("Kanseinengatsu", "2025/03/31", item);
            });
        writeItems(ini, "/GijutsushokuimmeiboJoho_Koji", "GijutsushokuimmeiboList_Koji", kStaff,
                   [&](TXMLIniFile::Node item, int i) {
                       ini.WriteString("RowID", QString::number(i + 1), item);
                       ini.WriteString("Shimei", QStringLiteral("髙﨑　太郎%1").arg(i), item);
                       ini.WriteString("Seinengappi", "1975/06/15", item);
                       for (int q = 1; q <= 6; ++q)
                           ini.WriteString(QStringLiteral("YushikakuNo%1").arg(q),
                                           QString::number(100 + q * 10), item);
                       ini.WriteString("GyoshuNo1", "01", item);
                       ini.WriteString("GyoshuNo2", "02", item);
                       ini.WriteString("KanrigijutsushaNo", QStringLiteral("第%1号").arg(i), item);
                   });
        ini.UpdateFile();
    }
};

LargeEntry& entry()
{
    static LargeEntry e;
    return e;
}

void BM_XMLINI_WriteAll(benchmark::State& state)
{
    LargeEntry& e = entry();
    for (auto _ : state)
        if (!e.window->XMLINI_WriteAll(e.tmp))
            state.SkipWithError("XMLINI_WriteAll refused the working copy");
    state.counters["bytes"] = double(QFileInfo(e.tmp).size());
}

void BM_XMLINI_ReadAll(benchmark::State& state)
{
    LargeEntry& e = entry();
    for (auto _ : state)
        if (!e.window->XMLINI_ReadAll(e.tmp))
            state.SkipWithError("XMLINI_ReadAll refused the working copy");
}

// What the user waits for: 次へ from the track record page and 前へ back to it, each
// writing the whole entry and entering the page.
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

// The pieces of a whole-file write, to see where its time goes.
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

// The track record page's own writer and reader, on a store in memory.
void BM_Jisseki_Write(benchmark::State& state)
{
    LargeEntry& e = entry();
    TXMLIniFile ini(e.tmp);
    WizardPage* page = e.window->sectionOwner(WizardSection::Jisseki_Koji);
    for (auto _ : state)
        page->writeSection(WizardSection::Jisseki_Koji, ini);
}

void BM_Jisseki_Read(benchmark::State& state)
{
    LargeEntry& e = entry();
    TXMLIniFile ini(e.tmp);
    WizardPage* page = e.window->sectionOwner(WizardSection::Jisseki_Koji);
    for (auto _ : state)
        page->readSection(WizardSection::Jisseki_Koji, ini);
}

// The same sections written by the same pages, with the file saved once at the end
// instead of after every section: what the whole-file write would cost that way.
void BM_WriteAll_SavedOnce(benchmark::State& state)
{
    LargeEntry& e = entry();
    const EditionTables& t = e.window->tables();
    const QList<WizardSection> order =
        t.commonSections.write + t.sectionOrders.value(kGyoshuKoji).write;
    for (auto _ : state) {
        TXMLIniFile ini(e.tmp);
        if (!e.dm->KV_IsQX9XML(ini, false))
            state.SkipWithError("the working copy was refused");
        ini.OpenNode("/", true);
        ini.WriteInteger("TabPosition", e.window->GetCurrentPageIndex());
        for (WizardSection section : order)
            if (WizardPage* owner = e.window->sectionOwner(section))
                owner->writeSection(section, ini);
        ini.UpdateFile();
    }
}

} // namespace

BENCHMARK(BM_OpenWorkingCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFileAtomic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jisseki_Write)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jisseki_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XMLINI_WriteAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteAll_SavedOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XMLINI_ReadAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageChange)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    entry().window.reset();
    return 0;
}
