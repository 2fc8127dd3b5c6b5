// What the XML ini store costs on a submission-sized file, against pugixml doing the same
// parse and serialisation (with the same CP932 conversion both ways) by itself.
#include "shell/AtomicFile.h"
#include "storage/Cp932.h"
#include "storage/TXMLIniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A working copy with a header and one long list: thousands of Item elements, each with a
// RowID and a dozen Japanese text fields, all Type="10".
QByteArray submissionBytes()
{
    // Built only in memory: the bytes it serialises are returned, and nothing is written to disk
    // here.
    TXMLIniFile store;
    store.OpenNode("/", false);
    store.WriteString("ShinseikikanNo", "990017");
    store.WriteString("Haifunendo", "2025");
    store.WriteString("GyoshuType", "0100000000");
    store.WriteString("TabPosition", "5");
    store.WriteString("Shogo", QStringLiteral("株式会社　髙﨑建設工業"));
    store.WriteString("Daihyosha", QStringLiteral("代表取締役　山田　太郎"));
    store.OpenNode("/Jisseki_Koji/JissekiList", true);
    const QStringList fields = {"Hachusha",  "KojiMei",  "Basho",   "Shubetsu",
                                "Keiyakubi", "Kanseibi", "Kingaku", "Motouke",
                                "Gijutsu",   "Biko",     "JVKubun", "Tanto"};
    const QStringList texts = {
        QStringLiteral("オストレル県土木部道路建設課"),
        QStringLiteral("市道１号線舗装改良工事（第２工区）"),
        QStringLiteral("ヴェルマー市中央区本町一丁目地内"),
        QStringLiteral("舗装工事"),
        QStringLiteral("2023/04/01"),
        QStringLiteral("2024/03/29"),
        QStringLiteral("123456789"),
        QStringLiteral("元請"),
        QStringLiteral("一級土木施工管理技士　鈴木一郎"),
        QStringLiteral("①交通誘導員配置、㈱協力会社あり～夜間施工"),
        QStringLiteral("単独"),
        QStringLiteral("工事部　佐藤花子"),
    };
    const auto list = store.CurrentNode();
    // The whole store is serialised once per block of 100 rows, and growth stops at the first
    // check that reaches 2 MiB (2,097,152 bytes), so the result can exceed that by up to one
    // block; row numbers run on from 1 across blocks.
    for (int row = 1; store.SaveToBytes().size() < 2 * 1024 * 1024;) {
        // Growing in blocks keeps the size check cheap.
        for (int i = 0; i < 100; ++i, ++row) {
            store.CreateNode("Item", list);
            // The code takes the list's last child as the Item just created, so each row's fields
            // land in that new item.
            const auto item = list.last_child();
            store.WriteString("RowID", QString::number(row), item);
            // Fields and texts are paired by index, twelve of each.
            for (int f = 0; f < fields.size(); ++f)
                store.WriteString(fields[f], texts[f], item);
        }
    }
    return store.SaveToBytes();
}

struct Fixture
{
    // The body runs after every member is built, so dir already exists when the file path is
    // taken.
    Fixture() : bytes(submissionBytes())
    {
        file = dir.filePath("tmp.qx9");
        kvWriteFileAtomic(file, bytes);
    }
    QTemporaryDir dir;
    QString file;
    QByteArray bytes;
};

Fixture& fixture()
{
    // Static, so the 2 MiB build and its file write happen once, on the first call from whichever
    // case runs first.
    static Fixture f;
    return f;
}

// Gathers pugixml's output into one buffer, since save may hand it over in several chunks.
class Collect : public pugi::xml_writer
{
public:
    QByteArray bytes;
    void write(const void* data, size_t size) override
    {
        bytes.append(static_cast<const char*>(data), qsizetype(size));
    }
};

QByteArray pugiRoundTrip(const QByteArray& fileBytes)
{
    // The fixture bytes are CP932, so they are converted to UTF-8 for pugixml and back again, the
    // same conversion the store makes.
    const QByteArray utf8 = Cp932::toUtf8(fileBytes, "shift-jis");
    pugi::xml_document doc;
    // parse_declaration keeps the XML declaration as a node so that the save writes it out again.
    doc.load_buffer(utf8.constData(), size_t(utf8.size()),
                    pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
    Collect out;
    doc.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
    return Cp932::fromUtf8(out.bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void BM_StoreLoadChangeUpdate(benchmark::State& state)
{
    Fixture& f = fixture();
    int n = 0;
    for (auto _ : state) {
        // Each pass opens the file anew, changes one value and updates the file, so load, change
        // and write are all timed; n % 9 cycles the value through 1 to 8 and then 0.
        TXMLIniFile store(f.file);
        store.OpenNode("/", false);
        store.WriteString("TabPosition", QString::number(++n % 9));
        store.UpdateFile();
    }
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_PugiParseSerialise(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(pugiRoundTrip(f.bytes));
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

// The same with the file read and the atomic write, to tell the store's own cost from I/O.
void BM_PugiWithFileIo(benchmark::State& state)
{
    Fixture& f = fixture();
    // A separate path, so the round trip never replaces the file it reads.
    const QString copy = f.dir.filePath("copy.qx9");
    for (auto _ : state)
        kvWriteFileAtomic(copy, pugiRoundTrip(readFile(f.file)));
    state.SetBytesProcessed(state.iterations() * f.bytes.size());
}

void BM_FileSize(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture().bytes.size());
    state.counters["file_bytes"] = double(fixture().bytes.size());
    state.counters["items"] = double(fixture().bytes.count("<Item>"));
}

} // namespace

// Its loop makes the first call to fixture(), so the fixture is built in this case rather than in
// the timed ones after it; one iteration is enough to report the size and the count of <Item>
// tags.
BENCHMARK(BM_FileSize)->Iterations(1)->Repetitions(1);
BENCHMARK(BM_StoreLoadChangeUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiParseSerialise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PugiWithFileIo)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
