// Writes the Darnow entries into a folder: darnowdocs_fixture OUTDIR
// (darnow_koji.qx9, darnow_gyomu.qx9, darnow_buppin.qx9 and their darnow_*_max.qx9).
#include "DarnowEntry.h"
#include "shell/KvError.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

// Generates six Darnow entry files in the folder named by the only argument: for each of the three
// categories it writes the ordinary entry as darnow_<name>.qx9 and the maximal one with a _max
// suffix, so Buppin maximal becomes darnow_buppin_max.qx9. A wrong argument count prints the usage
// and exits with 64. A KvError thrown while writing prints its message and exits with 1, and the
// remaining files are not written.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: darnowdocs_fixture OUTDIR\n");
        return 64;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const struct
    {
        DarnowEntryKind kind;
        const char* name;
    } kinds[] = {{DarnowEntryKind::Koji, "koji"},
                 {DarnowEntryKind::Gyomu, "gyomu"},
                 {DarnowEntryKind::Buppin, "buppin"}};
    try {
        for (const auto& k : kinds) {
            for (const bool maximal : {false, true}) {
                const QString name = QStringLiteral("darnow_%1%2.qx9")
                                         .arg(QString::fromLatin1(k.name),
                                              maximal ? QStringLiteral("_max") : QString());
                writeDarnowEntry(out.filePath(name), {k.kind, maximal});
            }
        }
    } catch (const KvError& e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
