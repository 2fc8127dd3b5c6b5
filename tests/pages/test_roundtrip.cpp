// Every stored field of the three common pages, filled with its own value, written,
// and read back into a fresh window: the file holds each key as the page's rules say,
// and the reloaded pages show exactly what was entered.
#include "PageValues.h"
#include "PagesFixture.h"

#include "pagerows/WizardTypes.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <QSet>

namespace {

// Short aliases for the edition masks so each key row below fits on one line. They are combined
// with | in the tables and tested with & in expectedSet.
constexpr EditionMask V = kVelmar, Q = kQuell, D = kDarnow, All = kAllEditions;

// One key a page must write: the node path, the key name under it, and the editions in which the
// key exists.
struct ExpectedKey
{
    const char* node;
    const char* key;
    // expectedSet keeps the key for edition e only when editions & maskOf(e) is nonzero, so a row
    // marked All is expected in every edition.
    EditionMask editions;
};

// The keys each page owns, as the file layout lists them.
const QList<ExpectedKey>& applicantKeys()
{
    // Function-local static, so the list is built once and the returned reference stays valid for
    // every test. ShinseishosakuseiDate is D here while companyKeys lists it for V | Q, so in each
    // edition exactly one of the two pages owns it.
    static const QList<ExpectedKey> keys = {
        {"/", "ShinseishosakuseiDate", D},
        {"/", "ShinkikeizokuFlag", All},
        {"/", "TeikiZuijiFlag", Q | D},
        {"/", "KojinHojinKubun", All},
        {"/", "HojinBango", D},
        {"/", "HojinKubun", All},
        {"/", "HojinZengoKubun", All},
        {"/", "ShogoMeisho", All},
        {"/", "ShogoMeishoKana", All},
        {"/", "Eigyosho", All},
        {"/", "EigyoshoKana", All},
        {"/", "Daihyosha", All},
        {"/", "DaihyoshaKana", All},
        {"/", "DaihyoshaYakushoku", All},
        {"/", "DaihyoshaYakushokuKana", All},
        {"/", "Yubimbango", All},
        {"/", "Todofuken", All},
        {"/", "Shikuchoson", All},
        {"/", "Choiki", All},
        {"/", "ShozaichiKana", All},
        {"/", "TEL", All},
        {"/", "FAX", All},
        {"/", "Email", All},
    };
    return keys;
}

const QList<ExpectedKey>& delegateKeys()
{
    // Every delegate key sits at the root node and exists in every edition, including
    // DairininFlag, which the delegate page's radio buttons write.
    static const QList<ExpectedKey> keys = {
        {"/", "DairininFlag", All},
        {"/", "Inin_Eigyosho", All},
        {"/", "Inin_EigyoshoKana", All},
        {"/", "Inin_Daihyosha", All},
        {"/", "Inin_DaihyoshaKana", All},
        {"/", "Inin_DaihyoshaYakushoku", All},
        {"/", "Inin_DaihyoshaYakushokuKana", All},
        {"/", "Inin_Yubimbango", All},
        {"/", "Inin_Todofuken", All},
        {"/", "Inin_Shikuchoson", All},
        {"/", "Inin_Choiki", All},
        {"/", "Inin_ShozaichiFurigana", All},
        {"/", "Inin_TEL", All},
        {"/", "Inin_FAX", All},
        {"/", "Inin_Email", All},
    };
    return keys;
}

// Returned by value, unlike the two tables above, because the 25 breakdown keys are generated and
// appended. The entries only hold pointers into the static breakdown arrays, which outlive every
// copy of the list.
QList<ExpectedKey> companyKeys()
{
    // KanseikojidakaNenheikinGokei is the only key under /KeishinJoho, and only V has it.
    QList<ExpectedKey> keys = {
        {"/KeishinJoho", "KanseikojidakaNenheikinGokei", V},
        {"/", "Soshihon", All},
        {"/", "Koteishisan", All},
    };
    // The names are joined column-major: all five rows of Chokuzenkessanji first
    // (Chokuzenkessanji_Shihonkin … Chokuzenkessanji_Kei), then Joyokessonkin_Shihonkin, and so on
    // up to Gokei_Kei. That makes 5 × 5 = 25 keys, the order
    // BreakdownAndStaffKeysAreWrittenColumnByColumn expects in the file.
    static const char* const columns[] = {"Chokuzenkessanji", "Joyokessonkin", "Kei", "Zogengaku",
                                          "Gokei"};
    static const char* const rows[] = {"Shihonkin", "Shihonkin_Gaishi", "Tsumitatekin",
                                       "Kurikoshikin", "Kei"};
    // Static because ExpectedKey keeps the raw constData() pointer. A local array would leave
    // those pointers dangling once companyKeys returned, and the isEmpty check builds it only on
    // the first call.
    static QList<QByteArray> breakdown;
    if (breakdown.isEmpty())
        for (const char* c : columns)
            for (const char* r : rows)
                breakdown.append(QByteArray(c) + "_" + r);
    for (const QByteArray& k : breakdown)
        keys.append({"/JikoshihonJoho", k.constData(), All});
    // The staff node differs by edition: V and Q add Shokuinsu2 and YakuinSu, while D adds the
    // Uchiwake and _2 keys. Shokuinsu1, Shokuinsu3, Shokuinsu4 and GokeiSu exist in all editions.
    keys += QList<ExpectedKey>{
        {"/", "ZeibikimaetTokirieki", All},
        {"/", "KeijoRieki", All},
        {"/", "RyudoShisan", All},
        {"/", "RyudoFusai", All},
        {"/", "JikoshihonHiritsu", All},
        {"/", "JikoshihonKoteihiritsu", All},
        {"/", "RyudoHiritsu", All},
        {"/", "SoshihonKeijoriekiritsu", All},
        {"/", "SoshihonJunriekiritsu", All},
        {"/", "Eigyonensu", All},
        {"/", "KyugyoKikanKaishiDate", All},
        {"/", "KyugyoKikanShuryoDate", All},
        {"/", "GenSoshikiHenkoDate", All},
        {"/", "SogyoDate", All},
        {"/YakuinJugyoinsuJoho", "Shokuinsu1", All},
        {"/YakuinJugyoinsuJoho", "Shokuinsu2", V | Q},
        {"/YakuinJugyoinsuJoho", "Shokuinsu3", All},
        {"/YakuinJugyoinsuJoho", "Shokuinsu4", All},
        {"/YakuinJugyoinsuJoho", "GokeiSu", All},
        {"/YakuinJugyoinsuJoho", "YakuinSu", V | Q},
        {"/YakuinJugyoinsuJoho", "Shokuinsu1Uchiwake1", D},
        {"/YakuinJugyoinsuJoho", "Shokuinsu1Uchiwake2", D},
        {"/YakuinJugyoinsuJoho", "Shokuinsu1Uchiwake3", D},
        {"/YakuinJugyoinsuJoho", "Shokuinsu3_2", D},
        {"/YakuinJugyoinsuJoho", "Shokuinsu1_2", D},
        {"/YakuinJugyoinsuJoho", "Shokuinsu1_2Uchiwake1", D},
        {"/YakuinJugyoinsuJoho", "Shokuinsu1_2Uchiwake2", D},
        {"/YakuinJugyoinsuJoho", "Shokuinsu1_2Uchiwake3", D},
        {"/YakuinJugyoinsuJoho", "Shokuinsu4_2", D},
        {"/YakuinJugyoinsuJoho", "GokeiSu_2", D},
        {"/", "GaikokusekiFlag", All},
        {"/", "GaishiKokumei1", All},
        {"/", "GaishiHiritsu1", All},
        {"/", "GaishiKokumei2", All},
        {"/", "GaishiHiritsu2", All},
        {"/", "ISOType1", All},
        {"/", "ISOType2", All},
        {"/", "ISONo1", All},
        {"/", "ISONo2", All},
        {"/", "ISOHani1", All},
        {"/", "ISOHani2", All},
        {"/", "ISONengappi1", All},
        {"/", "ISONengappi2", All},
        {"/", "ISOYukokigen1", All},
        {"/", "ISOYukokigen2", All},
        {"/", "TekikakukumiaiNo", V | Q},
        {"/", "TekikakukumiaiDate", V | Q},
        {"/", "ShinseishosakuseiDate", V | Q},
        {"/", "ISMSPMarkFlag", D},
        {"/", "SonotaShikaku1", D},
        {"/", "SonotaShikaku2", D},
        {"/", "SonotaShikaku3", D},
        {"/", "ShinseitantoShozoku", All},
        {"/", "Shinseitantosha", All},
        {"/", "ShinseitantoshaKana", All},
        {"/", "ShinseitantoTEL", All},
        {"/", "ShinseitantoTELNaisen", All},
        {"/", "ShinseitantoFAX", All},
        {"/", "ShinseitantoEmail", All},
    };
    return keys;
}

// Each kept key becomes "node|key", the same form boundSet produces, so the two sets compare
// directly. For example, under Darnow the row {"/", "ShinseishosakuseiDate", D} gives
// "/|ShinseishosakuseiDate", while under Velmar it is dropped.
QSet<QString> expectedSet(const QList<ExpectedKey>& keys, Edition e)
{
    QSet<QString> set;
    for (const ExpectedKey& k : keys)
        if (k.editions & maskOf(e))
            set.insert(QString(k.node) + "|" + k.key);
    return set;
}

// Reads the page's actual bindings in the same "node|key" form. Since it is a set, two fields
// writing the same key count once, and fields that are not stored never appear.
QSet<QString> boundSet(const DescribedPage* page)
{
    QSet<QString> set;
    for (const BuiltField& f : page->binder().storedFields())
        set.insert(f.spec.node + "|" + f.spec.key);
    return set;
}

// Parameterised over pagesEditions(), so each test below runs once per edition under the name
// editionName gives it.
class RoundTrip : public PagesFixture, public ::testing::WithParamInterface<PagesEdition>
{
};

// Set equality fails both on a key the page forgot and on a key it writes but the table does not
// list.
TEST_P(RoundTrip, PagesStoreExactlyTheirKeys)
{
    install(GetParam());
    openWindow();
    const Edition e = GetParam().edition;
    EXPECT_EQ(boundSet(honten()), expectedSet(applicantKeys(), e));
    EXPECT_EQ(boundSet(shiten()), expectedSet(delegateKeys(), e));
    EXPECT_EQ(boundSet(kaishajoho()), expectedSet(companyKeys(), e));
}

TEST_P(RoundTrip, EveryFieldSurvivesWriteAndReload)
{
    install(GetParam());
    openWindow();
    startEntry(kGyoshuKoji);

    // One record per stored field. The page's objectName and the field name are kept instead of
    // pointers because the reopened window has new page objects. stored is the value fillDistinct
    // says the file must hold, and shown is the visible text.
    struct Filled
    {
        QString page, name, node, key, stored, shown;
    };
    QList<Filled> filled;
    // Numbers every field across all three pages, so no two fields get the same value. A field
    // saved or loaded under another's key would then show a wrong value instead of passing by
    // accident.
    int n = 0;
    for (DescribedPage* page : QList<DescribedPage*>{honten(), shiten(), kaishajoho()}) {
        for (const BuiltField& f : page->binder().storedFields()) {
            const QString stored = fillDistinct(f, ++n);
            filled.append(
                {page->objectName(), f.spec.name, f.spec.node, f.spec.key, stored, QString()});
        }
        // Shown texts once every field is in (copies follow their sources).
        for (Filled& x : filled)
            if (x.page == page->objectName())
                x.shown = shownText(*page->form().field(x.name));
    }
    // Each key in the written file must equal what fillDistinct returned for its field; the field
    // name in the message tells which one failed.
    saveAll();
    for (const Filled& x : filled) {
        EXPECT_EQ(stored(x.node, x.key), x.stored) << x.name.toStdString();
    }

    // A fresh window, so everything below comes only from the file and not from the values still
    // held by the first window's widgets.
    reopenWindow();
    loadAll();
    for (DescribedPage* page : QList<DescribedPage*>{honten(), shiten(), kaishajoho()}) {
        for (const Filled& x : filled) {
            if (x.page != page->objectName())
                continue;
            // The field may be missing in the new window; ASSERT stops here rather than
            // dereference null.
            const BuiltField* f = page->form().field(x.name);
            ASSERT_NE(f, nullptr) << x.name.toStdString();
            EXPECT_EQ(shownText(*f), x.shown) << x.name.toStdString();
            // Checks the binder's stored form as well as the shown text, so a load that displays
            // correctly but would write a different value back also fails.
            EXPECT_EQ(page->binder().storedValue(*f), x.stored) << x.name.toStdString();
        }
    }

    // Saving the reloaded pages changes nothing.
    const QByteArray before = [&] {
        // Snapshot of the file as the first save left it, taken before the reloaded pages save
        // again.
        QFile f(tmp());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    saveAll();
    QFile after(tmp());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Compared byte for byte, so a changed key order or a reformatted value fails as surely as a
    // changed value.
    EXPECT_EQ(after.readAll(), before);
}

TEST_P(RoundTrip, AmountsAreStoredWithoutSeparatorsAndShownWithThem)
{
    install(GetParam());
    openWindow();
    startEntry(kGyoshuGyomu);
    showPage(kaishajoho());
    auto* soshihon = kaishajoho()->field<QLineEdit>("plKEdtSoshihon1");
    // Focus and select-all make the typed text replace whatever the field held. Focus then moves
    // to Koteishisan, so the checks see the field after editing has ended.
    soshihon->setFocus();
    soshihon->selectAll();
    QTest::keyClicks(soshihon, "1,234,567");
    kaishajoho()->field<QLineEdit>("plKEdtKoteishisan1")->setFocus();
    EXPECT_EQ(soshihon->text(), "1,234,567");
    saveAll();
    // The separators are dropped on save: "1,234,567" is written as "1234567" and shown with
    // commas again after loading.
    EXPECT_EQ(stored("/", "Soshihon"), "1234567");

    reopenWindow();
    loadAll();
    // One key fills the figure and every copy of it.
    for (const char* name :
         {"plKEdtSoshihon1", "plKEdtSoshihon2", "plKEdtSoshihon3", "plKEdtSoshihon4"})
        EXPECT_EQ(kaishajoho()->field<QLineEdit>(name)->text(), "1,234,567") << name;
}

// Nothing is filled in; only the order of the default keys as they appear under each node is
// checked.
TEST_P(RoundTrip, BreakdownAndStaffKeysAreWrittenColumnByColumn)
{
    install(GetParam());
    openWindow();
    startEntry(kGyoshuKoji);
    saveAll();
    const QStringList equity = keysOf("/JikoshihonJoho");
    // 25 = 5 columns × 5 rows, as generated in companyKeys.
    ASSERT_EQ(equity.size(), 25);
    // The first six keys prove column-major order: all five rows of Chokuzenkessanji come before
    // Joyokessonkin_Shihonkin.
    EXPECT_EQ(equity.mid(0, 6),
              (QStringList{"Chokuzenkessanji_Shihonkin", "Chokuzenkessanji_Shihonkin_Gaishi",
                           "Chokuzenkessanji_Tsumitatekin", "Chokuzenkessanji_Kurikoshikin",
                           "Chokuzenkessanji_Kei", "Joyokessonkin_Shihonkin"}));
    EXPECT_EQ(equity.last(), "Gokei_Kei");
    const QStringList staff = keysOf("/YakuinJugyoinsuJoho");
    // Darnow writes Shokuinsu3 first, unlike the companyKeys listing, so this comparison checks
    // the written order and not just the set.
    if (GetParam().edition == Edition::Darnow) {
        EXPECT_EQ(staff, (QStringList{"Shokuinsu3", "Shokuinsu1", "Shokuinsu1Uchiwake1",
                                      "Shokuinsu1Uchiwake2", "Shokuinsu1Uchiwake3", "Shokuinsu4",
                                      "GokeiSu", "Shokuinsu3_2", "Shokuinsu1_2",
                                      "Shokuinsu1_2Uchiwake1", "Shokuinsu1_2Uchiwake2",
                                      "Shokuinsu1_2Uchiwake3", "Shokuinsu4_2", "GokeiSu_2"}));
    } else
        EXPECT_EQ(staff, (QStringList{"Shokuinsu1", "Shokuinsu2", "Shokuinsu3", "Shokuinsu4",
                                      "GokeiSu", "YakuinSu"}));
}

INSTANTIATE_TEST_SUITE_P(Editions, RoundTrip, ::testing::ValuesIn(pagesEditions()), editionName);

} // namespace
