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

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
