// Writes the filled and the maximal entries of the three categories into OUTDIR:
// velmardocs_gtb_fixture OUTDIR
#include "CategoryEntry.h"
#include "shell/KvError.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmardocs_gtb_fixture OUTDIR\n");
        // Wrong usage returns 64, while the failures below return 1.
        return 64;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create the folder\n");
        return 1;
    }
    try {
        writeGyomuEntry(out.filePath(QStringLiteral("gyomu.qx9")));
        writeTatemonoEntry(out.filePath(QStringLiteral("tatemono.qx9")));
        writeBuppinEntry(out.filePath(QStringLiteral("buppin.qx9")));
        // The second argument chooses the category of each maximal entry by its GyoshuType.
        writeMaximalEntry(out.filePath(QStringLiteral("gyomu_max.qx9")),
                          QStringLiteral("0200000000"));
        writeMaximalEntry(out.filePath(QStringLiteral("tatemono_max.qx9")),
                          QStringLiteral("0200000001"));
        writeMaximalEntry(out.filePath(QStringLiteral("buppin_max.qx9")),
                          QStringLiteral("0300000000"));
    } catch (const KvError& e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
