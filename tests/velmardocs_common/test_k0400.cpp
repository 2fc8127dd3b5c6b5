// 営業所一覧 (construction K0400 and consultants G0400): 15 ruled rows under a thick
// frame, the notes, and the delegate office in the first row.
#include "VelmarDocTest.h"
#include "storage/TXMLIniFile.h"

#include <QFile>

namespace {

class OfficeList : public VelmarDocTest
{
protected:
    // Replaces the business types list with these rows (ShinseiFlag, No1, P).
    void writeTrades(const QList<QStringList>& rows)
    {
        TXMLIniFile xml(m_install.dm().TemporaryfilePath());
        ASSERT_TRUE(xml.OpenNode("/KeishinJoho", false));
        xml.DeleteNode("KeishinList");
        xml.OpenNode("/KeishinJoho/KeishinList", true);
        for (int i = 0; i < rows.size(); ++i) {
            xml.CreateNode("Item");
            const TXMLIniFile::Node item = xml.ChildNodes(i);
            xml.WriteString("RowID", QString::number(i), item);
            xml.WriteString("ShinseiFlag", rows[i][0], item);
            xml.WriteString("No1", rows[i][1], item);
            xml.WriteString("P", rows[i][2], item);
        }
        xml.UpdateFile();
    }

    // The texts written in the applied trades cell of the first row.
    QString tradesCell() const
    {
        QString out;
        for (const auto& e : ops("StringListOut")) {
            if (e.x1 == 672 && e.x2 == 1028)
                out += e.text;
        }
        return out;
    }

    // Every text drawn inside the table's data rows.
    QStringList dataTexts() const
    {
        QStringList out;
        for (const auto& e : m_canvas.entries()) {
            if (e.y1 >= 650 && e.y1 < 2540 && !e.text.isEmpty())
                out << e.text;
        }
        return out;
    }
};

struct Placed
{
    const char* text;
    const char* op;
    QList<int> box;
    int height;
};

} // namespace

TEST_F(OfficeList, FormAndTheDelegateOfficeInTheFirstRow)
{
    useFixture();
    m_printer.K0400_Eigyoshoichiran();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>{poPortrait});
    EXPECT_TRUE(markOn(1));

    const Placed expected[] = {
        {"営業所一覧", "TextRectJust", {810, 1290, 400, 470}, -64},
        {"名称", "TextRectCC", {210, 660, 530, 650}, -37},
        {"申請業種", "TextRectCC", {660, 1040, 530, 650}, -37},
        {"所在地", "TextRectCC", {1040, 1600, 530, 650}, -37},
        {"電話番号", "TextRectCC", {1600, 1960, 530, 590}, -37},
        {"ＦＡＸ番号", "TextRectCC", {1600, 1960, 590, 650}, -37},
        {"１　本表は申請日現在で作成すること。", "TextOutLT", {210, 210, 2560, 2560}, -28},
        {"例　土木→「土」　建設→「建」　とび・土工コンクリート→「と」",
         "TextOutLT",
         {266, 266, 2665, 2665},
         -28},
        // The delegate office, 8 pt at a cell height of 30, rows of 30.
        {"土,建,と,電,ほ,ガ,解", "StringListOut", {672, 1028, 656, 686}, 30},
        {"〒987-0456", "TextRectLT", {1052, 1588, 656, 686}, 30},
        {"Ostrel県Tarsel市港町四丁目５番６号", "StringListOut", {1052, 1588, 686, 716}, 30},
        {"TEL 0234-56-7890", "TextRectLC", {1612, 1948, 650, 713}, 30},
        {"FAX 0234-56-7891", "TextRectLC", {1612, 1948, 713, 776}, 30},
    };
    for (const Placed& p : expected) {
        const auto e = m_canvas.find(QString::fromUtf8(p.text), QString::fromUtf8(p.op));
        ASSERT_TRUE(e) << p.text << "\n" << m_canvas.dump().toStdString();
        EXPECT_EQ(entryBox(*e), p.box) << p.text;
        EXPECT_EQ(e->font.height, p.height) << p.text;
    }
    // Notes 2 and 3 stand between, 35 apart.
    int notes = 0;
    for (const auto& e : ops("TextOutLT")) {
        if (e.font.height == -28 && e.x1 == 210) {
            EXPECT_EQ(e.y1, 2560 + 35 * notes++) << e.text.toStdString();
        }
    }
    EXPECT_EQ(notes, 3);

    // The trade name line of the delegate office, wrapped in the name cell.
    QString name;
    for (const auto& e : ops("StringListOut")) {
        if (e.x1 == 222 && e.x2 == 648) {
            EXPECT_GE(e.y1, 656);
            EXPECT_LE(e.y2, 776);
            name += e.text;
        }
    }
    EXPECT_EQ(name, QStringLiteral("ヴェルマー建設株式会社 Tarsel営業所"));

    // A thick frame round 15 rows of 126 under a heading of 120.
    const auto frames = ops("RectLine");
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(entryBox(frames[0]), QList<int>({210, 1960, 530, 2540}));
    EXPECT_EQ(frames[0].pen.width, 5);
    QList<int> rules;
    for (const auto& e : ops("Line")) {
        if (e.y1 == e.y2 && e.x1 == 210 && e.x2 == 1960)
            rules << e.y1;
    }
    QList<int> expectedRules;
    for (int k = 0; k < 15; ++k)
        expectedRules << 650 + 126 * k;
    EXPECT_EQ(rules, expectedRules);
}

