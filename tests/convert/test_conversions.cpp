// Conversions between the three editions for each category they share, from complete
// entries: every value both pages keep arrives, every code becomes the target's item of
// the same name, an item the target does not know is named in the report, and the new
// entry is one the target installation accepts and prints.
#include "ConvertFixtures.h"
#include "convert/ConvertFile.h"
#include "convert/MasterNames.h"
#include "convert/ScalarFields.h"
#include "documents/DocumentCatalog.h"
#include "documents/DocumentSet.h"
#include "documents/RecordingCanvas.h"
#include "documents/TKV_Docs_Base.h"
#include "pagerows/GijutsushokuimmeiboTables.h"
#include "pagerows/JissekiLayout.h"
#include "storage/TXMLIniFile.h"
#include "support/DocInstallation.h"

#include <gtest/gtest.h>

namespace {

// Every ordered pair of distinct editions is converted: three editions give six pairs per
// category.
const QList<Edition> kEditions = {Edition::Velmar, Edition::Quell, Edition::Darnow};
// Tatemono is left out because only Velmar has a fixture of that category.
const QList<GyoshuCategory> kShared = {GyoshuCategory::Koji, GyoshuCategory::Gyomu,
                                       GyoshuCategory::Buppin};

// Gives the SCOPED_TRACE line of one conversion as category, source edition, arrow and target
// edition.
std::string trace(Edition from, Edition to, GyoshuCategory category)
{
    return QStringLiteral("%1 %2 -> %3")
        .arg(categoryText(category), editionText(from), editionText(to))
        .toStdString();
}

bool sameName(const QString& a, const QString& b)
{
    // Names are compared after masterMatchName, so spellings that it maps to the same key count as
    // one item.
    return masterMatchName(a) == masterMatchName(b);
}

// A value of the section, and whether the section holds the key at all.
QString sectionValue(const TXMLIniFile& entry, const QString& node, const QString& key,
                     bool* present)
{
    *present = false;
    // Unlike valueOf, this reports through present whether the key exists at all, so an empty
    // stored value is kept apart from a missing one.
    for (const listitems::SectionEntry& e : listitems::entries(entry, node))
        if (!e.isSection && e.name == key) {
            *present = true;
            return e.text;
        }
    return QString();
}

void expectHeader(const TXMLIniFile& made, Edition to, GyoshuCategory category)
{
    // The header values come from the target installation, not from the source entry.
    const Installation* in = installationOf(sampleInstallations(), to);
    EXPECT_EQ(valueOf(made, "/", "ShinseikikanNo"), in->agencyNo);
    EXPECT_EQ(valueOf(made, "/", "Haifunendo"), in->year);
    EXPECT_EQ(valueOf(made, "/", "GyoshuType"), gyoshuCode(category));
    // It opens on its first page.
    EXPECT_EQ(valueOf(made, "/", "TabPosition"), "1");
}

// Every single value both editions keep arrives as it stood (a legal form by its name);
// the choices made for one municipality only are not carried.
void expectScalars(const TXMLIniFile& source, const TXMLIniFile& made, Edition from, Edition to,
                   GyoshuCategory category)
{
    // These keys are skipped here; a later test checks that they are reset and reported.
    const QStringList perAgency = {"ShinkikeizokuFlag", "TeikiZuijiFlag"};
    const QList<ScalarField> sourceFields = scalarFields(from, category);
    int compared = 0;
    // Walks the target's fields; a field is shared when some source field has the same id.
    for (const ScalarField& t : scalarFields(to, category)) {
        bool shared = false;
        for (const ScalarField& s : sourceFields)
            shared = shared || s.id() == t.id();
        if (!shared || perAgency.contains(t.key))
            continue;
        bool present = false;
        const QString stored = sectionValue(source, t.node, t.key, &present);
        // When the source lacks the key, the target's default is what should arrive, not an empty
        // value.
        const QString expected = present ? stored : t.defaultValue;
        const QString actual = valueOf(made, t.node, t.key);
        // Master-mapped fields hold codes that differ between editions, so they are matched by
        // item name instead.
        if (t.mapping == Mapping::Master) {
            EXPECT_TRUE(sameName(actual, expected)) << t.key.toStdString();
        } else {
            EXPECT_EQ(actual, expected) << (t.node + "/" + t.key).toStdString();
        }
        // Only non-empty expectations are counted, so the check above 20 fails if nearly every
        // compared value was blank and the test proved nothing.
        compared += expected.isEmpty() ? 0 : 1;
    }
    EXPECT_GT(compared, 20);
}

// The business type of a track record names a kind of the list its page takes it from
// (construction: the kinds of work of the desired types).
MasterList worksCodes(const TXMLIniFile& master, const JissekiLayout& layout)
{
    // Construction reads kinds from /KeishinList; the Goods3 layout also hands MasterList the
    // goods big-class list.
    if (layout.category == GyoshuCategory::Koji)
        return MasterList(master, "/KeishinList");
    if (layout.code == JissekiCode::Goods3)
        return MasterList(master, layout.master.list, "/GyoshuDaiList_Buppin");
    return MasterList(master, layout.master.list);
}

int worksCode(const ListRow& row, JissekiCode code)
{
    // With Goods3 the code sits in No2. Otherwise No1 is trimmed and cut to 2 characters for Text
    // layouts and 9 for others before toInt; for example "2901" under Text gives 29, and
    // non-numeric text gives 0.
    if (code == JissekiCode::Goods3)
        return row.value("No2").toInt();
    return row.value("No1").trimmed().left(code == JissekiCode::Text ? 2 : 9).toInt();
}

QStringList typedKeys(const JissekiLayout& layout)
{
    QStringList keys;
    // The code column and read-only columns are left out, so only values a user types are
    // compared.
    for (int c = 0; c < layout.columns.size(); ++c)
        if (c != layout.codeColumn && layout.columns[c].isEditable())
            keys << layout.columns[c].key;
    return keys;
}

// Every work arrives in its order with the columns both grids have; its business type as
// the same-named item, or named in the report.
int expectWorks(const TXMLIniFile& source, const ConversionResult& r, Edition from, Edition to,
                GyoshuCategory category)
{
    const JissekiLayout fl = jissekiLayout(from, category);
    const JissekiLayout tl = jissekiLayout(to, category);
    // With a category word W this is /JissekiShosaiJoho_W/JissekiShosaiList_W, the same path in
    // source and target.
    const QString list =
        QStringLiteral("/JissekiShosaiJoho_%1/JissekiShosaiList_%1").arg(categoryWord(category));
    QStringList shared;
    for (const QString& key : typedKeys(tl))
        if (typedKeys(fl).contains(key))
            shared << key;
    QList<ListRow> used;
    // Blank rows, with no code and no typed value, are dropped; the converted list must contain
    // just the remaining rows, in the same order, so index i pairs a source row with its converted
    // row.
    for (const ListRow& row : listitems::read(source, list)) {
        bool holds = worksCode(row, fl.code) > 0;
        for (const QString& key : typedKeys(fl))
            holds = holds || !row.value(key).trimmed().isEmpty();
        if (holds)
            used << row;
    }
    const QList<ListRow> made = listitems::read(*r.entry, list);
    EXPECT_EQ(made.size(), used.size());
    EXPECT_FALSE(used.isEmpty());
    // With differing counts the pairing by index is meaningless, so nothing is checked further and
    // no codes are credited.
    if (made.size() != used.size())
        return 0;
    const auto fromMaster = masterOf(from);
    const auto toMaster = masterOf(to);
    const MasterList fromCodes = worksCodes(*fromMaster, fl);
    const MasterList toCodes = worksCodes(*toMaster, tl);
    int coded = 0;
    for (int i = 0; i < used.size(); ++i) {
        for (const QString& key : shared)
            EXPECT_EQ(made[i].value(key), used[i].value(key)) << key.toStdString() << " " << i;
        // When either layout has no code column, only the typed columns can be compared.
        if (fl.code == JissekiCode::None || tl.code == JissekiCode::None)
            continue;
        const int code = worksCode(used[i], fl.code);
        if (code == 0)
            continue;
        const QString name = fromCodes.name(code);
        const int made_code = worksCode(made[i], tl.code);
        // A counterpart is looked up by name under the parent's name. If found, the converted code
        // must name the same item; if not, the code must be 0 and a LeftOut note must name the
        // item.
        if (toCodes.find(name, fromCodes.parentName(code)).code > 0) {
            EXPECT_TRUE(sameName(toCodes.name(made_code), name)) << name.toStdString();
            ++coded;
        } else {
            EXPECT_EQ(made_code, 0);
            EXPECT_GT(notesMentioning(r.notes, ConversionOutcome::LeftOut, name), 0)
                << name.toStdString();
        }
    }
    // The number of works whose business type found a counterpart, added up over all pairs by the
    // test.
    return coded;
}

// Where an entry keeps its wished-for kinds: the list path in the entry, the master list of kinds
// and the row key holding the code.
struct KindsList
{
    QString path;
    MasterList master;
    QString codeKey;
};

// Construction uses the KeishinList with No1 in every edition. For other categories Velmar codes
// by the big-class list in No1, while the other editions code by the small-class list, with the
// big-class list as parent, in No2.
KindsList kindsList(Edition edition, GyoshuCategory category, const TXMLIniFile& master)
{
    const QString word = categoryWord(category);
    if (category == GyoshuCategory::Koji)
        return {"/KeishinJoho/KeishinList", MasterList(master, "/KeishinList"), "No1"};
    const QString path = QStringLiteral("/ShinseiGyoshuJoho_%1/ShinseiGyoshuList_%1").arg(word);
    if (edition == Edition::Velmar)
        return {path, MasterList(master, "/GyoshuDaiList_" + word), "No1"};
    return {path, MasterList(master, "/GyoshuShoList_" + word, "/GyoshuDaiList_" + word), "No2"};
}

// Every kind wished for is wished for in the target under the same name, or named in the
// report when the target has no such kind.
void expectKinds(const TXMLIniFile& source, const ConversionResult& r, Edition from, Edition to,
                 GyoshuCategory category)
{
    const auto fromMaster = masterOf(from);
    const auto toMaster = masterOf(to);
    const KindsList fk = kindsList(from, category, *fromMaster);
    const KindsList tk = kindsList(to, category, *toMaster);
    QHash<int, ListRow> madeByCode;
    // Rows are keyed by their code; rows sharing a code collapse into one, so the size check also
    // fails on repeated codes.
    for (const ListRow& row : listitems::read(*r.entry, tk.path))
        madeByCode.insert(row.value(tk.codeKey).toInt(), row);
    // The target's kinds list must have one row for each item of its master list.
    EXPECT_EQ(madeByCode.size(), tk.master.items().size());
    const QList<ListRow> rows = listitems::read(source, fk.path);
    int wished = 0;
    for (int i = 0; i < rows.size(); ++i) {
        // Only rows marked ○ are wished for; other rows are not checked.
        if (rows[i].value("ShinseiFlag").trimmed() != QStringLiteral("○"))
            continue;
        // Rows built from the master list may keep their kind by position only.
        const int code = rows[i].contains(fk.codeKey) ? rows[i].value(fk.codeKey).toInt()
                                                      : fk.master.items().at(i).code;
        // The code is turned into its name and parent name, which are then looked up in the
        // target's master list.
        const QString name = fk.master.name(code);
        const MasterList::Match match = tk.master.find(name, fk.master.parentName(code));
        // A match must be marked ○ in the target row with that code; without one, a LeftOut note
        // must name the kind.
        if (match.code > 0) {
            EXPECT_EQ(madeByCode.value(match.code).value("ShinseiFlag"), QStringLiteral("○"))
                << name.toStdString();
            ++wished;
        } else {
            EXPECT_GT(notesMentioning(r.notes, ConversionOutcome::LeftOut, name), 0)
                << name.toStdString();
        }
    }
    Q_UNUSED(wished);
}

QStringList qualificationNames(const ListRow& row, const MeiboVariant& v, const TXMLIniFile& master)
{
    QStringList names;
    // Looks at every column whose key starts with YushikakuNo, in column order. Free-text columns
    // give their trimmed text, and combo columns give the name of the code in the column's own
    // master list. Blank cells and code 0 are skipped.
    for (const MeiboColumn& c : v.columns) {
        if (!c.key.startsWith("YushikakuNo"))
            continue;
        if (c.kind != MeiboColumn::Kind::Combo) {
            if (!row.value(c.key).trimmed().isEmpty())
                names << row.value(c.key).trimmed();
            continue;
        }
        const int code = row.value(c.key).trimmed().toInt();
        if (code > 0)
            names << MasterList(master, c.list).name(code);
    }
    return names;
}

// Every person of the staff list arrives, with the first qualification under the
// same-named item, or named in the report.
void expectStaff(const TXMLIniFile& source, const ConversionResult& r, Edition from, Edition to,
                 GyoshuCategory category)
{
    const MeiboVariant* fv = meiboVariant(from, category);
    const MeiboVariant* tv = meiboVariant(to, category);
    // Categories without a staff list in either edition have nothing to compare.
    if (!fv || !tv)
        return;
    const QString list = QStringLiteral("/GijutsushokuimmeiboJoho_%1/GijutsushokuimmeiboList_%1")
                             .arg(categoryWord(category));
    const auto fromMaster = masterOf(from);
    const auto toMaster = masterOf(to);
    // Qualification names are stored after masterMatchName so the lookup below, which applies the
    // same function, matches by normalized name.
    QMultiHash<QString, QString> madeQualifications; // name of person -> qualification
    QSet<QString> madePeople;
    for (const ListRow& row : listitems::read(*r.entry, list)) {
        madePeople.insert(row.value("Shimei"));
        for (const QString& q : qualificationNames(row, *tv, *toMaster))
            madeQualifications.insert(row.value("Shimei"), masterMatchName(q));
    }
    // Left empty when the target's first qualification is free text or the column is absent; every
    // qualification then counts as known.
    QString qualificationList;
    for (const MeiboColumn& c : tv->columns)
        if (c.key == "YushikakuNo1")
            qualificationList = c.kind == MeiboColumn::Kind::Combo ? c.list : QString();
    int people = 0;
    for (const ListRow& row : listitems::read(source, list)) {
        const QString name = row.value("Shimei");
        // Rows without a name are skipped and not counted as people.
        if (name.trimmed().isEmpty())
            continue;
        ++people;
        EXPECT_TRUE(madePeople.contains(name)) << name.toStdString();
        const QStringList quals = qualificationNames(row, *fv, *fromMaster);
        if (quals.isEmpty())
            continue;
        // Only the first qualification of each person is checked against the target's list.
        const bool known = qualificationList.isEmpty() ||
                           MasterList(*toMaster, qualificationList).find(quals.first()).code > 0;
        if (known) {
            EXPECT_TRUE(madeQualifications.contains(name, masterMatchName(quals.first())))
                << name.toStdString() << " " << quals.first().toStdString();
        } else {
            EXPECT_GT(notesMentioning(r.notes, ConversionOutcome::LeftOut, quals.first()), 0)
                << quals.first().toStdString();
        }
    }
    EXPECT_GT(people, 0);
}

// The target installation accepts the entry as opening it would, and draws every document
// its print page offers.
void expectAcceptedAndDrawn(const TXMLIniFile& made, Edition to, GyoshuCategory category)
{
    DocInstallation install(editionText(to));
    // KV_IsQX9XML is given a copy, so made itself is left for the printer to draw from.
    const auto copy = TXMLIniFile::copyOf(made);
    EXPECT_TRUE(install.dm().KV_IsQX9XML(*copy, false));
    const auto printer = DocumentCatalog::CreatePrinter(to, install.dm());
    printer->SetSourceStore(&made);
    // Delegation is read from the converted entry because the set of offered documents depends on
    // it.
    const bool delegate = valueOf(made, "/", "DairininFlag") == "1";
    const QList<int> docs = DocumentSet::Offered(to, static_cast<DocCategory>(category), delegate);
    ASSERT_FALSE(docs.isEmpty());
    for (int doc : docs) {
        RecordingCanvas canvas;
        // Every offered document must draw and record at least one page orientation.
        ASSERT_EQ(DocumentCatalog::Draw(*printer, canvas, doc), DocDrawResult::Drawn) << doc;
        EXPECT_FALSE(canvas.pageOrientations().isEmpty()) << doc;
    }
}

TEST(Conversion, EverySharedValueArrivesBetweenEachPairOfEditions)
{
    int coded = 0;
    // Three categories times six ordered pairs give eighteen conversions, each checked in full.
    for (GyoshuCategory category : kShared)
        for (Edition from : kEditions)
            for (Edition to : kEditions) {
                if (from == to)
                    continue;
                SCOPED_TRACE(trace(from, to, category));
                const auto source = loadEntry(completeEntry(from, category));
                // The serialized source is taken before the conversion and compared after it, so
                // any change the conversion writes into its input fails the test.
                const QByteArray before = source->SaveToBytes();
                const ConversionResult r =
                    convertStore(*source, sampleInstallations(), to, category);
                EXPECT_EQ(source->SaveToBytes(), before);
                EXPECT_EQ(r.source.edition, from);
                expectHeader(*r.entry, to, category);
                expectScalars(*source, *r.entry, from, to, category);
                coded += expectWorks(*source, r, from, to, category);
                expectKinds(*source, r, from, to, category);
                expectStaff(*source, r, from, to, category);
                expectAcceptedAndDrawn(*r.entry, to, category);
                // More than three Carried notes are required, so a report that says almost nothing
                // fails.
                EXPECT_GT(countOutcome(r.notes, ConversionOutcome::Carried), 3);
            }
    // Between most pairs the business types of the works have counterparts.
    EXPECT_GT(coded, 50);
}

} // namespace

