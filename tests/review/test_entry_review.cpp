// The check before handing in: a table of entries and the findings an examiner would
// send back, and the same findings through KV_QX9Tool review.
#include "EntryReview.h"
#include "TXMLIniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << text.toStdString();
}

namespace {

const QString kComplete =
    QStringLiteral(KV_SOURCE_DIR "/tests/velmardocs_koji/fixtures/velmar_koji_full.qx9");

QString systemdata(const char* edition)
{
    return QStringLiteral(KV_SOURCE_DIR "/data/%1/systemdata").arg(QLatin1String(edition));
}

std::unique_ptr<TXMLIniFile> completeEntry()
{
    QFile f(kComplete);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return TXMLIniFile::fromBytes(f.readAll());
}

// A new entry as the wizard creates it: the header and nothing typed.
std::unique_ptr<TXMLIniFile> emptyEntry(const QString& number, const QString& category)
{
    auto ini = TXMLIniFile::fromBytes(
        QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><root/>"));
    ini->OpenNode("/", true);
    ini->WriteString("ShinseikikanNo", number);
    ini->WriteString("Haifunendo", "2027");
    ini->WriteString("GyoshuType", category);
    return ini;
}

void set(TXMLIniFile& ini, const QString& node, const QString& key, const QString& value)
{
    ini.OpenNode(node, true);
    ini.WriteString(key, value);
}

struct Expected
{
    ReviewRule rule;
    QString page;
    QString field;
    QString replacement = {};
    int row = -1;
};

QString describe(const ReviewFinding& f)
{
    return QStringLiteral("%1 %2 %3 row %4 [%5] -> [%6]")
        .arg(int(f.rule))
        .arg(f.page, f.field)
        .arg(f.row)
        .arg(f.message, f.replacement);
}

QList<Expected> requiredOf(const QString& page, const QStringList& fields)
{
    QList<Expected> out;
    for (const QString& f : fields)
        out.append({ReviewRule::Required, page, f});
    return out;
}

const QStringList kHontenRequired = {"edtShogoMeishoKana",
                                     "plKEdtDaihyosha",
                                     "edtDaihyoshaKana",
                                     "plKEdtDaihyoshaYakushoku",
                                     "edtDaihyoshaYakushokuKana",
                                     "plKEdtYubimbango",
                                     "cmbTodofuken",
                                     "plKEdtShikuchoson",
                                     "plKEdtChoiki",
                                     "edtShozaichiKana",
                                     "plKEdtTEL"};

} // namespace

TEST(EntryReview, EntriesAndTheirFindings)
{
    struct Case
    {
        const char* name;
        Edition edition;
        std::function<std::unique_ptr<TXMLIniFile>()> entry;
        QList<Expected> expected;
    };
    const QString honten = QStringLiteral("tbshtHonten");
    const QString kaisha = QStringLiteral("tbshtKaishajoho");
    const auto changed = [](std::function<void(TXMLIniFile&)> change) {
        return [change] {
            auto ini = completeEntry();
            change(*ini);
            return ini;
        };
    };
    const QList<Case> cases = {
        {"complete entry", Edition::Velmar, completeEntry, {}},
        {"empty Velmar entry: the required fields of page 1", Edition::Velmar,
         [] { return emptyEntry("990017", "0100000000"); },
         // The company name has a kana edit whose required row is its own.
         requiredOf(honten, QStringList{"plKEdtShogoMeisho1"} + kHontenRequired)},
        {"empty Darnow entry also asks for the date of the application", Edition::Darnow,
         [] { return emptyEntry("990025", "0100000000"); },
         requiredOf(honten, QStringList{"jvdbdpedtShinseishosakuseiDate", "plKEdtShogoMeisho1"} +
                                kHontenRequired)},
        {"company name with 髙﨑: one finding and its replacement",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/", "ShogoMeisho", "髙﨑建設"); }),
         {{ReviewRule::Character, honten, "plKEdtShogoMeisho1", "高崎建設"}}},
        {"a character without a stand-in has no replacement",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/", "Daihyosha", "𠮷田　太郎"); }),
         {{ReviewRule::Character, honten, "plKEdtDaihyosha", ""}}},
        {"letters in an amount of a hand-edited file",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/JikoshihonJoho", "Kei_Tsumitatekin", "1O22OO"); }),
         {{ReviewRule::Value, kaisha, "plKEdtKei_Tsumitatekin"}}},
        {"a typed total that disagrees with its rows",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/JikoshihonJoho", "Gokei_Tsumitatekin", "106201"); }),
         // The row's 合計 and the column's 計 both disagree now.
         {{ReviewRule::Total, kaisha, "plKEdtGokei_Kei1"},
          {ReviewRule::Total, kaisha, "plKEdtGokei_Tsumitatekin"}}},
        {"a column total that disagrees with its rows",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/JikoshihonJoho", "Kei_Kei", "178346"); }),
         // In page order: 自己資本③ stands above the breakdown.
         {{ReviewRule::Total, kaisha, "plKEdtGokei_Kei1"},
          {ReviewRule::Total, kaisha, "plKEdtKei_Kei"}}},
        {"a postcode that is not seven digits",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/", "Yubimbango", "987012 "); }),
         {{ReviewRule::Value, honten, "plKEdtYubimbango"}}},
        {"a date that is not a date",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/", "SogyoDate", "2024/02/30"); }),
         {{ReviewRule::Value, kaisha, "jvdbdpedtSogyoDate"}}},
        {"a code the master list does not know",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/", "HojinKubun", "株式"); }),
         {{ReviewRule::Value, honten, "cmbHoujinKubun1"}}},
        {"a two-item choice that is neither item",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/", "KojinHojinKubun", "3"); }),
         {{ReviewRule::Value, honten, "cmbHoujinKojinKubun"}}},
        {"a reading in hiragana",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/", "DaihyoshaKana", "やまだ　タロウ"); }),
         {{ReviewRule::Value, honten, "edtDaihyoshaKana"}}},
        {"with a delegate the delegate office's fields are required",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/", "Inin_Eigyosho", ""); }),
         {{ReviewRule::Required, "tbshtShiten", "plKEdtInin_Eigyosho"}}},
        {"without a delegate they are not",
         Edition::Velmar,
         changed([](TXMLIniFile& i) {
             set(i, "/", "DairininFlag", "0");
             set(i, "/", "Inin_Eigyosho", "");
         }),
         {}},
        {"a grid cell names its row",
         Edition::Velmar,
         changed([](TXMLIniFile& i) {
             i.OpenNode("/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji", false);
             const TXMLIniFile::Node third = i.ChildNodes(2);
             i.WriteString("Kemmei", "市道①号線改良工事", third);
         }),
         {{ReviewRule::Character, "tbshtJisseki_Koji", "Kemmei", "市道１号線改良工事", 2}}},
    };
    const ReviewMasters velmar = ReviewMasters::load(systemdata("velmar") + "/mst");
    const ReviewMasters darnow = ReviewMasters::load(systemdata("darnow") + "/mst");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entry = c.entry();
        const QByteArray before = entry->SaveToBytes();
        const QList<ReviewFinding> found =
            reviewEntry(*entry, c.edition, c.edition == Edition::Darnow ? darnow : velmar);
        EXPECT_EQ(entry->SaveToBytes(), before) << "the check changed the entry";
        std::string all;
        for (const ReviewFinding& f : found)
            all += describe(f).toStdString() + "\n";
        ASSERT_EQ(found.size(), c.expected.size()) << all;
        for (qsizetype i = 0; i < found.size(); ++i) {
            const ReviewFinding& f = found.at(i);
            const Expected& e = c.expected.at(i);
            EXPECT_EQ(f.rule, e.rule) << all;
            EXPECT_EQ(f.page, e.page) << all;
            EXPECT_EQ(f.field, e.field) << all;
            EXPECT_EQ(f.row, e.row) << all;
            EXPECT_EQ(f.replacement, e.replacement) << all;
            EXPECT_FALSE(f.message.isEmpty());
            EXPECT_FALSE(f.fieldCaption.isEmpty());
        }
    }
}

