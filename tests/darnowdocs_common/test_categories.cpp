// The texts that depend on the category alone: headers, titles, the average caption, the
// acceptance notice's form and the folder label's word, for construction, consultants and
// goods files and for a code outside them. They print with or without the master list.
#include "DarnowDocTest.h"

#include <QFile>

namespace {

class DarnowCategories : public DarnowDocTest
{
protected:
    // Draws a document and says whether each text was drawn.
    void expectTexts(void (TDoc_Darnow_marsk::*routine)(), const QStringList& texts,
                     const char* what)
    {
        (m_printer.*routine)();
        for (const QString& t : texts)
            EXPECT_TRUE(m_canvas.find(t)) << what << ": " << t.toStdString() << "\n"
                                          << textsOn(1).toStdString();
    }
};

struct CategoryCase
{
    const char* gyoshuType;
    DarnowEntryKind entry;
    QStringList attorney; // header, title
    QString seal;
    QStringList application; // page 1 header and title, page 2 header and average
    QStringList notice;      // header, category, folder row
    QString label;
};

const CategoryCase kCases[] = {
    {"0100000000",
     DarnowEntryKind::Koji,
     {"様式第２号（建）", "委　　　任　　　状　（建設工事）"},
     "様式第５号（建）",
     {"様式第１号（建）", "競争入札参加資格審査申請書（建設工事）", "様式第１号の２（建）",
      "平均完成高"},
     {"様式第８号（建）", "建設工事", "★フォルダ綴（緑色）"},
     "建設"},
    {"0200000000",
     DarnowEntryKind::Gyomu,
     {"様式第２号（測）", "委　　　任　　　状　（測量等）"},
     "様式第５号（測）",
     {"様式第１号（測）", "競争入札参加資格審査申請書（測量等）", "様式第１号の２（測）",
      "平均完成高"},
     {"様式第７号（測）", "測量等", "★フォルダ綴（青色）"},
     "測量"},
    {"0300000000",
     DarnowEntryKind::Buppin,
     {"様式第２号（物）", "委　　　任　　　状　（物品等）"},
     "様式第５号（物）",
     {"様式第１号（物）", "競争入札参加資格審査申請書（物品等）", "様式第１号の２（物）",
      "平均売上高"},
     {"様式第７号（物）", "物品等", "★フォルダ綴（桃色）"},
     "物品"},
    // A code of no Darnow category: the application forms take it as construction, the
    // notice and the label as goods.
    {"9900000000",
     DarnowEntryKind::Koji,
     {"様式第２号（建）", "委　　　任　　　状　（建設工事）"},
     "様式第５号（建）",
     {"様式第１号（建）", "競争入札参加資格審査申請書（建設工事）", "様式第１号の２（建）",
      "平均完成高"},
     {"様式第７号（物）", "物品等", "★フォルダ綴（桃色）"},
     "物品"},
};

} // namespace

TEST_F(DarnowCategories, TextsOfEachCategoryWithAndWithoutTheMasterList)
{
    for (const bool master : {true, false}) {
        for (const CategoryCase& c : kCases) {
            SCOPED_TRACE(std::string(c.gyoshuType) + (master ? "" : " without master"));
            useEntry(c.entry, {{"GyoshuType", QString::fromLatin1(c.gyoshuType)}});
            if (!master)
                QFile::remove(m_install.dm().MasterfilePath());
            expectTexts(&TDoc_Darnow_marsk::C0200_Ininjo, c.attorney, "attorney");
            expectTexts(&TDoc_Darnow_marsk::C0300_Shiyoinkantodoke, {c.seal}, "seal");
            m_printer.B0400_Shinseisho();
            for (const QString& t : c.application)
                EXPECT_TRUE(m_canvas.find(t)) << t.toStdString();
            // The declaration prints in full; without the master its period is a gap.
            const QString declaration = textsIn(1, 290, 1260, 750, 1000).join(QString());
            EXPECT_TRUE(declaration.contains(
                "において、Darnow町で行われる競争入札に参加したいので、関係書類を添えて資格審"
                "査を申請します。"))
                << declaration.toStdString();
            EXPECT_TRUE(declaration.endsWith("事実と相違ないことを誓約します。"))
                << declaration.toStdString();
            EXPECT_EQ(declaration.startsWith("　令和9・10年度において"), master)
                << declaration.toStdString();
            expectTexts(&TDoc_Darnow_marsk::C1100_UketsukeTsuchihyo, c.notice, "notice");
            expectTexts(&TDoc_Darnow_marsk::C1200_Sebyoshi, {c.label}, "label");
            EXPECT_EQ(boxOf(c.label), QList<int>({420, 460, 235, 305}));
        }
    }
}

TEST_F(DarnowCategories, WithoutAWorkingCopyTheWizardsCategoryDecides)
{
    const struct
    {
        const char* code;
        const char* notice;
        const char* label;
        const char* attorney;
    } cases[] = {{"0100000000", "建設工事", "建設", "委　　　任　　　状　（建設工事）"},
                 {"0200000000", "測量等", "測量", "委　　　任　　　状　（測量等）"},
                 {"0300000000", "物品等", "物品", "委　　　任　　　状　（物品等）"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        m_install.dm().FGyoshuType = QString::fromLatin1(c.code);
        m_printer.C1200_Sebyoshi();
        EXPECT_TRUE(m_canvas.find(c.label));
        EXPECT_TRUE(ops("StringListOut").isEmpty()) << "no data without a working copy";
        m_printer.C1100_UketsukeTsuchihyo();
        EXPECT_EQ(m_canvas.withText(c.notice).size(), 2u);
        EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>{poLandscape});
        m_printer.C0200_Ininjo();
        EXPECT_TRUE(m_canvas.find(c.attorney));
    }
}

// A file that lost its GyoshuType is read by the wizard's category too.
TEST_F(DarnowCategories, AFileWithoutItsCategoryKeyTakesTheWizardsCategory)
{
    useEntry(DarnowEntryKind::Koji);
    removeValue(QStringLiteral("GyoshuType"));
    m_install.dm().FGyoshuType = QStringLiteral("0200000000");
    EXPECT_EQ(m_printer.CategoryCode(), QStringLiteral("02"));
    m_printer.C1100_UketsukeTsuchihyo();
    EXPECT_TRUE(m_canvas.find("★フォルダ綴（青色）"));
}
