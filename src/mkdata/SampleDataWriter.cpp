/*
 * Writes a parsed sample data source through the XML ini store and produces the output file from
 * it. write walks the entries in order: a key entry is written as a text value directly under the
 * document element, and a list entry opens an element named after the list and adds one Item child
 * per row. generate parses the source first, so a faulty source throws before the output folder or
 * file is touched; only then does it make the folder, remove any old file, write into a fresh
 * store and save it with UpdateFile.
 */
#include "mkdata/SampleDataWriter.h"

#include "mkdata/SampleDataSource.h"
#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kItem = QStringLiteral("Item");
}

void SampleDataWriter::write(const SampleDataSource& source, TXMLIniFile& store)
{
    for (const SampleEntry& entry : source.entries()) {
        if (entry.kind == SampleEntry::Kind::Key) {
            store.OpenNode(QStringLiteral("/"), true);
            store.WriteString(entry.name, entry.value);
            store.CloseNode();
            continue;
        }
        store.OpenNode(QStringLiteral("/") + entry.name, true);
        for (const QStringList& row : entry.rows) {
            if (!store.CreateNode(kItem))
                throw KvError(entry.name + QStringLiteral(": the item could not be added"));
            // The Item just created is the last child of the open list node; passing it to
            // WriteString puts each row's fields on its own Item rather than on the list element.
            const TXMLIniFile::Node item = store.CurrentNode().last_child();
            for (int i = 0; i < row.size(); ++i) {
                // An empty cell stands for an absent field, which the program reads as empty.
                if (!row.at(i).isEmpty())
                    store.WriteString(entry.fields.at(i), row.at(i), item);
            }
        }
        store.CloseNode();
    }
}

void SampleDataWriter::generate(const QString& sourcePath, const QString& outPath)
{
    const SampleDataSource source = SampleDataSource::fromFile(sourcePath);

    const QFileInfo out(outPath);
    if (!QDir().mkpath(out.absolutePath()))
        throw KvError(out.absolutePath() + QStringLiteral(": the folder cannot be created"));
    // The store loads an existing file; the output must start from an empty document.
    if (out.exists() && !QFile::remove(outPath))
        throw KvError(outPath + QStringLiteral(": the old file cannot be removed"));

    TXMLIniFile store(outPath);
    write(source, store);
    store.UpdateFile();
}