// The texts the printed forms cannot show, as drawing the documents reports them, traced
// to the fields the user shortens.
TEST(EntryReview, PrintedTextsAreTracedToTheFieldsTheyHold)
{
    struct Case
    {
        const char* name;
        std::function<void(TXMLIniFile&)> change;
        QList<PrintedText> printed;
        QList<Expected> expected;
        QString value = {}; // of the first finding, when it matters
    };
    const QString honten = QStringLiteral("tbshtHonten");
    const QString works = QStringLiteral("tbshtJisseki_Koji");
    const QString list = QStringLiteral("/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji");
    const auto length = [](const QString& page, const QString& field, int row = -1) {
        return Expected{ReviewRule::Length, page, field, QString(), row};
    };
    const auto none = [](TXMLIniFile&) {};
    const QString longWork =
        QStringLiteral("市道中央線外三路線道路改良工事及び附帯する排水施設整備工事");
    const QList<Case> cases = {
        {"a value drawn as it is stored",
         none,
         {{"申請書", "ヴェルマー建設", 0.5}},
         {length(honten, "plKEdtShogoMeisho1")}},
        {"a composed address: its longest part",
         none,
         {{"申請書", "Ostrel県Velmar市中央町一丁目２番３号　ヴェルマー中央ビル５階", 0.5}},
         {length(honten, "plKEdtChoiki")}},
        {"a piece of a value shared over rows: the value, on its row",
         none,
         {{"工事経歴書", "一級河川アルメ川広域河川改修工事に伴う", 0.4}},
         {length(works, "Kemmei", 1)}},
        {"a piece of a composed text: the value it shows most of, not the short one it holds",
         none,
         {{"委任状", "株式会社ヴェルマー建", 0.4}},
         {length(honten, "plKEdtShogoMeisho1")}},
        {"texts that hold no stored value: the form's own, a master list's name",
         none,
         {{"申請書", "※※※ 提出データ確認用 ※※※", 0.47},
          {"工事経歴書", "タイル・れんが・ブロック工事", 0.49}},
         {}},
        {"short values and plain numbers are found in any text: not traced",
         none,
         {{"申請書", "2027年度本店", 0.5}},
         {}},
        {"each field once, with the first document that drew it",
         none,
         {{"申請書", "ヴェルマー建設", 0.5},
          {"委任状", "ヴェルマー建設株式会社 本店", 0.4},
          {"委任状", "ヴェルマー建設", 0.4, true}},
         {length(honten, "plKEdtShogoMeisho1")},
         "ヴェルマー建設"},
        {"the same value in two rows: each row",
         [longWork, list](TXMLIniFile& i) {
             i.OpenNode(list, false);
             i.WriteString("Kemmei", longWork, i.ChildNodes(0));
             i.WriteString("Kemmei", longWork, i.ChildNodes(3));
         },
         {{"工事経歴書", longWork, 0.5, true}},
         {length(works, "Kemmei", 0), length(works, "Kemmei", 3)},
         longWork},
        {"a value with the characters the file escapes, as the pages show it",
         [](TXMLIniFile& i) { set(i, "/", "Choiki", "中央町1-2 <ヴェルマー&中央ビル> \"5階\""); },
         {{"申請書", "Ostrel県Velmar市中央町1-2 <ヴェルマー&中央ビル> \"5階\"", 0.5}},
         {length(honten, "plKEdtChoiki")},
         "中央町1-2 <ヴェルマー&中央ビル> \"5階\""},
    };
    const ReviewMasters velmar = ReviewMasters::load(systemdata("velmar") + "/mst");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entry = completeEntry();
        c.change(*entry);
        const QByteArray before = entry->SaveToBytes();
        const QList<ReviewFinding> found = reviewEntry(*entry, Edition::Velmar, velmar, c.printed);
        EXPECT_EQ(entry->SaveToBytes(), before) << "the check changed the entry";
        std::string all;
        for (const ReviewFinding& f : found)
            all += describe(f).toStdString() + "\n";
        ASSERT_EQ(found.size(), c.expected.size()) << all;
        for (qsizetype i = 0; i < found.size(); ++i) {
            const ReviewFinding& f = found.at(i);
            const Expected& e = c.expected.at(i);
            EXPECT_EQ(f.rule, e.rule) << all;
            EXPECT_EQ(f.page, e.page) << all;
            EXPECT_EQ(f.field, e.field) << all;
            EXPECT_EQ(f.row, e.row) << all;
            EXPECT_EQ(
                f.message,
                QStringLiteral("印刷すると枠に収まりません（%1）").arg(c.printed.first().document));
            EXPECT_FALSE(f.fieldCaption.isEmpty());
            EXPECT_FALSE(f.pageCaption.isEmpty());
            EXPECT_TRUE(f.replacement.isEmpty());
        }
        if (!c.value.isEmpty()) {
            EXPECT_EQ(found.value(0).value, c.value);
        }
    }
}

