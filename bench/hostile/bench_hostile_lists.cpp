// Small files that ask for a lot: a complete Velmar construction entry padded with empty
// <Item/> elements in its staff list (500,000 of them make a 4 MB file, 50,000 a 0.5 MB
// one), and the same entry with as many numbered rows as its lists may hold together
// (9,900 staff and 9,600 track records, nothing in them but the row number; a 0.6 MB file
// whose documents run to a thousand pages). Each case runs one command on one file in a
// process of its own and reports the wall time, the processor time (the machine may be
// shared) and the process's peak memory: every tool command a user or a script would run,
// and opening the file in the program as 「提出データ（QX9形式）を修正」 does. None may take
// more than 5 s or 500 MB on a file of at most 5 MB.
//
//     cmake -S . -B build -DKV_BUILD_BENCH=ON && cmake --build build --target bench_hostile_lists
//     build/bench/hostile/bench_hostile_lists
#include "editions/Tfrm_Main_Velmar_Ostrel.h"
#include "shell/Messages.h"
#include "storage/Tfrm_DataModule1.h"
#include "wizard/TMainFrame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kFixture =
    QStringLiteral(KV_SOURCE_DIR "/tests/velmardocs_koji/fixtures/velmar_koji_full.qx9");
const QString kSystemData = QStringLiteral(KV_SOURCE_DIR "/data/velmar/systemdata");

struct Padding
{
    const char* list; // a list of the entry
    const char* item; // repeated in it
    int count;
};

struct Probe
{
    const char* name;
    QList<Padding> padding;
};

const QList<Probe> kProbes = {
    {"500k_empty_items", {{"GijutsushokuimmeiboList_Koji", "<Item/>\n", 500000}}},
    {"50k_empty_items", {{"GijutsushokuimmeiboList_Koji", "<Item/>\n", 50000}}},
    {"rows_at_the_bound",
     {{"GijutsushokuimmeiboList_Koji", "<Item><RowID Type=\"10\">1</RowID></Item>\n", 9900},
      {"JissekiShosaiList_Koji", "<Item><RowID Type=\"10\">1</RowID></Item>\n", 9600}}},
};

// The probe files and a program folder to open them in, made once.
struct Files
{
    QTemporaryDir dir;
    QString program;

    Files()
    {
        QFile fixture(kFixture);
        if (!fixture.open(QIODevice::ReadOnly))
            std::fprintf(stderr, "no fixture %s\n", qPrintable(kFixture));
        const QByteArray entry = fixture.readAll();
        for (const Probe& p : kProbes) {
            QByteArray bytes = entry;
            for (const Padding& pad : p.padding)
                bytes.insert(bytes.indexOf(QByteArray("</") + pad.list + '>'),
                             QByteArray(pad.item).repeated(pad.count));
            QFile out(path(p));
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
            std::fprintf(stderr, "%s: %lld bytes\n", p.name, static_cast<long long>(bytes.size()));
        }
        program = dir.filePath("program");
        QDir().mkpath(program + "/systemdata");
        for (const char* name : {"sys", "mst"})
            QFile::copy(kSystemData + "/" + name, program + "/systemdata/" + name);
    }

    QString path(const Probe& p) const { return dir.filePath(QString::fromUtf8(p.name) + ".qx9"); }
};

Files& files()
{
    static Files f;
    return f;
}

struct Run
{
    double seconds = 0;
    double cpuSeconds = 0;
    double peakMB = 0;
    int exitCode = -1;
};

// Runs work in a child process: its time from fork to exit and its own peak memory.
Run inChild(const std::function<int()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0)
        std::_Exit(work());
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakMB = double(usage.ru_maxrss) / 1024.0;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

int runTool(const QStringList& arguments)
{
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    std::vector<QByteArray> bytes{QByteArrayLiteral(KV_QX9TOOL_PATH)};
    for (const QString& a : arguments)
        bytes.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    return 127;
}

// What 「提出データ（QX9形式）を修正」 does with the file, in a program folder of its own.
int openInTheProgram(const QString& file)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "bench_hostile_lists";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    kvmsg::setHandler([](const kvmsg::Message& m) {
        std::fprintf(stderr, "message: %s\n", m.text.toLocal8Bit().constData());
        return m.defaultAnswer;
    });
    Tfrm_DataModule1 dm(files().program + "/KV_QX9", files().dir.filePath("docs"));
    TMainFrame window(Tfrm_Main_Velmar_Ostrel::Tables());
    window.show();
    return window.openForCorrection(file) ? 0 : 1;
}

void report(benchmark::State& state, const std::function<int()>& work)
{
    Run run;
    for (auto _ : state) {
        run = inChild(work);
        state.SetIterationTime(run.seconds);
    }
    state.counters["cpu_s"] = run.cpuSeconds;
    state.counters["peak_MB"] = run.peakMB;
    state.counters["exit"] = run.exitCode;
}

void registerCases()
{
    const QString pdf = files().dir.filePath("out.pdf");
    const QList<QPair<const char*, QStringList>> commands = {
        {"check", {"check", "%1", "--systemdata", kSystemData}},
        {"docs", {"docs", "%1", "--systemdata", kSystemData}},
        {"review", {"review", "%1", "--systemdata", kSystemData}},
        {"render_all", {"render", "%1", "--all", "-o", pdf, "--systemdata", kSystemData}},
    };
    for (const Probe& probe : kProbes) {
        const QString file = files().path(probe);
        for (const auto& [name, pattern] : commands) {
            QStringList arguments = pattern;
            arguments.replaceInStrings("%1", file);
            benchmark::RegisterBenchmark(
                (std::string("Tool/") + name + "/" + probe.name).c_str(),
                [arguments](benchmark::State& s) { report(s, [&] { return runTool(arguments); }); })
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(
            (std::string("Program/open/") + probe.name).c_str(),
            [file](benchmark::State& s) { report(s, [&] { return openInTheProgram(file); }); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // No Qt application in this process: every case forks, and only the child makes one.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerCases();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