namespace {

const ConversionNote* noteAbout(const QList<ConversionNote>& notes, ConversionOutcome outcome,
                                const QString& value)
{
    // Returns the first note whose value matches exactly; the pointer points into notes and is
    // valid only while that list lives.
    for (const ConversionNote& n : notes)
        if (n.outcome == outcome && n.at.value == value)
            return &n;
    return nullptr;
}

// A row of a list, the first whose key holds the value.
int rowWith(const TXMLIniFile& entry, const QString& list, const QString& key, const QString& value)
{
    // Compares the whole value exactly and returns -1 when no row holds it.
    const QList<ListRow> rows = listitems::read(entry, list);
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].value(key) == value)
            return i;
    return -1;
}

TEST(Conversion, AnItemWithoutCounterpartIsNamedWhereItWouldHaveGone)
{
    const QString works = "/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji";
    const QString staff = "/GijutsushokuimmeiboJoho_Koji/GijutsushokuimmeiboList_Koji";
    auto source = loadEntry(completeEntry(Edition::Velmar, GyoshuCategory::Koji));
    // 解体 (Velmar's kind 29) is 解体工事 in Quell; 解体工事（登録解体工事講習修了者） is no
    // qualification of Quell's; nor is this legal form in its list.
    ASSERT_TRUE(listitems::writeField(*source, works, 2, "No1", "29"));
    ASSERT_TRUE(listitems::writeField(*source, staff, 4, "YushikakuNo1", "060"));
    // The root has to be opened before HojinKubun is written there.
    source->OpenNode("/", false);
    source->WriteString("HojinKubun", QStringLiteral("特定目的会社"));
    // The work and the person are remembered by their texts, so they can be found again in the
    // converted lists by content rather than by index.
    const QString kemmei = listitems::read(*source, works).at(2).value("Kemmei");
    const QString shimei = listitems::read(*source, staff).at(4).value("Shimei");

    const ConversionResult r = convertStore(*source, sampleInstallations(), Edition::Quell);
    // Items left out make the result incomplete.
    EXPECT_FALSE(r.complete());

    const ConversionNote* kind = noteAbout(r.notes, ConversionOutcome::LeftOut, "解体");
    ASSERT_TRUE(kind);
    // The kind's own note points at the page of wished-for kinds, apart from the note on the work
    // that uses it.
    EXPECT_EQ(kind->sourcePage, "tbshtKibogyoshu_Koji");

    const int row = rowWith(*r.entry, works, "Kemmei", kemmei);
    ASSERT_GE(row, 0);
    // The work arrives with business type 0, and a note must sit at that very row and key naming
    // the kind.
    EXPECT_EQ(listitems::read(*r.entry, works).at(row).value("No1"), "0");
    bool atTheWork = false;
    for (const ConversionNote& n : r.notes)
        atTheWork = atTheWork || (n.at.page == "tbshtJisseki_Koji" && n.at.row == row &&
                                  n.at.key == "No1" && n.at.value == "解体");
    EXPECT_TRUE(atTheWork);

    const int person = rowWith(*r.entry, staff, "Shimei", shimei);
    ASSERT_GE(person, 0);
    const ConversionNote* qualification = noteAbout(
        r.notes, ConversionOutcome::LeftOut, QStringLiteral("解体工事（登録解体工事講習修了者）"));
    ASSERT_TRUE(qualification);
    EXPECT_EQ(qualification->at.page, "tbshtGijutsushokuimmeibo_Koji");
    // The qualification's note points at the staff page and at the converted row of that person.
    EXPECT_EQ(qualification->at.row, person);

    const ConversionNote* form = noteAbout(r.notes, ConversionOutcome::LeftOut, "特定目的会社");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->at.field, "cmbHoujinKubun1");
    // The legal form with no counterpart is left empty in the target, and its note names the
    // form's field.
    EXPECT_TRUE(valueOf(*r.entry, "/", "HojinKubun").isEmpty());
}

