// Writes the fully filled and the maximal Velmar construction entries:
// velmardocs_koji_fixture FULL.qx9 MAXIMAL.qx9
// (regenerate fixtures/velmar_koji_full.qx9 and fixtures/velmar_koji_maximal.qx9 with it
// after changing KojiEntry.cpp).
#include "KojiEntry.h"
#include "shell/KvError.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: velmardocs_koji_fixture FULL.qx9 MAXIMAL.qx9\n");
        return 64;
    }
    try {
        writeFullKojiEntry(QString::fromLocal8Bit(argv[1]));
        writeMaximalKojiEntry(QString::fromLocal8Bit(argv[2]));
    } catch (const KvError& e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
