/*
 * Builds the large benchmark entries on top of the test fixtures and sets up a throwaway
 * installation to draw them in. fixture loads a fixture file from the source tree into a store.
 * writeBenchItems rebuilds one list item by item through a callback, and writeLargeTrackRecords
 * and the two large-entry builders call it with lambdas that fill each item from its index.
 * BenchInstallation copies an edition's sample sys and mst into a temporary program folder and
 * opens a data module on it.
 */
#include "BenchEntries.h"

#include "shell/AtomicFile.h"
#include "shell/RegularFile.h"
#include "storage/Tfrm_DataModule1.h"

#include <QDir>

namespace {

constexpr int kTrackRecords = 1000;
constexpr int kStaff = 300;
constexpr int kTypes = 29;
// 16 * 1024 * 1024 = 16,777,216 bytes, the limit handed to each kvReadRegularFile call in this
// file.
constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

std::unique_ptr<TXMLIniFile> fixture(const char* path)
{
    auto xml = TXMLIniFile::fromBytes(kvReadRegularFile(
        QStringLiteral(KV_SOURCE_DIR "/tests/") + QLatin1String(path), kMaxBytes));
    // Opens "/" without creating it, so the fixture comes back positioned at the root, where
    // writeBenchItems also leaves the store.
    xml->OpenNode(QStringLiteral("/"), false);
    return xml;
}

} // namespace

void writeBenchItems(TXMLIniFile& ini, const QString& node, const QString& list, int count,
                     const std::function<void(TXMLIniFile::Node, int)>& fill)
{
    ini.OpenNode(node, true);
    // Deleting the list first makes the result exactly count items, whatever the fixture held; the
    // next OpenNode recreates the list empty.
    ini.DeleteNode(list);
    ini.OpenNode(node + "/" + list, true);
    const TXMLIniFile::Node parent = ini.CurrentNode();
    for (int i = 0; i < count; ++i) {
        ini.CreateNode("Item", parent);
        // fill receives parent.last_child(), taken as the item CreateNode has just added under
        // parent.
        fill(parent.last_child(), i);
    }
    ini.OpenNode(QStringLiteral("/"), false);
}

void writeLargeTrackRecords(TXMLIniFile& ini, const QString& town)
{
    writeBenchItems(
        ini, "/JissekiShosaiJoho_Koji", "JissekiShosaiList_Koji", kTrackRecords,
        [&](TXMLIniFile::Node item, int i) {
            ini.WriteString("RowID", QString::number(i + 1), item);
            // No1 cycles through kTypes business types: i = 0 gives 1, i = 28 gives 29, and i = 29
            // wraps back to 1.
            ini.WriteInteger("No1", i % kTypes + 1, item);
            ini.WriteString("Hatchusha", QStringLiteral("%1市役所建設部%2").arg(town).arg(i), item);
            ini.WriteString("MotokeshitaukeType", QStringLiteral("元請"), item);
            // The section number cycles from 1 to 7: i = 10 gives 10 % 7 + 1 = 4.
            ini.WriteString(
                "Kemmei",
                QStringLiteral("市道%1号線道路改良工事（第%2工区）").arg(i).arg(i % 7 + 1), item);
            ini.WriteString("Basho", QStringLiteral("%1市中央町%2丁目").arg(town).arg(i % 9 + 1),
                            item);
            // Amounts rise by 17 per row: i = 0 gives 12345, and i = 999 gives 12345 + 16983 =
            // 29328.
            ini.WriteString("Ukeoikingaku", QString::number(12345 + i * 17), item);
            ini.WriteString("Chakkonengatsu", "2024/04/01", item);
            ini.WriteString("Kanseinengatsu", "2025/03/31", item);
        });
}

std::unique_ptr<TXMLIniFile> completeEntry()
{
    return fixture("velmardocs_koji/fixtures/velmar_koji_full.qx9");
}

