// The check before handing in: a table of entries and the findings an examiner would
// send back, and the same findings through KV_QX9Tool review.
#include "quelldocs_common/QuellEntry.h"
#include "review/EntryReview.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "support/Printers.h"
#include "support/TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// The complete entry that every changed case starts from; the tool test also copies it as the file
// that must pass.
const QString kComplete = kvtest::fixture(u"velmardocs_koji/fixtures/velmar_koji_full.qx9");

QString systemdata(const char* edition)
{
    // The edition name picks data/<edition>/systemdata in the sources; masters load from its mst
    // folder, while the tool is given the folder itself.
    return kvtest::sourcePath(u"data/%1/systemdata").arg(QLatin1String(edition));
}

std::unique_ptr<TXMLIniFile> fromFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened fails this expectation, and the call still goes on to parse
    // whatever was read.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return TXMLIniFile::fromBytes(f.readAll());
}

std::unique_ptr<TXMLIniFile> completeEntry()
{
    // The file is parsed again on every call, so each case changes its own copy and no change
    // carries into the next case.
    return fromFile(kComplete);
}

// A new entry as the wizard creates it: the header and nothing typed.
std::unique_ptr<TXMLIniFile> emptyEntry(const QString& number, const QString& category)
{
    // Starts from a bare root element; the three header values are the only ones written, all at
    // the root node.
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
    // The node is opened with true, as the header writer does, before the one key is written into
    // it; every value outside a grid is changed this way.
    ini.OpenNode(node, true);
    ini.WriteString(key, value);
}

// One cell of a grid: a field of the row-th item of its list.
void setCell(TXMLIniFile& ini, const QString& list, int row, const QString& key,
             const QString& value)
{
    // A cell that cannot be written fails the test with its list's path, so no case runs unchanged
    // without notice.
    EXPECT_TRUE(listitems::writeField(ini, list, row, key, value)) << list.toStdString();
}

// Every field of a grid row emptied, as the page saves a row the user left empty.
void emptyRow(TXMLIniFile& ini, const QString& list, int row)
{
    // The row's current fields are read first, so only keys the row already has are emptied.
    const ListRow item = listitems::read(ini, list).value(row);
    for (auto it = item.constBegin(); it != item.constEnd(); ++it)
        if (it.key() != QLatin1String("RowID"))
            setCell(ini, list, row, it.key(), QString());
}

const QString kWorks = QStringLiteral("/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji");
const QString kStaffList =
    QStringLiteral("/GijutsushokuimmeiboJoho_Koji/GijutsushokuimmeiboList_Koji");
const QString kKeishinList = QStringLiteral("/KeishinJoho/KeishinList");

std::unique_ptr<TXMLIniFile> documentFixture(const char* path)
{
    // Fixture paths are relative to the tests folder of the sources.
    return fromFile(kvtest::sourcePath(u"tests/") + QLatin1String(path));
}

// The document fixtures spell names with 髙 and 﨑 on purpose (the forms must print
// them); here they are spelled as the municipality's system takes them.
std::unique_ptr<TXMLIniFile> respelled(std::unique_ptr<TXMLIniFile> ini)
{
    // The whole saved text is respelled, so every occurrence in every node and row is replaced
    // before the text is parsed back.
    QString text = QString::fromUtf8(ini->SaveToUtf8());
    text.replace(QStringLiteral("髙"), QStringLiteral("高"))
        .replace(QStringLiteral("﨑"), QStringLiteral("崎"));
    return TXMLIniFile::fromBytes(text.toUtf8());
}

// The totals under the construction types grid, as the rows of the fixture add up.
void keishinTotals(TXMLIniFile& ini, const QList<QPair<const char*, const char*>>& totals)
{
    // Each pair is written into /KeishinJoho, where the totals under the construction types grid
    // are kept.
    for (const auto& [key, total] : totals)
        set(ini, "/KeishinJoho", QLatin1String(key), QLatin1String(total));
}

// A complete entry of each edition and category, as a user hands it in. The document
// fixtures carry what the forms must cope with; what of that an examiner would send back
// is put right here, each with its reason.
struct CompleteEntry
{
    const char* name;
    Edition edition;
    // A factory, not an entry: each call builds a fresh entry, so the list can be kept and used by
    // many cases.
    std::function<std::unique_ptr<TXMLIniFile>()> entry;
};

