// A round trip through another municipality keeps what all three keep: Velmar → Quell →
// Velmar for every value the three editions share, and Velmar → Darnow → Velmar for the
// staff list, which Darnow keeps one qualification a row.
#include "ConvertFixtures.h"
#include "convert/ConvertFile.h"
#include "convert/MasterNames.h"
#include "convert/ScalarFields.h"
#include "pagerows/JissekiLayout.h"
#include "storage/TXMLIniFile.h"

#include <gtest/gtest.h>

namespace {

const QString kWorks = QStringLiteral("/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji");
const QString kStaff = QStringLiteral("/GijutsushokuimmeiboJoho_Koji/GijutsushokuimmeiboList_Koji");
const QString kKinds = QStringLiteral("/KeishinJoho/KeishinList");

// Converts to `via` and straight back to Velmar with the same installations; when asked, the notes
// of both legs are joined, outbound first.
std::unique_ptr<TXMLIniFile> through(const TXMLIniFile& source, Edition via,
                                     QList<ConversionNote>* notes = nullptr)
{
    const ConversionResult there = convertStore(source, sampleInstallations(), via);
    ConversionResult back = convertStore(*there.entry, sampleInstallations(), Edition::Velmar);
    if (notes)
        *notes = there.notes + back.notes;
    // Only the Velmar entry of the return leg is kept; the intermediate entry is dropped with
    // `there`.
    return std::move(back.entry);
}

// The ids of one edition's single-value fields for the Koji category, used to find the fields all
// three editions have.
QSet<QString> ids(Edition edition)
{
    QSet<QString> out;
    for (const ScalarField& f : scalarFields(edition, GyoshuCategory::Koji))
        out.insert(f.id());
    return out;
}

// The code column is left out because the kind of work is compared by name further down, not by
// its number.
QStringList typedKeys(Edition edition)
{
    const JissekiLayout l = jissekiLayout(edition, GyoshuCategory::Koji);
    QStringList keys;
    for (int c = 0; c < l.columns.size(); ++c)
        if (c != l.codeColumn && l.columns[c].isEditable())
            keys << l.columns[c].key;
    return keys;
}

// The construction kinds of work a list names, by their names, for the kinds wished for.
QStringList wishedKinds(const TXMLIniFile& entry, const MasterList& kinds)
{
    QStringList names;
    for (const ListRow& row : listitems::read(entry, kKinds))
        if (row.value("ShinseiFlag").trimmed() == QStringLiteral("○"))
            names << kinds.name(row.value("No1").toInt());
    return names;
}

// The people of the staff list: the rows with a name.
QList<ListRow> namedStaff(const TXMLIniFile& entry)
{
    QList<ListRow> staff;
    for (const ListRow& row : listitems::read(entry, kStaff))
        if (!row.value("Shimei").isEmpty())
            staff << row;
    return staff;
}

TEST(RoundTrip, VelmarThroughQuellKeepsWhatTheThreeShare)
{
    const auto original = loadEntry(completeEntry(Edition::Velmar, GyoshuCategory::Koji));
    const auto back = through(*original, Edition::Quell);

    // Single values.
    const QSet<QString> quell = ids(Edition::Quell);
    const QSet<QString> darnow = ids(Edition::Darnow);
    int values = 0;
    for (const ScalarField& f : scalarFields(Edition::Velmar, GyoshuCategory::Koji)) {
        // A field is compared only if Quell and Darnow have it as well; ShinkikeizokuFlag is
        // skipped even when all three do.
        if (!quell.contains(f.id()) || !darnow.contains(f.id()) ||
            f.key == QLatin1String("ShinkikeizokuFlag"))
            continue;
        EXPECT_EQ(valueOf(*back, f.node, f.key), valueOf(*original, f.node, f.key))
            << f.key.toStdString();
        // Counts the values the original really has, so the check below fails if the fixture has
        // become too empty to prove anything.
        values += valueOf(*original, f.node, f.key).isEmpty() ? 0 : 1;
    }
    EXPECT_GT(values, 30);

    // Track records: the columns all three grids have, and the kind of work where Quell
    // knows it by name.
    QStringList shared;
    for (const QString& key : typedKeys(Edition::Velmar))
        if (typedKeys(Edition::Quell).contains(key) && typedKeys(Edition::Darnow).contains(key))
            shared << key;
    // At least six columns shared by all three grids, or the per-row checks would compare almost
    // nothing.
    ASSERT_GE(shared.size(), 6);
    const auto velmar = masterOf(Edition::Velmar);
    const auto quellMaster = masterOf(Edition::Quell);
    const MasterList kinds(*velmar, "/KeishinList");
    const MasterList quellKinds(*quellMaster, "/KeishinList");
    const QList<ListRow> works = listitems::read(*original, kWorks);
    const QList<ListRow> worksBack = listitems::read(*back, kWorks);
    ASSERT_EQ(worksBack.size(), works.size());
    for (int i = 0; i < works.size(); ++i) {
        for (const QString& key : shared)
            EXPECT_EQ(worksBack[i].value(key), works[i].value(key)) << key.toStdString();
        const QString kind = kinds.name(works[i].value("No1").toInt());
        // No1 must come back the same only when Quell finds the Velmar kind by name; otherwise it
        // may be lost and is not checked.
        if (quellKinds.find(kind).code > 0) {
            EXPECT_EQ(worksBack[i].value("No1"), works[i].value("No1")) << kind.toStdString();
        }
    }

    // Desired kinds of work that Quell knows by name.
    QStringList expected;
    for (const QString& name : wishedKinds(*original, kinds))
        if (quellKinds.find(name).code > 0)
            expected << name;
    EXPECT_FALSE(expected.isEmpty());
    // The names must come back in the original order, and no kind may be added or dropped.
    EXPECT_EQ(wishedKinds(*back, kinds), expected);

    // Staff: every person, the licence number and the main qualification where Quell
    // knows it by name.
    const MasterList qualifications(*velmar, "/YushikakuKubunList_Koji");
    const MasterList quellQualifications(*quellMaster, "/YushikakuKubunList_Koji");
    const QList<ListRow> staff = namedStaff(*original);
    const QList<ListRow> staffBack = listitems::read(*back, kStaff);
    ASSERT_EQ(staffBack.size(), staff.size());
    int kept = 0;
    for (int i = 0; i < staff.size(); ++i) {
        EXPECT_EQ(staffBack[i].value("Shimei"), staff[i].value("Shimei"));
        EXPECT_EQ(staffBack[i].value("KanrigijutsushaNo"), staff[i].value("KanrigijutsushaNo"));
        const QString main = qualifications.name(staff[i].value("YushikakuNo1").toInt());
        // A qualification Quell cannot find by name is skipped; the name and licence number above
        // are still checked.
        if (quellQualifications.find(main).code < 0)
            continue;
        EXPECT_EQ(staffBack[i].value("YushikakuNo1"), staff[i].value("YushikakuNo1"))
            << main.toStdString();
        ++kept;
    }
    // At least one main qualification must have made the whole trip, so the loop checked
    // something.
    EXPECT_GT(kept, 0);
}

TEST(RoundTrip, VelmarThroughDarnowKeepsEveryQualificationDarnowKnows)
{
    const auto original = loadEntry(completeEntry(Edition::Velmar, GyoshuCategory::Koji));
    // One person with three qualifications, which Darnow lists as three rows.
    original->OpenNode(kStaff, false);
    const TXMLIniFile::Node first = original->ChildNodes(0);
    original->WriteString("YushikakuNo2", "120", first);
    original->WriteString("YushikakuNo3", "137", first);
    const ConversionResult darnow = convertStore(*original, sampleInstallations(), Edition::Darnow);
    int rowsOfFirst = 0;
    const QString name = listitems::read(*original, kStaff).first().value("Shimei");
    for (const ListRow& row : listitems::read(*darnow.entry, kStaff))
        rowsOfFirst += row.value("Shimei") == name ? 1 : 0;
    // Darnow keeps one qualification per row, so the person with three qualifications must appear
    // in exactly three rows there.
    EXPECT_EQ(rowsOfFirst, 3);

    const auto back = through(*original, Edition::Darnow);
    const auto velmar = masterOf(Edition::Velmar);
    const auto darnowMaster = masterOf(Edition::Darnow);
    const MasterList qualifications(*velmar, "/YushikakuKubunList_Koji");
    const MasterList darnowQualifications(*darnowMaster, "/YushikakuKubunList_Koji");
    const QList<ListRow> staff = namedStaff(*original);
    const QList<ListRow> staffBack = listitems::read(*back, kStaff);
    // On the way back Darnow's rows are merged again: one row per named person, as in the
    // original.
    ASSERT_EQ(staffBack.size(), staff.size());
    for (int i = 0; i < staff.size(); ++i) {
        EXPECT_EQ(staffBack[i].value("Seinengappi"), staff[i].value("Seinengappi"));
        QStringList known;
        QStringList knownBack;
        // Qualification slots YushikakuNo1 to YushikakuNo5 are compared as lists of names in slot
        // order.
        for (int q = 1; q <= 5; ++q) {
            const QString key = QStringLiteral("YushikakuNo%1").arg(q);
            const QString n = qualifications.name(staff[i].value(key).toInt());
            if (!n.isEmpty() && darnowQualifications.find(n).code > 0)
                known << n;
            const QString b = qualifications.name(staffBack[i].value(key).toInt());
            if (!b.isEmpty())
                knownBack << b;
        }
        // Every qualification Darnow knows by name must come back, and nothing else may appear:
        // the names that come back equal the known ones in the same order.
        EXPECT_EQ(knownBack, known) << staff[i].value("Shimei").toStdString();
    }
}

} // namespace