// A trade counts when it is wished (○, not the blank the pick list offers to take a
// wish back) and has an overall score; its short name comes from the master list. Every
// row counts, the 29th (解体) too.
TEST_F(OfficeList, AppliedTradesByWishAndScore)
{
    useFixture();
    writeTrades({{"○", "1", "845"},
                 {" ", "2", "798"},
                 {"○", "3", ""},
                 {"", "4", "700"},
                 {"○", "99", "650"},
                 {"○", "14", "620"},
                 {"○", "29", "640"}});
    m_printer.K0400_Eigyoshoichiran();
    EXPECT_EQ(tradesCell(), QStringLiteral("土,しゅ,解"));

    writeTrades({});
    m_printer.K0400_Eigyoshoichiran();
    EXPECT_EQ(tradesCell(), QString());
    EXPECT_TRUE(m_canvas.find("TEL 0234-56-7890")) << "the rest of the row still prints";
}

TEST_F(OfficeList, WithoutADelegateEveryRowStaysBlank)
{
    for (const char* flag : {"0", ""}) {
        useFixture({{"DairininFlag", QString::fromUtf8(flag)}});
        m_printer.K0400_Eigyoshoichiran();
        EXPECT_TRUE(dataTexts().isEmpty()) << flag << ": " << dataTexts().join(", ").toStdString();
        EXPECT_TRUE(m_canvas.find("営業所一覧"));
    }
}

// The postal code edit stores seven blanks when nothing was typed; a code of another
// length prints nothing either.
TEST_F(OfficeList, PostcodeOnlyWhenOneWasTyped)
{
    const struct
    {
        const char* code;
        const char* expected;
    } cases[] = {{"9870456", "〒987-0456"}, {"       ", ""}, {"", ""}, {"98704", ""}};
    for (const auto& c : cases) {
        useFixture({{"Inin_Yubimbango", QString::fromUtf8(c.code)}});
        m_printer.K0400_Eigyoshoichiran();
        QString drawn;
        for (const auto& e : ops("TextRectLT")) {
            if (e.x1 == 1052)
                drawn += e.text;
        }
        EXPECT_EQ(drawn, QString::fromUtf8(c.expected)) << '"' << c.code << '"';
        EXPECT_TRUE(m_canvas.find("Ostrel県Tarsel市港町四丁目５番６号")) << c.code;
    }
}

TEST_F(OfficeList, WithoutTheMasterListNoTradeNames)
{
    useFixture();
    ASSERT_TRUE(QFile::remove(m_install.dm().MasterfilePath()));
    m_printer.K0400_Eigyoshoichiran();
    EXPECT_EQ(tradesCell(), QString());
    EXPECT_FALSE(QFile::exists(m_install.dm().MasterfilePath())) << "no master list was created";
    EXPECT_TRUE(m_canvas.find("〒987-0456"));
}

// The consultant page's row draws the same list.
TEST_F(OfficeList, ConsultantsListIsTheSame)
{
    useFixture({{"GyoshuType", "0200000000"}});
    m_printer.K0400_Eigyoshoichiran();
    const QString construction = m_canvas.dump();
    m_printer.G0400_Eigyoshoichiran();
    EXPECT_EQ(m_canvas.dump(), construction);
    EXPECT_TRUE(m_canvas.find("土,建,と,電,ほ,ガ,解"));
}

TEST_F(OfficeList, WithoutAWorkingCopyOnlyTheFormPrints)
{
    for (auto routine :
         {&TDoc_velmar_ostrel::K0400_Eigyoshoichiran, &TDoc_velmar_ostrel::G0400_Eigyoshoichiran}) {
        (m_printer.*routine)();
        ASSERT_EQ(m_canvas.PageCount(), 1);
        EXPECT_TRUE(m_canvas.find("ＦＡＸ番号"));
        EXPECT_TRUE(dataTexts().isEmpty()) << dataTexts().join(", ").toStdString();
    }
}