QList<CompleteEntry> completeEntries()
{
    return {
        {"Velmar construction", Edition::Velmar, completeEntry},
        {"Velmar consultants", Edition::Velmar,
         [] {
             auto ini = respelled(documentFixture("velmardocs_gtb/fixtures/velmar_gyomu_full.qx9"));
             // A registration number the fixture prints without its date.
             setCell(*ini, "/TorokuKyokaNoJoho_Gyomu/TorokuKyokaNoList_Gyomu", 8, "Torokunengappi",
                     "2016/08/08");
             // The summary amount the forms print as it stands ("abc").
             setCell(*ini, "/JissekiSokatsuJoho_Gyomu/JissekiSokatsuList_Gyomu", 6,
                     "ZenzennenJissekidaka", "2100");
             return ini;
         }},
        {"Velmar building management", Edition::Velmar,
         [] {
             return respelled(documentFixture("velmardocs_gtb/fixtures/velmar_tatemono_full.qx9"));
         }},
        {"Velmar goods", Edition::Velmar,
         [] {
             return respelled(documentFixture("velmardocs_gtb/fixtures/velmar_buppin_full.qx9"));
         }},
        {"Quell construction", Edition::Quell,
         [] {
             auto ini = respelled(documentFixture("quelldocs_common/fixtures/quell_full.qx9"));
             // Two readings the delegate page asks for, which the fixture predates.
             set(*ini, "/", "Inin_DaihyoshaYakushokuKana", "エイギョウショチョウ");
             set(*ini, "/", "Inin_ShozaichiFurigana", "ミナトマチ４チョウメ");
             // The fixture's totals are placeholders; these are its rows' sums.
             keishinTotals(*ini, {{"KanseikojidakaNenheikinGokei", "471700"},
                                  {"MotokeKanseikojidakaNenheikinGokei", "232500"},
                                  {"Gijutsushokuin1Gokei", "45"},
                                  {"GijutsushokuinKoshujukoGokei", "15"},
                                  {"GijutsushokuinKanrihosaGokei", "0"},
                                  {"GijutsushokuinKikanGokei", "30"},
                                  {"Gijutsushokuin2Gokei", "60"},
                                  {"GijutsushokuinSonotaGokei", "15"}});
             return ini;
         }},
        {"Darnow construction", Edition::Darnow,
         [] {
             auto ini = respelled(documentFixture("darnowdocs_entry/fixtures/darnow_koji.qx9"));
             // Seven of the totals under the construction types are set to their rows' sums;
             // unlike the Quell entry, the completed-work total is not among them.
             keishinTotals(*ini, {{"MotokeKanseikojidakaNenheikinGokei", "86500"},
                                  {"Gijutsushokuin1Gokei", "17"},
                                  {"GijutsushokuinKoshujukoGokei", "5"},
                                  {"GijutsushokuinKanrihosaGokei", "11"},
                                  {"GijutsushokuinKikanGokei", "0"},
                                  {"Gijutsushokuin2Gokei", "14"},
                                  {"GijutsushokuinSonotaGokei", "5"}});
             // Qualifications the forms print as they stand ("abc").
             setCell(*ini, kStaffList, 6, "YushikakuNo1", "9010");
             setCell(*ini, kStaffList, 13, "YushikakuNo1", "9010");
             return ini;
         }},
        {"Darnow consultants", Edition::Darnow,
         [] {
             auto ini = respelled(documentFixture("darnowdocs_entry/fixtures/darnow_gyomu.qx9"));
             setCell(*ini, "/TorokuKyokaNoJoho_Gyomu/TorokuKyokaNoList_Gyomu", 4, "Torokunengappi",
                     "2020/04/01");
             return ini;
         }},
        {"Darnow goods", Edition::Darnow,
         [] {
             auto ini = respelled(documentFixture("darnowdocs_entry/fixtures/darnow_buppin.qx9"));
             // A qualification row the fixture leaves without its qualification.
             setCell(*ini, "/GijutsushokuimmeiboJoho_Buppin/GijutsushokuimmeiboList_Buppin", 4,
                     "YushikakuNo1", QStringLiteral("危険物取扱者（乙種）"));
             return ini;
         }},
    };
}

const CompleteEntry& completeOf(const char* name)
{
    // Built once, on the first call; a name not in the list falls back to the first entry, the
    // complete construction entry.
    static const QList<CompleteEntry> all = completeEntries();
    for (const CompleteEntry& e : all)
        if (QLatin1String(e.name) == QLatin1String(name))
            return e;
    return all.first();
}

struct Expected
{
    // One finding the check must report, compared field by field with the finding it returns at
    // the same position.
    ReviewRule rule;
    QString page;
    QString field;
    // Findings outside a grid keep row -1, and most carry no replacement, hence the defaults.
    QString replacement = {};
    int row = -1;
};

QString describe(const ReviewFinding& f)
{
    // Renders a finding as one line for the failure output, with the rule shown as its integer
    // value.
    return QStringLiteral("%1 %2 %3 row %4 [%5] -> [%6]")
        .arg(int(f.rule))
        .arg(f.page, f.field)
        .arg(f.row)
        .arg(f.message, f.replacement);
}

// Each field becomes a Required finding with no replacement and row -1, in the order given, which
// has to be the order in which the check reports them.
QList<Expected> requiredOf(const QString& page, const QStringList& fields)
{
    QList<Expected> out;
    for (const QString& f : fields)
        out.append({ReviewRule::Required, page, f});
    return out;
}

// What an entry without the construction examination's results is sent back for, on the
// construction types page: the scores and the base date above the grid, then the grid
// itself, where no type is wished for.
QList<Expected> keishinUnfilled()
{
    const QString page = QStringLiteral("tbshtKibogyoshu_Koji");
    // The three scores come first, then the base date, then the grid, and the comparison holds
    // them to that order.
    return requiredOf(page, {"plKEdtX2", "plKEdtY", "plKEdtW", "jvdbdpedtShinsaKijumDate",
                             "jvstrgrKibogyoshu_Koji"});
}