TEST(EntryReview, ToolPrintsTheSameFindingsAndExitCode)
{
    QTemporaryDir dir;
    const QString clean = dir.filePath("clean.qx9");
    const QString faulty = dir.filePath("faulty.qx9");
    ASSERT_TRUE(QFile::copy(kComplete, clean));
    auto entry = completeEntry();
    set(*entry, "/", "ShogoMeisho", "髙﨑建設");
    set(*entry, "/JikoshihonJoho", "Kei_Tsumitatekin", "abc");
    {
        QFile out(faulty);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(entry->SaveToBytes());
    }
    const QString broken = dir.filePath("broken.qx9");
    {
        QFile out(broken);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<root><unclosed>");
    }
    const QList<ReviewFinding> expected =
        reviewEntry(*entry, Edition::Velmar, ReviewMasters::load(systemdata("velmar") + "/mst"));
    ASSERT_EQ(expected.size(), 2);
    QString expectedText;
    for (const ReviewFinding& f : expected)
        expectedText += reviewLine(f) + "\n";

    struct Case
    {
        QString file;
        int exitCode;
        QString out;
    };
    const QList<Case> cases = {
        {clean, 0, QString()},
        {faulty, 1, expectedText},
        {broken, 2, QString()},
        {dir.filePath("missing.qx9"), 2, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QProcess tool;
        tool.start(QStringLiteral(KV_QX9TOOL_PATH),
                   {"review", c.file, "--systemdata", systemdata("velmar")});
        ASSERT_TRUE(tool.waitForFinished(30000));
        EXPECT_EQ(tool.exitCode(), c.exitCode) << tool.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()), c.out);
    }
    EXPECT_TRUE(
        expectedText.contains(QStringLiteral("商号又は名称\t使用できない文字があります: 髙﨑"
                                             "\t髙﨑建設\t→ 高崎建設")))
        << expectedText.toStdString();
}

// The tool draws the documents of the file's print page itself: a name too long for the
// forms is a finding there too.
TEST(EntryReview, ToolReportsAValueTooLongForTheForms)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("long.qx9");
    const QString name = QStringLiteral("ヴェルマー総合建設工業技術開発研究所北部東部西部南部中央"
                                        "統括事業本部及び土木建築設備環境保全維持管理部門第一第二"
                                        "第三第四第五営業所及び出張所連合共同企業体");
    auto entry = completeEntry();
    set(*entry, "/", "ShogoMeisho", name);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(entry->SaveToBytes());
    }
    QProcess tool;
    tool.start(QStringLiteral(KV_QX9TOOL_PATH),
               {"review", file, "--systemdata", systemdata("velmar")});
    ASSERT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 1) << tool.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    const QStringList columns = lines.first().split(u'\t');
    ASSERT_EQ(columns.size(), 4) << lines.first().toStdString();
    EXPECT_EQ(columns.at(0), "申請者（本店等）");
    EXPECT_EQ(columns.at(1), "商号又は名称");
    EXPECT_TRUE(columns.at(2).startsWith("印刷すると枠に収まりません（"))
        << columns.at(2).toStdString();
    EXPECT_EQ(columns.at(3), name);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
