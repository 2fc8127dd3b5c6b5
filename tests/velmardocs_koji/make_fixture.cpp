// Writes the fully filled Velmar construction entry: velmardocs_koji_fixture OUT.qx9
// (regenerate fixtures/velmar_koji_full.qx9 with it after changing KojiEntry.cpp).
#include "KojiEntry.h"
#include "KvError.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmardocs_koji_fixture OUT.qx9\n");
        return 64;
    }
    try {
        writeFullKojiEntry(QString::fromLocal8Bit(argv[1]));
    } catch (const KvError& e) {
        std::fprintf(stderr, "%s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