// The applicant page's fields that an empty entry leaves unfilled, in page order; the empty-entry
// cases put the trade name, and for one edition the application's date, in front of them.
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
    // Wraps a change into a factory that applies it to a fresh complete entry every time the case
    // runs.
    const auto changed = [](std::function<void(TXMLIniFile&)> change) {
        return [change] {
            auto ini = completeEntry();
            change(*ini);
            return ini;
        };
    };
    // The complete entry of another edition or category, changed.
    const auto changedEntry = [](const char* complete, std::function<void(TXMLIniFile&)> change) {
        // The same, but starting from the complete entry of the given name; an unknown name falls
        // back to the first entry.
        return [complete, change] {
            auto ini = completeOf(complete).entry();
            change(*ini);
            return ini;
        };
    };
    const QString works = QStringLiteral("tbshtJisseki_Koji");
    const QString staff = QStringLiteral("tbshtGijutsushokuimmeibo_Koji");
    const QString keishin = QStringLiteral("tbshtKibogyoshu_Koji");
    // Each case gives an edition, a factory for its entry and the findings expected, in the order
    // the check reports them.
    QList<Case> cases = {
        {"complete entry", Edition::Velmar, completeEntry, {}},
        {"empty Velmar entry: the required fields of page 1, the application's date, the "
         "examination and a wished type",
         Edition::Velmar, [] { return emptyEntry("990017", "0100000000"); },
         // The company name has a kana edit whose required row is its own.
         requiredOf(honten, QStringList{"plKEdtShogoMeisho1"} + kHontenRequired) +
             requiredOf(kaisha, {"jvdbdpedtShinseishosakuseiDate"}) + keishinUnfilled()},
        {"empty Darnow entry asks for the date of the application on page 1", Edition::Darnow,
         [] { return emptyEntry("990025", "0100000000"); },
         requiredOf(honten, QStringList{"jvdbdpedtShinseishosakuseiDate", "plKEdtShogoMeisho1"} +
                                kHontenRequired) +
             keishinUnfilled()},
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
        {"full-width digits where a number belongs: named as such, the half-width value offered",
         Edition::Velmar,
         changed([](TXMLIniFile& i) {
             set(i, "/", "Yubimbango", "９８７００１２");
             set(i, "/", "Eigyonensu", "３５");
             set(i, "/KeishinJoho", "KensetsugyoKyokaBangoNo1", "(特-4)第１２３４５");
             // Row 3's amount uses full-width digits and a full-width comma; the finding offers
             // 45,800, the same value in half-width.
             setCell(i, kWorks, 3, "Ukeoikingaku", "４５，８００");
         }),
         {{ReviewRule::Value, honten, "plKEdtYubimbango", "9870012"},
          {ReviewRule::Value, kaisha, "plKEdtEigyonensu", "35"},
          {ReviewRule::Value, keishin, "plKEdtKensetsugyoKyokaBangoNo1", "(特-4)第12345"},
          {ReviewRule::Value, works, "Ukeoikingaku", "45,800", 3}}},
        {"full-width digits that would still be no number offer nothing in their place",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/", "Yubimbango", "９８７－００１２"); }),
         {{ReviewRule::Value, honten, "plKEdtYubimbango"}}},
        {"years in business are a number",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/", "Eigyonensu", "三十五年"); }),
         {{ReviewRule::Value, kaisha, "plKEdtEigyonensu"}}},
        {"the application's date left empty, or no date",
         Edition::Quell,
         changedEntry("Quell construction",
                      [](TXMLIniFile& i) { set(i, "/", "ShinseishosakuseiDate", ""); }),
         {{ReviewRule::Required, kaisha, "jvdbdpedtShinseishosakuseiDate"}}},
        {"the application's date that is no date",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/", "ShinseishosakuseiDate", "2027/02/30"); }),
         {{ReviewRule::Value, kaisha, "jvdbdpedtShinseishosakuseiDate"}}},
        {"the examination's score and base date left empty (the page's empty date included)",
         Edition::Velmar,
         changed([](TXMLIniFile& i) {
             set(i, "/KeishinJoho", "Y", "");
             set(i, "/KeishinJoho", "ShinsaKijumDate", "1899/12/31");
         }),
         {{ReviewRule::Required, keishin, "plKEdtY"},
          {ReviewRule::Required, keishin, "jvdbdpedtShinsaKijumDate"}}},
        {"the examination's results are asked only of construction",
         Edition::Darnow,
         changedEntry("Darnow goods", [](TXMLIniFile& i) { set(i, "/KeishinJoho", "X2", "abc"); }),
         {}},
        {"no construction type wished for",
         Edition::Velmar,
         changed([](TXMLIniFile& i) {
             // Every wish flag is set to a single space; a flag that is only blank counts as no
             // wish, so the grid as a whole is reported.
             for (int r = 0; r < listitems::read(i, kKeishinList).size(); ++r)
                 setCell(i, kKeishinList, r, "ShinseiFlag", " ");
         }),
         {{ReviewRule::Required, keishin, "jvstrgrKibogyoshu_Koji"}}},
        {"no kind of goods wished for",
         Edition::Darnow,
         changedEntry("Darnow goods",
                      [](TXMLIniFile& i) {
                          // The goods kinds grid, whose flags are cleared on every row.
                          const QString list =
                              QStringLiteral("/ShinseiGyoshuJoho_Buppin/ShinseiGyoshuList_Buppin");
                          for (int r = 0; r < listitems::read(i, list).size(); ++r)
                              setCell(i, list, r, "ShinseiFlag", "");
                      }),
         {{ReviewRule::Required, "tbshtKibogyoshu_Buppin", "jvstrgrKibogyoshu_Buppin"}}},
        {"a construction type wished for without its scores",
         Edition::Velmar,
         changed([](TXMLIniFile& i) {
             // Row 0 is wished for, then both of its scores are emptied; the two findings come
             // back in the order P, Z, both on row 0.
             setCell(i, kKeishinList, 0, "ShinseiFlag", "○");
             setCell(i, kKeishinList, 0, "P", "");
             setCell(i, kKeishinList, 0, "Z", "");
         }),
         {{ReviewRule::Required, keishin, "P", "", 0},
          {ReviewRule::Required, keishin, "Z", "", 0}}},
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
             // Opens the existing track record list without creating it.
             i.OpenNode("/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji", false);
             // ChildNodes(2) is the third item, and the finding reports it as row 2, so rows count
             // from zero.
             const TXMLIniFile::Node third = i.ChildNodes(2);
             i.WriteString("Kemmei", "市道①号線改良工事", third);
         }),
         {{ReviewRule::Character, "tbshtJisseki_Koji", "Kemmei", "市道１号線改良工事", 2}}},
        {"a value is read as the store reads it: the replacement keeps its <>",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/", "ShogoMeisho", "髙﨑<建設>"); }),
         {{ReviewRule::Character, honten, "plKEdtShogoMeisho1", "高崎<建設>"}}},
        {"a row is counted as the page counts it, whatever its element is named",
         Edition::Velmar,
         [] {
             auto ini = completeEntry();
             // Row 2 gets the character the check replaces; the renaming below touches only the
             // first item, row 0.
             setCell(*ini, kWorks, 2, "Kemmei", "市道①号線改良工事");
             // The first track record stored under another element name is still row 0.
             QString text = QString::fromUtf8(ini->SaveToUtf8());
             // Finds the list's opening tag, the first item after it, and that item's closing tag.
             const qsizetype list = text.indexOf("<JissekiShosaiList_Koji>");
             const qsizetype open = text.indexOf("<Item>", list);
             const qsizetype close = text.indexOf("</Item>", open);
             // Each new tag has the length of the old one, six and seven characters, so the
             // positions found above stay valid whichever is replaced first.
             text.replace(close, 7, "</Work>").replace(open, 6, "<Work>");
             // The renamed item is still counted as a row, so the finding stays on row 2.
             return TXMLIniFile::fromBytes(text.toUtf8());
         },
         {{ReviewRule::Character, works, "Kemmei", "市道１号線改良工事", 2}}},

        // Grid rows: what a cell holds, and what a row in use must hold.
        {"letters in a track record amount of a hand-edited file",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { setCell(i, kWorks, 3, "Ukeoikingaku", "12,3OO"); }),
         {{ReviewRule::Value, works, "Ukeoikingaku", "", 3}}},
        {"grid cells that are no date, no code of the list, no item of the pick list",
         Edition::Velmar,
         changed([](TXMLIniFile& i) {
             // Four bad values set out of page order; the expected findings are sorted by page,
             // then row, then column, so on row 1 No1 is reported before Chakkonengatsu.
             setCell(i, kWorks, 1, "Chakkonengatsu", "2025/13/01");
             setCell(i, kWorks, 1, "No1", "98");
             setCell(i, kWorks, 4, "MotokeshitaukeType", "元受");
             setCell(i, kStaffList, 0, "YushikakuNo2", "166");
         }),
         // In page order: the track records, then the staff list; row by row, column by
         // column.
         {{ReviewRule::Value, works, "No1", "", 1},
          {ReviewRule::Value, works, "Chakkonengatsu", "", 1},
          {ReviewRule::Value, works, "MotokeshitaukeType", "", 4},
          {ReviewRule::Value, staff, "YushikakuNo2", "", 0}}},
        {"grid values that are fine: separators, a one-digit day, codes as the combo writes them",
         Edition::Velmar,
         changed([](TXMLIniFile& i) {
             setCell(i, kWorks, 1, "Ukeoikingaku", "1,234,567");
             setCell(i, kWorks, 1, "Kanseinengatsu", "2025/3/1");
             setCell(i, kStaffList, 0, "YushikakuNo2", "064");
             setCell(i, kStaffList, 0, "YushikakuNo3", "000");
         }),
         {}},
        {"a staff row with no name",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { setCell(i, kStaffList, 4, "Shimei", ""); }),
         {{ReviewRule::Required, staff, "Shimei", "", 4}}},
        {"a track record with only its business type asks for the rest",
         Edition::Velmar,
         changed([](TXMLIniFile& i) {
             // Every field of row 5 is emptied, then only its business type is put back.
             emptyRow(i, kWorks, 5);
             setCell(i, kWorks, 5, "No1", "1");
         }),
         {{ReviewRule::Required, works, "Hatchusha", "", 5},
          {ReviewRule::Required, works, "Kemmei", "", 5},
          {ReviewRule::Required, works, "Ukeoikingaku", "", 5}}},
        {"a row in use whose code is all zeros or empty",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { setCell(i, kWorks, 2, "No1", "000"); }),
         {{ReviewRule::Required, works, "No1", "", 2}}},
        {"a person of Quell's construction staff without the business type the form names",
         Edition::Quell,
         changedEntry("Quell construction",
                      [](TXMLIniFile& i) { setCell(i, kStaffList, 1, "GyoshuNo1", "00"); }),
         {{ReviewRule::Required, staff, "GyoshuNo1", "", 1}}},
        {"a person of Velmar's building management without the type of work",
         Edition::Velmar,
         changedEntry("Velmar building management",
                      [](TXMLIniFile& i) {
                          setCell(i,
                                  "/GijutsushokuimmeiboJoho_Tatemono/"
                                  "GijutsushokuimmeiboList_Tatemono",
                                  0, "GyoshuNo1", "");
                      }),
         {{ReviewRule::Required, "tbshtGijutsushokuimmeibo_Tatemono", "GyoshuNo1", "", 0}}},
        {"an empty row, its code stored as 0, asks for nothing",
         Edition::Velmar,
         changed([](TXMLIniFile& i) {
             emptyRow(i, kWorks, 5);
             // Row 5 emptied with its code stored as 0, and row 7 of the staff list emptied
             // entirely; neither counts as a row in use, unlike row 2 above, which keeps its other
             // fields and so is reported for its code 000.
             setCell(i, kWorks, 5, "No1", "0");
             emptyRow(i, kStaffList, 7);
         }),
         {}},
        {"a construction type wished for without its permit class",
         Edition::Velmar,
         changed([](TXMLIniFile& i) {
             setCell(i, kKeishinList, 0, "ShinseiFlag", "○");
             // Row 0 is wished for and its permit class cleared.
             setCell(i, kKeishinList, 0, "TokuhanNo", "");
         }),
         {{ReviewRule::Required, keishin, "TokuhanNo", "", 0}}},
        {"Darnow's sub-kinds take the wish only",
         Edition::Darnow,
         changedEntry("Darnow construction",
                      [](TXMLIniFile& i) {
                          setCell(i, kKeishinList, 9, "ShinseiFlag", "○");
                          setCell(i, kKeishinList, 9, "TokuhanNo", "");
                      }),
         {}},
        {"a registration number without its date; the offered names alone are no registration",
         Edition::Velmar,
         changedEntry("Velmar consultants",
                      [](TXMLIniFile& i) {
                          setCell(i, "/TorokuKyokaNoJoho_Gyomu/TorokuKyokaNoList_Gyomu", 3,
                                  "TorokuNo", "第12号");
                      }),
         {{ReviewRule::Required, "tbshtTorokuKyokaNo_Gyomu", "Torokunengappi", "", 3}}},
        {"a registration typed by its name alone asks for its number and date",
         Edition::Velmar,
         changedEntry("Velmar consultants",
                      [](TXMLIniFile& i) {
                          setCell(i, "/TorokuKyokaNoJoho_Gyomu/TorokuKyokaNoList_Gyomu", 9,
                                  "TorokuMei", "電気工事業者");
                      }),
         {{ReviewRule::Required, "tbshtTorokuKyokaNo_Gyomu", "TorokuNo", "", 9},
          {ReviewRule::Required, "tbshtTorokuKyokaNo_Gyomu", "Torokunengappi", "", 9}}},
        {"Darnow's share of sales above 100",
         Edition::Darnow,
         changedEntry("Darnow goods",
                      [](TXMLIniFile& i) {
                          // 150 is above the limit of 100, which gives a Value finding on row 0.
                          setCell(i, "/ShinseiGyoshuJoho_Buppin/ShinseiGyoshuList_Buppin", 0,
                                  "EigyoHiritsu1", "150");
                      }),
         {{ReviewRule::Value, "tbshtKibogyoshu_Buppin", "EigyoHiritsu1", "", 0}}},
        {"a goods kind wished for without its main goods; one not wished for asks nothing",
         Edition::Darnow,
         changedEntry("Darnow goods",
                      [](TXMLIniFile& i) {
                          const QString list =
                              QStringLiteral("/ShinseiGyoshuJoho_Buppin/ShinseiGyoshuList_Buppin");
                          // Both rows lose their goods, but only row 0 is reported, so row 1 has
                          // to be a kind that this entry does not wish for.
                          setCell(i, list, 0, "ToriatsukaiHimmoku", "");
                          setCell(i, list, 1, "ToriatsukaiHimmoku", "");
                      }),
         {{ReviewRule::Required, "tbshtKibogyoshu_Buppin", "ToriatsukaiHimmoku", "", 0}}},

        // Totals typed next to the rows they total.
        {"a wrong staff total on the company page",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/YakuinJugyoinsuJoho", "GokeiSu", "48"); }),
         {{ReviewRule::Total, kaisha, "plKEdtGokeiSu"}}},
        {"officers are part of the staff, not a kind of it",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/YakuinJugyoinsuJoho", "YakuinSu", "40"); }),
         {}},
        {"Darnow: the technical staff and its breakdown, the delegate office's total",
         Edition::Darnow,
         changedEntry("Darnow construction",
                      [](TXMLIniFile& i) {
                          set(i, "/YakuinJugyoinsuJoho", "Shokuinsu1Uchiwake3", "5");
                          set(i, "/YakuinJugyoinsuJoho", "GokeiSu_2", "8");
                      }),
         {{ReviewRule::Total, kaisha, "plKEdtShokuinsu1"},
          {ReviewRule::Total, kaisha, "plKEdtGokeiSu_2"}}},
        {"a wrong column total under the construction types",
         Edition::Velmar,
         changed([](TXMLIniFile& i) { set(i, "/KeishinJoho", "Gijutsushokuin1Gokei", "30"); }),
         {{ReviewRule::Total, keishin, "plKEdtGijutsushokuin1Gokei"}}},
        {"Velmar's completed-work total is the company page's sales figure, not a sum",
         Edition::Velmar,
         changed(
             [](TXMLIniFile& i) { set(i, "/KeishinJoho", "KanseikojidakaNenheikinGokei", "1"); }),
         {}},
        {"Quell's completed-work total is typed under its column",
         Edition::Quell,
         changedEntry("Quell construction",
                      [](TXMLIniFile& i) {
                          set(i, "/KeishinJoho", "KanseikojidakaNenheikinGokei", "471701");
                      }),
         {{ReviewRule::Total, keishin, "plKEdtKanseikojidakaNenheikinGokei"}}},
        {"a staff summary's 合計 rows: the sum of the rows since the last total",
         Edition::Velmar,
         changed([](TXMLIniFile& i) {
             // The staff summary grid, where rows 26 and 28 get counts that break their totals.
             const QString list =
                 QStringLiteral("/GijutsushokuinsokatsuJoho_Koji/GijutsushokuinsokatsuList_Koji");
             // Row 26 is itself a 合計 row and is reported where it stands, while the change on row
             // 28 is reported on row 29, the total that follows it.
             setCell(i, list, 26, "Shokuinsu", "46"); // 合計人数（延べ人数）
             setCell(i, list, 28, "Shokuinsu", "9");  // 事務職員数: 合計実人数 disagrees
         }),
         {{ReviewRule::Total, "tbshtGijutsushokuinSokatsu_Koji", "Shokuinsu", "", 26},
          {ReviewRule::Total, "tbshtGijutsushokuinSokatsu_Koji", "Shokuinsu", "", 29}}},
        {"the track record summary's 合計 row and an amount that is no number",
         Edition::Darnow,
         changedEntry("Darnow consultants",
                      [](TXMLIniFile& i) {
                          // The consultants' summary grid: row 0 gets a changed amount, and row 1
                          // an amount with the letter O in place of zeros.
                          const QString list =
                              QStringLiteral("/JissekiSokatsuJoho_Gyomu/JissekiSokatsuList_Gyomu");
                          setCell(i, list, 0, "ZenzennenJissekidaka", "12001");
                          // The Value finding on the amount is expected before the Total finding,
                          // although it was set second.
                          setCell(i, list, 1, "ChokuzenJissekidaka", "27,OOO");
                      }),
         {{ReviewRule::Value, "tbshtJisseki_Gyomu", "plKEdtChokuzenJissekidaka1_2_Gyomu"},
          {ReviewRule::Total, "tbshtJisseki_Gyomu", "plKEdtZenzennenJissekidaka1_7_Gyomu"}}},

        // A document fixture as the document tests use it: what of it an examiner would
        // send back.
        {"Darnow's consultant fixture: a registration without its date, a name with 髙",
         Edition::Darnow,
         [] { return documentFixture("darnowdocs_entry/fixtures/darnow_gyomu.qx9"); },
         {{ReviewRule::Required, "tbshtTorokuKyokaNo_Gyomu", "Torokunengappi", "", 4},
          {ReviewRule::Character, "tbshtGijutsushokuimmeibo_Gyomu", "Shimei",
           QStringLiteral("高橋　一郎"), 1}}},
    };
    // Every complete entry is appended with no finding expected, so any finding on one of them
    // fails the test.
    for (const CompleteEntry& e : completeEntries())
        cases.append({e.name, e.edition, e.entry, {}});
    // Masters are loaded once per edition and picked by each case's edition.
    const QHash<Edition, ReviewMasters> masters = {
        {Edition::Velmar, ReviewMasters::load(systemdata("velmar") + "/mst")},
        {Edition::Quell, ReviewMasters::load(systemdata("quell") + "/mst")},
        {Edition::Darnow, ReviewMasters::load(systemdata("darnow") + "/mst")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entry = c.entry();
        // The bytes saved before and after the check must match, so reviewEntry reads the entry
        // without changing it.
        const QByteArray before = entry->SaveToBytes();
        const QList<ReviewFinding> found = reviewEntry(*entry, c.edition, masters.value(c.edition));
        EXPECT_EQ(entry->SaveToBytes(), before) << "the check changed the entry";
        // All findings as text, shown with every failed comparison.
        std::string all;
        for (const ReviewFinding& f : found)
            all += describe(f).toStdString() + "\n";
        EXPECT_EQ(found.size(), c.expected.size()) << all;
        // On a count mismatch the comparison item by item is skipped, since at(i) would run past
        // the end of the shorter list.
        if (found.size() != c.expected.size())
            continue;
        for (qsizetype i = 0; i < found.size(); ++i) {
            const ReviewFinding& f = found.at(i);
            const Expected& e = c.expected.at(i);
            EXPECT_EQ(f.rule, e.rule) << all;
            EXPECT_EQ(f.page, e.page) << all;
            EXPECT_EQ(f.field, e.field) << all;
            EXPECT_EQ(f.row, e.row) << all;
            EXPECT_EQ(f.replacement, e.replacement) << all;
            // Every finding must carry a message and a field caption, whatever else it holds.
            EXPECT_FALSE(f.message.isEmpty());
            EXPECT_FALSE(f.fieldCaption.isEmpty());
        }
    }
}

