/*
 * Builds the large Velmar construction entry without a separate source file, from the fixture file
 * and two lists rebuilt in place. writeLargeItems replaces a list by count items and passes each
 * new item and its index to a fill callback. largeVelmarKojiEntry calls it twice, once for the
 * track records and once for the staff, on the store that completeVelmarKojiEntry read. Every
 * function is inline, so each benchmark that includes the header gets its own copy.
 */
#pragma once

// The large entry the benchmarks share: the complete Velmar construction fixture entry
// with 1,000 track records and 300 technical staff (the staff names carry 髙﨑, characters
// the municipality's system cannot take).
#include "TXMLIniFile.h"

#include <QFile>
#include <QString>
#include <cstdio>
#include <functional>
#include <memory>

inline constexpr int kTrackRecords = 1000;
inline constexpr int kStaff = 300;

inline void writeLargeItems(TXMLIniFile& ini, const QString& node, const QString& list, int count,
                            const std::function<void(TXMLIniFile::Node, int)>& fill)
{
    ini.OpenNode(node, true);
    // Deleting the list before reopening it with create gives exactly count items, whatever the
    // fixture held.
    ini.DeleteNode(list);
    ini.OpenNode(node + "/" + list, true);
    const TXMLIniFile::Node parent = ini.CurrentNode();
    for (int i = 0; i < count; ++i) {
        ini.CreateNode("Item", parent);
        // fill gets the item that CreateNode has just appended as the parent's last child.
        fill(parent.last_child(), i);
    }
}

inline std::unique_ptr<TXMLIniFile> completeVelmarKojiEntry()
{
    QFile f(QStringLiteral(KV_SOURCE_DIR "/tests/velmardocs_koji/fixtures/velmar_koji_full.qx9"));
    if (!f.open(QIODevice::ReadOnly))
        std::fprintf(stderr, "no fixture\n");
    // The whole file is read with no size limit and handed to fromBytes.
    return TXMLIniFile::fromBytes(f.readAll());
}

inline std::unique_ptr<TXMLIniFile> largeVelmarKojiEntry()
{
    auto ini = completeVelmarKojiEntry();
    writeLargeItems(
        *ini, "/JissekiShosaiJoho_Koji", "JissekiShosaiList_Koji", kTrackRecords,
        [&](TXMLIniFile::Node item, int i) {
            ini->WriteString("RowID", QString::number(i + 1), item);
            // No1 = i % 29 + 1 spreads the 1,000 rows over types 1 to 29: row 28 gets 29, and row
            // 29 gets 1 again.
            ini->WriteInteger("No1", i % 29 + 1, item);
            ini->WriteString("Hatchusha", QStringLiteral("Velmar市役所建設部%1").arg(i), item);
            ini->WriteString("MotokeshitaukeType", QStringLiteral("元請"), item);
            ini->WriteString(
                "Kemmei",
                QStringLiteral("市道%1号線道路改良工事（第%2工区）").arg(i).arg(i % 7 + 1), item);
            ini->WriteString("Basho", QStringLiteral("Velmar市中央町%1丁目").arg(i % 9 + 1), item);
            // i = 999 gives 12345 + 999 × 17 = 29328.
            ini->WriteString("Ukeoikingaku", QString::number(12345 + i * 17), item);
            ini->WriteString("Chakkonengatsu", "2024/04/01", item);
            ini->WriteString("Kanseinengatsu", "2025/03/31", item);
        });
    // Nothing reopens "/" after the first list, and this call opens its node by an absolute path.
    writeLargeItems(*ini, "/GijutsushokuimmeiboJoho_Koji", "GijutsushokuimmeiboList_Koji", kStaff,
                    [&](TXMLIniFile::Node item, int i) {
                        ini->WriteString("RowID", QString::number(i + 1), item);
                        ini->WriteString("Shimei", QStringLiteral("髙﨑　太郎%1").arg(i), item);
                        ini->WriteString("Seinengappi", "1975/06/15", item);
                        static const char* const codes[] = {"113", "120", "127", "129", "137"};
                        // Every staff item gets the same five codes, YushikakuNo1 to YushikakuNo5
                        // in array order.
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
