// Writes a large entry as a submission data file, for timing the command-line tool on it:
//     bench_write_entry OUT.qx9 velmar|darnow
// velmar: the large Velmar construction entry (K0800 87 pages, the set 102);
// darnow: the large Darnow construction entry.
#include "BenchEntries.h"
#include "shell/AtomicFile.h"
#include "shell/KvError.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool velmar = argc == 3 && std::strcmp(argv[2], "velmar") == 0;
    const bool darnow = argc == 3 && std::strcmp(argv[2], "darnow") == 0;
    if (!velmar && !darnow) {
        std::fprintf(stderr, "usage: bench_write_entry OUT.qx9 velmar|darnow\n");
        return 64;
    }
    try {
        const auto entry = velmar ? largeEntry() : largeDarnowKojiEntry();
        kvWriteFileAtomic(QString::fromLocal8Bit(argv[1]), entry->SaveToBytes());
    } catch (const KvError& e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