// A newcomer's entry with nothing but the trade name is sent back from every page an
// examiner reads: the applicant's, the company figures' (the application's date; Darnow
// asks for it on page 1), the desired types' (no type wished for) and, in construction,
// the examination's results. Every edition and category.
TEST(EntryReview, AnEntryWithOnlyATradeNameIsSentBackFromEveryPage)
{
    struct Case
    {
        Edition edition;
        const char* number;
        const char* category;
        QStringList pages; // in page order
    };
    // For two editions the applicant's and company pages come first; Darnow's expected pages start
    // with the applicant's page alone.
    const QStringList velmarQuell = {"tbshtHonten", "tbshtKaishajoho"};
    const QStringList darnow = {"tbshtHonten"};
    // Each edition with the category codes it is tried with; the desired types page expected last
    // follows from the category.
    const QList<Case> cases = {
        {Edition::Velmar, "990017", "0100000000",
         velmarQuell + QStringList{"tbshtKibogyoshu_Koji"}},
        {Edition::Velmar, "990017", "0200000000",
         velmarQuell + QStringList{"tbshtKibogyoshu_Gyomu"}},
        {Edition::Velmar, "990017", "0200000001",
         velmarQuell + QStringList{"tbshtKibogyoshu_Tatemono"}},
        {Edition::Velmar, "990017", "0300000000",
         velmarQuell + QStringList{"tbshtKibogyoshu_Buppin"}},
        {Edition::Quell, "990033", "0100000000", velmarQuell + QStringList{"tbshtKibogyoshu_Koji"}},
        {Edition::Quell, "990033", "0200000000",
         velmarQuell + QStringList{"tbshtKibogyoshu_Gyomu"}},
        {Edition::Quell, "990033", "0300000000",
         velmarQuell + QStringList{"tbshtKibogyoshu_Buppin"}},
        {Edition::Darnow, "990025", "0100000000", darnow + QStringList{"tbshtKibogyoshu_Koji"}},
        {Edition::Darnow, "990025", "0200000000", darnow + QStringList{"tbshtKibogyoshu_Gyomu"}},
        {Edition::Darnow, "990025", "0300000000", darnow + QStringList{"tbshtKibogyoshu_Buppin"}},
    };
    // Maps each edition to the folder name of its systemdata.
    const QHash<Edition, const char*> installation = {
        {Edition::Velmar, "velmar"}, {Edition::Quell, "quell"}, {Edition::Darnow, "darnow"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + c.category);
        // A bare entry, with the trade name written as its only typed value.
        const auto entry = emptyEntry(QLatin1String(c.number), QLatin1String(c.category));
        set(*entry, "/", "ShogoMeisho", "ヴェルマー建設");
        const QList<ReviewFinding> found =
            reviewEntry(*entry, c.edition,
                        ReviewMasters::load(systemdata(installation.value(c.edition)) + "/mst"));
        QStringList pages;
        bool wished = false;
        bool scores = false;
        for (const ReviewFinding& f : found) {
            // Pages are kept in the order of their first finding, which must match the expected
            // page order.
            if (!pages.contains(f.page))
                pages << f.page;
            // Every finding must carry its page's caption.
            EXPECT_FALSE(f.pageCaption.isEmpty()) << describe(f).toStdString();
            // Some finding on the wished types grid is required for every category.
            wished = wished || f.field.startsWith(QLatin1String("jvstrgrKibogyoshu_"));
            // A finding on key X2 shows the examination's scores were asked for; this must happen
            // for category 0100000000 only.
            scores = scores || f.key == QLatin1String("X2");
        }
        EXPECT_EQ(pages, c.pages) << pages.join(u' ').toStdString();
        EXPECT_TRUE(wished);
        EXPECT_EQ(scores, QLatin1String(c.category) == QLatin1String("0100000000"));
    }
}

