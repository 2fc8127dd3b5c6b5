// Writes the filled and the maximal Quell entries:
// quelldocs_fixture FILLED.qx9 MAXIMAL.qx9
#include "QuellEntry.h"
#include "shell/KvError.h"

#include <QCoreApplication>
#include <cstdio>

// Takes the two output paths, writes the Filled entry to the first and the Maximal entry to the
// second.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: quelldocs_fixture FILLED.qx9 MAXIMAL.qx9\n");
        // Exit code 64 is the usual code for a usage error.
        return 64;
    }
    // A KvError from either write prints its message and exits with 1; the second file is not
    // written if the first fails.
    try {
        writeQuellEntry(QString::fromLocal8Bit(argv[1]), QuellEntryKind::Filled);
        writeQuellEntry(QString::fromLocal8Bit(argv[2]), QuellEntryKind::Maximal);
    } catch (const KvError& e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