TEST(Conversion, ChoicesMadeForOneMunicipalityAreAskedAgain)
{
    auto source = loadEntry(completeEntry(Edition::Quell, GyoshuCategory::Koji));
    source->OpenNode("/", false);
    // Both choices are set to 2, so a result of 1 shows they were reset rather than carried.
    source->WriteString("ShinkikeizokuFlag", "2");
    source->WriteString("TeikiZuijiFlag", "2");
    const ConversionResult r = convertStore(*source, sampleInstallations(), Edition::Darnow);
    // Continuing in Quell says nothing of Darnow: the new entry starts as a new applicant
    // in the regular period, and the report asks to check both.
    EXPECT_EQ(valueOf(*r.entry, "/", "ShinkikeizokuFlag"), "1");
    EXPECT_EQ(valueOf(*r.entry, "/", "TeikiZuijiFlag"), "1");
    int asked = 0;
    // Only Empty notes on the two reset keys are counted; other notes are ignored.
    for (const ConversionNote& n : r.notes)
        asked += n.outcome == ConversionOutcome::Empty &&
                         (n.at.key == "ShinkikeizokuFlag" || n.at.key == "TeikiZuijiFlag")
                     ? 1
                     : 0;
    EXPECT_EQ(asked, 2);
}

} // namespace
