// kv_postcode_compile DATADIR OUT: compiles Japan Post's postcode data, as the set-up
// fetched it into DATADIR (json/NNN.json, one file per first three digits, and SOURCE
// naming the package), into the lookup file the program installs (PostcodeBook).
#include "shell/AtomicFile.h"
#include "shell/KvError.h"
#include "shell/RegularFile.h"
#include "storage/PostcodeBook.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace {

constexpr qint64 kMaxJsonBytes = 16 * 1024 * 1024;

// A file is a script call around the rows: jQuery_jpostal_callback([...]); each row is
// ["_1000001", prefecture, city, town, street, office, and the readings]. Each file also
// has a row for its three leading digits ("_100"), and 000.json one that dates the data
// ("_000info", its third field "ver2.13 2025-09-25 2025-09-30"), put into dataDate.
QList<PostcodeRecord> readFile(const QString& path, QString* dataDate)
{
    const QByteArray bytes = kvReadRegularFile(path, kMaxJsonBytes);
    const qsizetype open = bytes.indexOf('(');
    const qsizetype close = bytes.lastIndexOf(')');
    if (open < 0 || close <= open)
        throw KvError(path + QStringLiteral(": no rows"));
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(bytes.mid(open + 1, close - open - 1), &error);
    if (!doc.isArray())
        throw KvError(path + QStringLiteral(": ") + error.errorString());
    QList<PostcodeRecord> records;
    for (const QJsonValue& value : doc.array()) {
        const QJsonArray row = value.toArray();
        if (row.size() < 5)
            throw KvError(path + QStringLiteral(": a row of %1 fields").arg(row.size()));
        const QString key = row.at(0).toString().remove(u'_');
        if (key == QLatin1String("000info")) {
            *dataDate = row.at(2).toString().section(QLatin1Char(' '), 1, 1);
            continue;
        }
        if (key.size() == 3)
            continue;
        const auto number = PostcodeBook::postcodeNumber(key);
        if (!number)
            throw KvError(path + QStringLiteral(": postcode ") + row.at(0).toString());
        PostcodeRecord record;
        record.postcode = *number;
        record.address = {row.at(1).toString(), row.at(2).toString(), row.at(3).toString(),
                          row.at(4).toString()};
        records.append(record);
    }
    return records;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: kv_postcode_compile DATADIR OUT\n";
        return 64;
    }
    try {
        const QDir dir(args.at(1));
        const QString source =
            QString::fromUtf8(kvReadRegularFile(dir.filePath(QStringLiteral("SOURCE")), 1024))
                .trimmed();
        const QStringList files =
            QDir(dir.filePath(QStringLiteral("json")))
                .entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        if (files.isEmpty())
            throw KvError(dir.path() + QStringLiteral(": no json files"));
        QList<PostcodeRecord> records;
        QString dataDate;
        for (const QString& file : files)
            records += readFile(dir.filePath(QStringLiteral("json/") + file), &dataDate);
        const QByteArray compiled = PostcodeBook::compile(
            records, dataDate.isEmpty()
                         ? source
                         : source + QStringLiteral("（") + dataDate + QStringLiteral("）"));
        // What goes out must read back.
        const PostcodeBook check(compiled);
        kvWriteFileAtomic(args.at(2), compiled);
        QTextStream(stdout) << "postcodes: " << check.recordCount() << " from " << source << " ("
                            << compiled.size() << " bytes)\n";
        return 0;
    } catch (const std::exception& e) {
        err << "kv_postcode_compile: " << kvErrorText(e) << "\n";
        return 1;
    }
}
