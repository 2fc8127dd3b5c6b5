// Values the printed forms cannot show: the documents of an entry's print page drawn as
// the save page draws them, and the check naming the field to shorten.
#include "documents/DocumentCatalog.h"
#include "documents/DocumentSet.h"
#include "documents/TKV_Docs_Base.h"
#include "review/EntryReview.h"
#include "storage/TXMLIniFile.h"
#include "support/DocInstallation.h"
#include "support/Printers.h"
#include "support/TestPaths.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

QString fixture(const char* path)
{
    return kvtest::sourcePath(u"tests/") + QLatin1String(path);
}

const QString kVelmarKoji = fixture("velmardocs_koji/fixtures/velmar_koji_full.qx9");
const QString kQuellFull = fixture("quelldocs_common/fixtures/quell_full.qx9");
const QString kDarnowKoji = fixture("darnowdocs_entry/fixtures/darnow_koji.qx9");

std::unique_ptr<TXMLIniFile> load(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return TXMLIniFile::fromBytes(f.readAll());
}

Edition editionOf(const TXMLIniFile& entry)
{
    return DocEditionOf(entry.ReadString("ShinseikikanNo", QString(), entry.RootNode()))
        .value_or(Edition::Velmar);
}

// The check as the save page runs it: the offered documents drawn from the entry, what
// does not fit handed over with the entry.
QList<ReviewFinding> review(const TXMLIniFile& entry)
{
    const Edition edition = editionOf(entry);
    DocInstallation install(DocEditionName(edition).toLower());
    const auto printer = DocumentCatalog::CreatePrinter(edition, install.dm());
    printer->SetSourceStore(&entry);
    const auto category =
        DocCategoryOf(entry.ReadString("GyoshuType", QString(), entry.RootNode()));
    EXPECT_TRUE(category.has_value());
    const bool delegate = entry.ReadString("DairininFlag", QString(), entry.RootNode()) == "1";
    QList<PrintedText> printed;
    for (const DocumentSet::TextNotFitting& t :
         DocumentSet::NotFitting(*printer, DocumentSet::Offered(edition, *category, delegate)))
        printed.append({t.title, t.note.text, t.note.scale, t.note.restLeftOut});
    return reviewEntry(entry, edition, ReviewMasters::load(install.dm().MasterfilePath()), printed);
}

QList<ReviewFinding> lengthFindings(const QList<ReviewFinding>& all)
{
    QList<ReviewFinding> out;
    for (const ReviewFinding& f : all)
        if (f.rule == ReviewRule::Length)
            out.append(f);
    return out;
}

std::string describe(const QList<ReviewFinding>& findings)
{
    std::string out;
    for (const ReviewFinding& f : findings)
        out += QStringLiteral("%1 %2 %3 row %4: %5 [%6]\n")
                   .arg(f.page, f.field, f.fieldCaption)
                   .arg(f.row)
                   .arg(f.message, f.value)
                   .toStdString();
    return out;
}

// The value at node/key, of the row-th item of a list when row >= 0.
void setValue(TXMLIniFile& entry, const QString& node, const QString& key, int row,
              const QString& value)
{
    ASSERT_TRUE(entry.OpenNode(node, false)) << node.toStdString();
    TXMLIniFile::Node parent = entry.CurrentNode();
    if (row >= 0)
        parent = entry.ChildNodes(row, parent);
    ASSERT_TRUE(parent);
    entry.WriteString(key, value, parent);
}

// Some ninety characters: more than any edition's trade name rows hold legibly.
const QString kLongName =
    QStringLiteral("ヴェルマー・クエル・ダーノウ三市町合同総合建設工業技術開発研究所"
                   "北部東部西部南部中央統括事業本部及び土木建築設備環境保全維持管理"
                   "部門第一第二第三第四第五営業所及び出張所連合共同企業体");

// Forty characters, where the forms have room for a name and a title.
const QString kLongPerson = QStringLiteral(
    "ヴェルマー・クエル　右衛門三郎兵衛之助左衛門太郎左衛門三郎兵衛之助左衛門太郎之助");

} // namespace