// The goods handled are asked for only where the printed form shows them: Quell's goods
// form lists the wished kinds alone, so a wished kind without them is no finding there,
// while its unknown code still is.
TEST(EntryReview, QuellGoodsAskForNoGoodsHandled)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("quell_buppin.qx9"));
    // A filled entry of the goods category, written to a file and read back from it.
    writeQuellEntry(path, QuellEntryKind::Filled, QStringLiteral("0300000000"));
    const TXMLIniFile entry(path);
    const QString list = QStringLiteral("/ShinseiGyoshuJoho_Buppin/ShinseiGyoshuList_Buppin");
    int wishedWithout = 0;
    // Counts the rows wished for that have no goods handled; the test needs at least one, or it
    // would show nothing.
    for (const ListRow& row : listitems::read(entry, list))
        if (!row.value("ShinseiFlag").trimmed().isEmpty() &&
            row.value("ToriatsukaiHimmoku").trimmed().isEmpty())
            ++wishedWithout;
    ASSERT_GT(wishedWithout, 0) << "the entry has no wished kind without its goods";
    const QList<ReviewFinding> found = reviewEntry(
        entry, Edition::Quell, ReviewMasters::load(systemdata("quell") + QStringLiteral("/mst")));
    bool unknownCode = false;
    for (const ReviewFinding& f : found) {
        // Only findings on the goods types page are looked at.
        if (f.page != QLatin1String("tbshtKibogyoshu_Buppin"))
            continue;
        EXPECT_NE(f.key, "ToriatsukaiHimmoku") << describe(f).toStdString();
        // A Value finding on the value 134 shows the grid was checked at all, so the absence of
        // goods-handled findings means something.
        unknownCode = unknownCode || (f.rule == ReviewRule::Value && f.value == "134");
    }
    EXPECT_TRUE(unknownCode) << "the goods grid was not checked";
}

