// KV_MkData SOURCE OUT_FILE: writes an installed settings or master-list file from its
// readable source (data/src). scripts/make-sample-data.sh runs it for every edition.

#include "mkdata/SampleDataWriter.h"
#include "shell/KvError.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: KV_MkData SOURCE OUT_FILE\n", stderr);
        return 2;
    }
    try {
        SampleDataWriter::generate(args.at(1), args.at(2));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "KV_MkData: %s\n", kvErrorText(e).toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