TEST(PrintedLengths, ATooLongValueIsOneFindingAtItsField)
{
    struct Case
    {
        const char* name;
        QString file;
        QString node;
        QString key;
        int row;
        QString value;
        QString page;
        QString field;
    };
    const QList<Case> cases = {
        {"Velmar: the company name", kVelmarKoji, "/", "ShogoMeisho", -1, kLongName, "tbshtHonten",
         "plKEdtShogoMeisho1"},
        {"Quell: the company name", kQuellFull, "/", "ShogoMeisho", -1, kLongName, "tbshtHonten",
         "plKEdtShogoMeisho1"},
        {"Darnow: the company name", kDarnowKoji, "/", "ShogoMeisho", -1, kLongName, "tbshtHonten",
         "plKEdtShogoMeisho1"},
        {"Velmar: the representative", kVelmarKoji, "/", "Daihyosha", -1, kLongPerson,
         "tbshtHonten", "plKEdtDaihyosha"},
        {"Quell: the representative", kQuellFull, "/", "Daihyosha", -1, kLongPerson, "tbshtHonten",
         "plKEdtDaihyosha"},
        // The address is printed as one text with the prefecture and the town before it;
        // its rows are set smaller as a whole down to 60 %, where they hold some 130
        // characters.
        {"Darnow: the street of the address", kDarnowKoji, "/", "Choiki", -1,
         QStringLiteral("大字北之庄字東浜通り本町二丁目３番地の４　ダーノウ中央ビジネスセンター"
                        "ビル東館１２階１２０１号室　株式会社ヴェルマー総合建設工業内　"
                        "資材調達部受付窓口気付　大字北之庄字東浜通り本町二丁目３番地の４"
                        "　ダーノウ中央ビジネスセンタービル西館１２階１２０２号室　株式会社"
                        "クエル総合建設工業内　資材調達部受付窓口気付"),
         "tbshtHonten", "plKEdtChoiki"},
        {"Velmar: a work name in the track record list", kVelmarKoji,
         "/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji", "Kemmei", 2,
         // The rows of a work are set smaller down to 60 % before anything is lost: at
         // that size they hold some 150 characters.
         QStringLiteral("市道中央線外三路線道路改良工事及び附帯する排水施設整備工事並びに"
                        "交通安全施設設置工事（第一工区から第五工区まで）その二の変更に伴う"
                        "測量設計及び地質調査業務委託を含む一括発注工事並びに県道北部線外"
                        "二路線舗装補修工事及び橋梁長寿命化修繕工事（上部工・下部工・支承"
                        "取替）と河川護岸災害復旧工事の合併施工に係る工事（債務負担行為"
                        "設定分及び繰越明許費に係る分を含む。）及び同工事に伴う仮設道路"
                        "設置撤去工事"),
         "tbshtJisseki_Koji", "Kemmei"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entry = load(c.file);
        setValue(*entry, c.node, c.key, c.row, c.value);
        const QByteArray before = entry->SaveToBytes();
        const QList<ReviewFinding> found = lengthFindings(review(*entry));
        EXPECT_EQ(entry->SaveToBytes(), before) << "the check changed the entry";
        ASSERT_EQ(found.size(), 1) << describe(found);
        const ReviewFinding& f = found.first();
        EXPECT_EQ(f.page, c.page);
        EXPECT_EQ(f.field, c.field);
        EXPECT_EQ(f.row, c.row);
        EXPECT_EQ(f.node, c.node);
        EXPECT_EQ(f.key, c.key);
        EXPECT_EQ(f.value, c.value);
        EXPECT_FALSE(f.fieldCaption.isEmpty());
        EXPECT_FALSE(f.pageCaption.isEmpty());
        EXPECT_TRUE(f.message.startsWith(QStringLiteral("印刷すると枠に収まりません（")))
            << f.message.toStdString();
    }
}

// A complete, valid entry has no finding: none of its values is too long for its box in
// any document its print page offers.
TEST(PrintedLengths, CompleteEntriesOfEveryEditionFitTheirForms)
{
    for (const char* path :
         {"velmardocs_koji/fixtures/velmar_koji_full.qx9",
          "velmardocs_gtb/fixtures/velmar_gyomu_full.qx9",
          "velmardocs_gtb/fixtures/velmar_tatemono_full.qx9",
          "velmardocs_gtb/fixtures/velmar_buppin_full.qx9",
          "quelldocs_common/fixtures/quell_full.qx9", "darnowdocs_entry/fixtures/darnow_koji.qx9",
          "darnowdocs_entry/fixtures/darnow_gyomu.qx9",
          "darnowdocs_entry/fixtures/darnow_buppin.qx9"}) {
        SCOPED_TRACE(path);
        const auto entry = load(fixture(path));
        const QList<ReviewFinding> found = lengthFindings(review(*entry));
        EXPECT_TRUE(found.isEmpty()) << describe(found);
    }
}
