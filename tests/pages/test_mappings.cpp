// The mapping rules at their edges: overwritten combo texts, names the master list does
// not know, stored codes outside the mappings, empty values.
#include "PagesFixture.h"

#include "pagerows/WizardTypes.h"
#include "widgets/DateEdit.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

namespace {

class Mappings : public PagesFixture, public ::testing::WithParamInterface<PagesEdition>
{
protected:
    void SetUp() override
    {
        install(GetParam());
        openWindow();
        startEntry(kGyoshuKoji);
    }
    // The edition's mask is ANDed with the case's editions; a non-zero result means the edition
    // has the field.
    bool has(EditionMask m) const { return (m & maskOf(GetParam().edition)) != 0; }
    // The combos looked up here all sit on the applicant page.
    QComboBox* combo(const QString& name) const { return honten()->field<QComboBox>(name); }
};

TEST_P(Mappings, AnyTextButTheFirstItemSavesTheSecondCode)
{
    struct Case
    {
        const char* combo;
        const char* key;
        const char* typed;
        const char* code;
        EditionMask editions;
    };
    // Only the exact text of the first item saves "1". Any other text saves "2": the same word
    // with a trailing space, the word in kana, or an empty text.
    const Case cases[] = {
        {"cmbShinkiKeizokuKubun", "ShinkikeizokuFlag", "新規 ", "2", kAllEditions},
        {"cmbShinkiKeizokuKubun", "ShinkikeizokuFlag", "しんき", "2", kAllEditions},
        {"cmbShinkiKeizokuKubun", "ShinkikeizokuFlag", "新規", "1", kAllEditions},
        {"cmbHoujinKojinKubun", "KojinHojinKubun", "", "2", kAllEditions},
        {"cmbHoujinKojinKubun", "KojinHojinKubun", "法人", "1", kAllEditions},
        {"cmbTeikiZuijiKubun", "TeikiZuijiFlag", "臨時", "2", kQuell | kDarnow},
        {"cmbTeikiZuijiKubun", "TeikiZuijiFlag", "定期", "1", kQuell | kDarnow},
    };
    for (const Case& c : cases) {
        // Combos that the edition lacks are skipped.
        if (!has(c.editions))
            continue;
        // setEditText changes only the editable text, so the saved code must come from the text,
        // not from the selected index.
        combo(c.combo)->setEditText(c.typed);
        saveAll();
        EXPECT_EQ(stored("/", c.key), c.code) << c.combo << " '" << c.typed << "'";
    }
}

TEST_P(Mappings, OnlyALegalFormOfTheMasterListIsSaved)
{
    QComboBox* legal = combo("cmbHoujinKubun1");
    // More than three items show that the master list was loaded.
    ASSERT_GT(legal->count(), 3);
    EXPECT_EQ(legal->itemText(0), "株式会社");

    legal->setEditText("株式会社");
    saveAll();
    EXPECT_EQ(stored("/", "HojinKubun"), "株式会社");

    // One character off: not a name of the list.
    legal->setEditText("株式会杜");
    saveAll();
    // The misspelt name is saved as empty, and reloading shows an empty combo.
    EXPECT_EQ(stored("/", "HojinKubun"), "");
    loadAll();
    EXPECT_EQ(combo("cmbHoujinKubun1")->currentText(), "");

    // A stored name the list does not know reads as empty too.
    plant({{"/", "HojinKubun", "株式会社（旧）"}});
    loadAll();
    EXPECT_EQ(combo("cmbHoujinKubun1")->currentText(), "");
}

TEST_P(Mappings, TheTypedPrefectureIsStoredAsTyped)
{
    // Prefectures are stored exactly as typed, even though the legal form is checked against its
    // list.
    combo("cmbTodofuken")->setEditText("どこか県");
    shiten()->field<QComboBox>("cmbInin_Todofuken")->setEditText("Ostrel");
    saveAll();
    EXPECT_EQ(stored("/", "Todofuken"), "どこか県");
    EXPECT_EQ(stored("/", "Inin_Todofuken"), "Ostrel");
}

TEST_P(Mappings, StoredCodesOutsideTheMappingsShowTheFirstChoice)
{
    struct Case
    {
        const char* node;
        const char* key;
        const char* planted;
        const char* rewritten;
        EditionMask editions;
    };
    // Each key gets a value outside its mapping. After loading and saving, combo keys fall back to
    // "1" and radio keys to "0": HojinZengoKubun leaves both buttons unchecked yet saves "0".
    const Case cases[] = {
        {"/", "ShinkikeizokuFlag", "9", "1", kAllEditions},
        {"/", "KojinHojinKubun", "", "1", kAllEditions},
        {"/", "TeikiZuijiFlag", "3", "1", kQuell | kDarnow},
        {"/", "HojinZengoKubun", "5", "0", kAllEditions},
        {"/", "DairininFlag", "2", "0", kAllEditions},
        {"/", "GaikokusekiFlag", "x", "0", kAllEditions},
        {"/", "ISMSPMarkFlag", "yes", "0", kDarnow},
    };
    // Only keys the edition has are planted, so Darnow's ISMS key is absent from the other
    // editions' files.
    QList<std::tuple<QString, QString, QString>> planted;
    for (const Case& c : cases)
        if (has(c.editions))
            planted.append({c.node, c.key, c.planted});
    plant(planted);
    loadAll();

    EXPECT_EQ(combo("cmbShinkiKeizokuKubun")->currentText(), "新規");
    EXPECT_EQ(combo("cmbHoujinKojinKubun")->currentText(), "法人");
    if (has(kQuell | kDarnow)) {
        EXPECT_EQ(combo("cmbTeikiZuijiKubun")->currentText(), "定期");
    }
    EXPECT_FALSE(honten()->field<QRadioButton>("rdbtnHojinZengoKubun1")->isChecked());
    EXPECT_FALSE(honten()->field<QRadioButton>("rdbtnHojinZengoKubun2")->isChecked());
    EXPECT_TRUE(shiten()->field<QRadioButton>("rdbtnDairininFlag1")->isChecked());
    EXPECT_TRUE(kaishajoho()->field<QRadioButton>("rdbtnGaikokusekiFlag1")->isChecked());
    if (has(kDarnow)) {
        EXPECT_TRUE(kaishajoho()->field<QRadioButton>("rdbtnISMSPMarkFlag1")->isChecked());
    }

    saveAll();
    for (const Case& c : cases)
        if (has(c.editions)) {
            EXPECT_EQ(stored(c.node, c.key), c.rewritten) << c.key;
        }
}

TEST_P(Mappings, AFileWithoutThePagesKeysLoadsAsANewEntry)
{
    // Check the other way round first: a loaded file with values is emptied again.
    combo("cmbShinkiKeizokuKubun")->setCurrentIndex(1);
    honten()->field<QRadioButton>("rdbtnHojinZengoKubun2")->setChecked(true);
    honten()->field<QLineEdit>("plKEdtShogoMeisho1")->setText("さんぷる");
    shiten()->field<QRadioButton>("rdbtnDairininFlag2")->setChecked(true);
    startEntry(kGyoshuKoji);

    EXPECT_EQ(combo("cmbShinkiKeizokuKubun")->currentText(), "新規");
    EXPECT_EQ(combo("cmbHoujinKojinKubun")->currentText(), "法人");
    EXPECT_EQ(combo("cmbHoujinKubun1")->currentText(), "");
    if (has(kQuell | kDarnow)) {
        EXPECT_EQ(combo("cmbTeikiZuijiKubun")->currentText(), "定期");
    }
    EXPECT_FALSE(honten()->field<QRadioButton>("rdbtnHojinZengoKubun1")->isChecked());
    EXPECT_FALSE(honten()->field<QRadioButton>("rdbtnHojinZengoKubun2")->isChecked());
    EXPECT_EQ(honten()->field<QLineEdit>("plKEdtShogoMeisho1")->text(), "");
    EXPECT_TRUE(shiten()->field<QRadioButton>("rdbtnDairininFlag1")->isChecked());
    // The data module's delegate flag is reset along with the radio buttons.
    EXPECT_EQ(m_dm->FDairininFlag, 0);
}

TEST_P(Mappings, EmptyPostalCodesAndDatesAreStoredAsTheirEmptyForms)
{
    saveAll();
    // An empty postal code is stored as seven spaces, while empty dates are stored as empty
    // strings.
    EXPECT_EQ(stored("/", "Yubimbango"), "       ");
    EXPECT_EQ(stored("/", "Inin_Yubimbango"), "       ");
    EXPECT_EQ(stored("/", "ShinseishosakuseiDate"), "");
    EXPECT_EQ(stored("/", "ISONengappi1"), "");
    EXPECT_EQ(stored("/", "SogyoDate"), "");
}

TEST_P(Mappings, TheNoDateValuesReadAsAnEmptyDate)
{
    // Two no-date values sit next to a date with a one-digit day and a date with a very early
    // year.
    plant({{"/", "ISONengappi1", "1899/12/30"},
           {"/", "ISOYukokigen1", "1899/12/31"},
           {"/", "ISONengappi2", "2004/12/1"},
           {"/", "SogyoDate", "0794/10/22"}});
    loadAll();
    EXPECT_EQ(kaishajoho()->field<DateEdit>("jvdbdpedtISONengappi1")->storedText(), "");
    EXPECT_EQ(kaishajoho()->field<DateEdit>("jvdbdpedtISOYukokigen1")->storedText(), "");
    saveAll();
    EXPECT_EQ(stored("/", "ISONengappi1"), "");
    EXPECT_EQ(stored("/", "ISOYukokigen1"), "");
    // The one-digit day is written back padded: "2004/12/1" becomes "2004/12/01".
    EXPECT_EQ(stored("/", "ISONengappi2"), "2004/12/01");
    // An early year is not a no-date value and is kept as it is.
    EXPECT_EQ(stored("/", "SogyoDate"), "0794/10/22");
}

TEST_P(Mappings, WithoutAMasterFileTheCombosAreEmptyButTyping)
{
    // ASSERT stops the test if the master file could not be removed.
    ASSERT_TRUE(QFile::remove(m_dm->MasterfilePath()));
    loadAll();
    EXPECT_EQ(combo("cmbHoujinKubun1")->count(), 0);
    EXPECT_EQ(combo("cmbTodofuken")->count(), 0);
    EXPECT_EQ(shiten()->field<QComboBox>("cmbInin_Todofuken")->count(), 0);
    combo("cmbHoujinKubun1")->setEditText("株式会社");
    combo("cmbTodofuken")->setEditText("Ostrel県");
    saveAll();
    // The legal form is saved only when the list contains it, so with an empty list it is saved as
    // empty; the typed prefecture is kept.
    EXPECT_EQ(stored("/", "HojinKubun"), "");
    EXPECT_EQ(stored("/", "Todofuken"), "Ostrel県");
    EXPECT_FALSE(QFile::exists(m_dm->MasterfilePath())) << "a lookup must not create the file";
}

INSTANTIATE_TEST_SUITE_P(Editions, Mappings, ::testing::ValuesIn(pagesEditions()), editionName);

} // namespace