// A finding names its page as the edition's own wizard titles it, so the save page's
// report and the tool read alike: Darnow words its goods pages its own way.
TEST(EntryReview, PagesAreNamedAsTheEditionTitlesThem)
{
    // The complete goods entry with one share set to 150 must give exactly one finding.
    const auto entry = completeOf("Darnow goods").entry();
    setCell(*entry, "/ShinseiGyoshuJoho_Buppin/ShinseiGyoshuList_Buppin", 0, "EigyoHiritsu1",
            "150");
    const QList<ReviewFinding> darnow =
        reviewEntry(*entry, Edition::Darnow,
                    ReviewMasters::load(systemdata("darnow") + QStringLiteral("/mst")));
    ASSERT_EQ(darnow.size(), 1);
    EXPECT_EQ(darnow.first().page, "tbshtKibogyoshu_Buppin");
    EXPECT_EQ(darnow.first().pageCaption, QStringLiteral("入札参加希望品目（物品等）"));
    // reviewLine starts with the page caption followed by a tab.
    EXPECT_TRUE(
        reviewLine(darnow.first()).startsWith(QStringLiteral("入札参加希望品目（物品等）\t")));
}

// The texts the printed forms cannot show, as drawing the documents reports them, traced
// to the fields the user shortens.
TEST(EntryReview, PrintedTextsAreTracedToTheFieldsTheyHold)
{
    struct Case
    {
        const char* name;
        std::function<void(TXMLIniFile&)> change;
        // The texts that drawing reported as not fitting, each with its document and text; the
        // check traces them back to the fields that hold them.
        QList<PrintedText> printed;
        QList<Expected> expected;
        QString value = {}; // of the first finding, when it matters
    };
    const QString honten = QStringLiteral("tbshtHonten");
    const QString works = QStringLiteral("tbshtJisseki_Koji");
    const QString list = QStringLiteral("/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji");
    // A Length finding carries no replacement, and row stays -1 for fields outside grids.
    const auto length = [](const QString& page, const QString& field, int row = -1) {
        return Expected{ReviewRule::Length, page, field, QString(), row};
    };
    // Most cases leave the complete entry as it is and only vary the printed texts.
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
             // The long name is written into rows 0 and 3, and each of them is reported on its own
             // row.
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
    // Masters are loaded once and used for every case.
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
        // Asserted rather than expected, so a count mismatch stops the case before at(i) could run
        // off the shorter list.
        ASSERT_EQ(found.size(), c.expected.size()) << all;
        for (qsizetype i = 0; i < found.size(); ++i) {
            const ReviewFinding& f = found.at(i);
            const Expected& e = c.expected.at(i);
            EXPECT_EQ(f.rule, e.rule) << all;
            EXPECT_EQ(f.page, e.page) << all;
            EXPECT_EQ(f.field, e.field) << all;
            EXPECT_EQ(f.row, e.row) << all;
            // Every Length message names, in brackets, the document of the case's first printed
            // text.
            EXPECT_EQ(
                f.message,
                QStringLiteral("印刷すると枠に収まりません（%1）").arg(c.printed.first().document));
            EXPECT_FALSE(f.fieldCaption.isEmpty());
            EXPECT_FALSE(f.pageCaption.isEmpty());
            EXPECT_TRUE(f.replacement.isEmpty());
        }
        // The traced value is checked only where the case gives one: the first finding's value
        // must be the stored value itself.
        if (!c.value.isEmpty()) {
            EXPECT_EQ(found.value(0).value, c.value);
        }
    }
}