std::unique_ptr<TXMLIniFile> largeEntry()
{
    auto ini = completeEntry();
    writeLargeTrackRecords(*ini, QStringLiteral("Velmar"));
    // The lambda captures the unique_ptr by reference and writes through it, and ini lives until
    // the function returns.
    writeBenchItems(*ini, "/GijutsushokuimmeiboJoho_Koji", "GijutsushokuimmeiboList_Koji", kStaff,
                    [&](TXMLIniFile::Node item, int i) {
                        ini->WriteString("RowID", QString::number(i + 1), item);
                        ini->WriteString("Shimei", QStringLiteral("髙﨑　太郎%1").arg(i), item);
                        ini->WriteString("Seinengappi", "1975/06/15", item);
                        static const char* const codes[] = {"113", "120", "127", "129", "137"};
                        for (int q = 1; q <= 5; ++q)
                            ini->WriteString(QStringLiteral("YushikakuNo%1").arg(q),
                                             QString::fromLatin1(codes[q - 1]), item);
                        ini->WriteString("GyoshuNo1", "01", item);
                        ini->WriteString("GyoshuNo2", "02", item);
                        ini->WriteString("KanrigijutsushaNo", QStringLiteral("第%1号").arg(i),
                                         item);
                    });
    return ini;
}

std::unique_ptr<TXMLIniFile> largeDarnowKojiEntry()
{
    auto ini = fixture("darnowdocs_entry/fixtures/darnow_koji.qx9");
    writeLargeTrackRecords(*ini, QStringLiteral("Darnow"));
    writeBenchItems(*ini, "/GijutsushokuimmeiboJoho_Koji", "GijutsushokuimmeiboList_Koji", kStaff,
                    [&](TXMLIniFile::Node item, int i) {
                        // The qualification codes rotate every three rows by i % 3, so rows 0, 3,
                        // 6… share the first code.
                        static const char* const codes[] = {"1110", "2120", "0020"};
                        ini->WriteString("RowID", QString::number(i + 1), item);
                        ini->WriteString("YushikakuNo1", QString::fromLatin1(codes[i % 3]), item);
                        ini->WriteString("MenkyoNo", QStringLiteral("第%1号").arg(10000 + i), item);
                        ini->WriteString("MenkyoNengappi", "2015/01/01", item);
                        ini->WriteString("Shimei", QStringLiteral("髙﨑　太郎%1").arg(i), item);
                        ini->WriteString("Seinengappi", "1975/06/15", item);
                        // arg(i, 4, 10, '0') pads the index to four digits: i = 7 gives
                        // "01200007".
                        ini->WriteString("KanrigijutsushaNo",
                                         QStringLiteral("0120%1").arg(i, 4, 10, QLatin1Char('0')),
                                         item);
                        ini->WriteString("KanrigijutsushaNengappi", "2018/10/01", item);
                        ini->WriteString("KoyoNengappi", "2010/1/01", item);
                        // The years of experience run from 1 to 30 by i % 30 + 1, so row 30 starts
                        // again at 1.
                        ini->WriteString("JitsumukeikenNensu", QString::number(i % 30 + 1), item);
                    });
    return ini;
}

BenchInstallation::BenchInstallation(Edition edition)
{
    // folders is indexed by the Edition's underlying value, so the enum must count 0, 1, 2 in this
    // order for the right sample folder to be read.
    static const char* const folders[] = {"velmar", "quell", "darnow"};
    const QString prog = m_dir.path() + "/prog";
    QDir().mkpath(prog + "/systemdata");
    const QString sample = QStringLiteral(KV_SOURCE_DIR "/data/") +
                           QLatin1String(folders[static_cast<int>(edition)]) +
                           QStringLiteral("/systemdata/");
    for (const char* name : {"sys", "mst"})
        kvWriteFileAtomic(prog + "/systemdata/" + name,
                          kvReadRegularFile(sample + name, kMaxBytes));
    // m_dir is declared before m_dm, so the temporary folder exists when the data module is built
    // on it and is removed only after the module is destroyed.
    m_dm = std::make_unique<Tfrm_DataModule1>(prog + "/KV_QX9", m_dir.path() + "/docs");
}

// Defined here rather than in the header because destroying the unique_ptr<Tfrm_DataModule1> needs
// the complete type, which only this file includes.
BenchInstallation::~BenchInstallation() = default;