TEST(EntryReview, ToolPrintsTheSameFindingsAndExitCode)
{
    QTemporaryDir dir;
    // A byte-for-byte copy of the complete entry, expected to pass with exit 0 and nothing on
    // standard output.
    const QString clean = dir.filePath("clean.qx9");
    const QString faulty = dir.filePath("faulty.qx9");
    ASSERT_TRUE(QFile::copy(kComplete, clean));
    // The faulty file: four values changed in a parsed copy, which is then saved.
    auto entry = completeEntry();
    set(*entry, "/", "ShogoMeisho", "髙﨑建設");
    set(*entry, "/JikoshihonJoho", "Kei_Tsumitatekin", "abc");
    setCell(*entry, kWorks, 2, "Kemmei", "市道①号線改良工事");
    setCell(*entry, kWorks, 3, "Ukeoikingaku", "12,3OO");
    {
        QFile out(faulty);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(entry->SaveToBytes());
    }
    // Unclosed XML that cannot be parsed.
    const QString broken = dir.filePath("broken.qx9");
    {
        QFile out(broken);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("<root><unclosed>");
    }
    // The library's own findings on the same entry, so the tool's output is checked against
    // reviewEntry and not against a fixed text.
    const QList<ReviewFinding> expected =
        reviewEntry(*entry, Edition::Velmar, ReviewMasters::load(systemdata("velmar") + "/mst"));
    // Four changes give exactly four findings.
    ASSERT_EQ(expected.size(), 4);
    QString expectedText;
    // One reviewLine per finding, each ended by a newline, is exactly what the tool must print.
    for (const ReviewFinding& f : expected)
        expectedText += reviewLine(f) + "\n";

    struct Case
    {
        QString file;
        int exitCode;
        QString out;
    };
    // Exit codes: 0 with no findings, 1 with findings, 2 for a file that cannot be parsed and for
    // one that does not exist; only the faulty file prints anything.
    const QList<Case> cases = {
        {clean, 0, QString()},
        {faulty, 1, expectedText},
        {broken, 2, QString()},
        {dir.filePath("missing.qx9"), 2, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QProcess tool;
        // The tool is given the systemdata folder, not its mst subfolder.
        tool.start(kvtest::toolPath(), {"review", c.file, "--systemdata", systemdata("velmar")});
        // Waits up to 30 seconds before failing.
        ASSERT_TRUE(tool.waitForFinished(30000));
        EXPECT_EQ(tool.exitCode(), c.exitCode) << tool.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()), c.out);
    }
    // A finding prints as tab-separated columns; this one holds the field caption, the message
    // with the bad characters, the value, and the replacement after an arrow.
    EXPECT_TRUE(
        expectedText.contains(QStringLiteral("商号又は名称\t使用できない文字があります: 髙﨑"
                                             "\t髙﨑建設\t→ 高崎建設")))
        << expectedText.toStdString();
    // A grid cell is named by its column's heading and its row as the page numbers it.
    EXPECT_TRUE(expectedText.contains(
        QStringLiteral("実績（建設工事）\t件名 3行目\t使用できない文字があります: ①"
                       "\t市道①号線改良工事\t→ 市道１号線改良工事\n")))
        << expectedText.toStdString();
    // Row 3 as set through setCell prints as 4行目, since rows are shown counting from 1; this
    // finding has no replacement, so its line ends after the value.
    EXPECT_TRUE(expectedText.contains(QStringLiteral(
        "実績（建設工事）\t請負代金の額（千円） 4行目\t数値ではありません\t12,3OO\n")))
        << expectedText.toStdString();
}

// The tool draws the documents of the file's print page itself: a name too long for the
// forms is a finding there too.
TEST(EntryReview, ToolReportsAValueTooLongForTheForms)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("long.qx9");
    // A trade name far longer than the forms can hold.
    const QString name = QStringLiteral("ヴェルマー総合建設工業技術開発研究所北部東部西部南部中央"
                                        "統括事業本部及び土木建築設備環境保全維持管理部門第一第二"
                                        "第三第四第五営業所及び出張所連合共同企業体");
    // The complete entry with only the trade name changed, saved as the file the tool reads.
    auto entry = completeEntry();
    set(*entry, "/", "ShogoMeisho", name);
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(entry->SaveToBytes());
    }
    QProcess tool;
    tool.start(kvtest::toolPath(), {"review", file, "--systemdata", systemdata("velmar")});
    ASSERT_TRUE(tool.waitForFinished(30000));
    // Exit 1 is the code for an entry with findings.
    EXPECT_EQ(tool.exitCode(), 1) << tool.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Exactly one finding: the long name breaks no other rule.
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    const QStringList columns = lines.first().split(u'\t');
    // A Length finding prints four columns, with no replacement column.
    ASSERT_EQ(columns.size(), 4) << lines.first().toStdString();
    EXPECT_EQ(columns.at(0), "申請者（本店等）");
    EXPECT_EQ(columns.at(1), "商号又は名称");
    EXPECT_TRUE(columns.at(2).startsWith("印刷すると枠に収まりません（"))
        << columns.at(2).toStdString();
    // The value column holds the whole name as stored.
    EXPECT_EQ(columns.at(3), name);
}
