// The documents every Quell category prints: the powers of attorney, the list of offices
// and the seal registration.
#include "QuellDocTest.h"
#include "storage/TXMLIniFile.h"

#include <QFile>

namespace {

class QuellCommon : public QuellDocTest
{
protected:
    // Gives each of the Koji, Gyomu and Buppin key pairs its own start and end date. A printed
    // period then shows which pair was read: 2027/04/01 prints as 令和 9 年 4 月 1 日 in the
    // expectations below.
    QuellCommon()
    {
        // Distinct periods per category, so a test sees which one was taken.
        m_install.setMasterValues({{"IninkikanKaishi-In-Koji", "2027/04/01"},
                                   {"IninkikanShuryo-In-Koji", "2029/03/31"},
                                   {"IninkikanKaishi-In-Gyomu", "2027/05/01"},
                                   {"IninkikanShuryo-In-Gyomu", "2029/04/30"},
                                   {"IninkikanKaishi-In-Buppin", "2027/07/01"},
                                   {"IninkikanShuryo-In-Buppin", "2029/06/30"}});
    }

    // The operative sentence as drawn, or an empty text.
    QString sentence() const
    {
        // Scans the entries in drawing order and returns the first text with the fixed opening. A
        // later second sentence is never seen, and no match gives an empty text, which equals none
        // of the expected sentences.
        for (const auto& e : m_canvas.entries()) {
            if (e.text.startsWith(QStringLiteral("　私は、次の者を代理人と定め、")))
                return e.text;
        }
        return QString();
    }

    // Data drawn in the agent block of the power of attorney (y 1790–2240, right of the
    // captions).
    QStringList agentTexts() const
    {
        QStringList out;
        for (const auto& e : m_canvas.entries()) {
            // Keeps texts whose top lies in [1790, 2250) and whose left edge is at 480 or more. It
            // drops empty texts, anything drawn with TextOutCC and the literal "Fax", so what is
            // left is the block's data values.
            if (e.y1 >= 1790 && e.y1 < 2250 && e.x1 >= 480 && !e.text.isEmpty() &&
                e.op != QStringLiteral("TextOutCC") && e.text != QStringLiteral("Fax"))
                out << e.text;
        }
        return out;
    }
};

using Routine = void (TDoc_quell_marsk::*)();

} // namespace

// One body: the three forms differ in their title and, for goods, the fourth power.
TEST_F(QuellCommon, ThePowersOfAttorneyDifferOnlyInTheirTexts)
{
    useEntry();
    // Each row pairs a print routine with the only texts it may vary in. K1000 and G1700 share the
    // same fourth item, so only the title tells those two apart.
    const struct
    {
        Routine routine;
        const char* title;
        const char* item4;
    } forms[] = {
        {&TDoc_quell_marsk::K1000_Shinseisho7, "委　任　状（建設工事）",
         "４．建設工事の施行に関する一切の件"},
        {&TDoc_quell_marsk::G1700_Shinseisho6, "委　任　状（測量等）",
         "４．建設工事の施行に関する一切の件"},
        {&TDoc_quell_marsk::B2200_Shinseisho5, "委　任　状（物品等）",
         "４．物品等の納入に関する一切の件"},
    };
    // Holds each form's entries, taken right after its print, in the order of the forms table, so
    // index k is form k.
    QList<QList<RecordingCanvas::Entry>> drawn;
    for (const auto& f : forms) {
        (m_printer.*f.routine)();
        // ASSERT rather than EXPECT, because the entry-by-entry comparison below only makes sense
        // for single-page output.
        ASSERT_EQ(m_canvas.PageCount(), 1) << f.title;
        EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>{poPortrait}) << f.title;
        EXPECT_TRUE(m_canvas.find(QString::fromUtf8(f.title))) << f.title;
        EXPECT_TRUE(m_canvas.find(QString::fromUtf8(f.item4))) << f.title;
        EXPECT_TRUE(m_canvas.find(QStringLiteral("Quell町長　殿"))) << f.title;
        EXPECT_TRUE(m_canvas.find(QStringLiteral("下記の権限を委任します。"))) << f.title;
        // Snapshots the entries before the next routine draws.
        drawn << m_canvas.entries();
    }
    // Everything else is the same operation in the same place.
    const QStringList variable = {
        QString::fromUtf8(forms[0].title), QString::fromUtf8(forms[1].title),
        QString::fromUtf8(forms[2].title), QString::fromUtf8(forms[0].item4),
        QString::fromUtf8(forms[2].item4)};
    // Forms 1 and 2 are each compared with form 0 by position. The size ASSERT keeps the index
    // loop from running past the shorter list.
    for (int k = 1; k < 3; ++k) {
        ASSERT_EQ(drawn[k].size(), drawn[0].size());
        for (qsizetype i = 0; i < drawn[0].size(); ++i) {
            const auto& a = drawn[0].at(i);
            const auto& b = drawn[k].at(i);
            EXPECT_EQ(a.op, b.op) << i;
            // The box is checked even for variable texts, so titles and fourth items must sit in
            // the same place on all three forms.
            EXPECT_EQ(entryBox(a), entryBox(b)) << a.text.toStdString();
            // Only a form-0 text found in the variable list skips the text check. Form 1's fourth
            // item equals form 0's, so it is still compared and must match.
            if (!variable.contains(a.text)) {
                EXPECT_EQ(a.text, b.text) << i;
            }
        }
    }
}

// Every case prints the goods form B2200, so the period comes from GyoshuType alone. 01, 02 and 03
// pick the Koji, Gyomu and Buppin dates. An unknown 99 falls back to the Koji dates.
TEST_F(QuellCommon, ThePeriodOfTheSentenceFollowsTheFilesCategory)
{
    const struct
    {
        const char* gyoshuType;
        const char* period;
    } cases[] = {
        {"0100000000", "令和 9 年 4 月 1 日 から 令和 11 年 3 月 31 日 まで"},
        {"0200000000", "令和 9 年 5 月 1 日 から 令和 11 年 4 月 30 日 まで"},
        {"0300000000", "令和 9 年 7 月 1 日 から 令和 11 年 6 月 30 日 まで"},
        {"9900000000", "令和 9 年 4 月 1 日 から 令和 11 年 3 月 31 日 まで"},
    };
    for (const auto& c : cases) {
        // Each iteration builds the entry again, with only GyoshuType overridden.
        useEntry({{"GyoshuType", QString::fromUtf8(c.gyoshuType)}});
        m_printer.B2200_Shinseisho5();
        // Between the opening and the period there is one half-width space, as the expected string
        // shows.
        EXPECT_EQ(sentence(),
                  QStringLiteral("　私は、次の者を代理人と定め、 ") + QString::fromUtf8(c.period))
            << c.gyoshuType;
    }
}

// The sentence is the form's: it stands with the blank date template when the master
// list or its dates are missing.
TEST_F(QuellCommon, WithoutThePeriodTheSentenceKeepsTheBlankTemplate)
{
    // The template keeps full-width blanks where the era year, month and day would go.
    const QString blank =
        QStringLiteral("　私は、次の者を代理人と定め、 令和　　年　　月　　日 から "
                       "令和　　年　　月　　日 まで");
    // A non-date start and an empty end for the Koji pair must both leave the template in place.
    m_install.setMasterValues(
        {{"IninkikanKaishi-In-Koji", "未定"}, {"IninkikanShuryo-In-Koji", ""}});
    useEntry();
    m_printer.K1000_Shinseisho7();
    EXPECT_EQ(sentence(), blank);

    // ASSERT so the second print cannot run against the master file still on disk. With the file
    // gone, the sentence is again the blank template.
    ASSERT_TRUE(QFile::remove(m_install.dm().MasterfilePath()));
    m_printer.K1000_Shinseisho7();
    EXPECT_EQ(sentence(), blank);
    // Losing the master file does not stop the rest of the form from printing.
    EXPECT_TRUE(m_canvas.find(QStringLiteral("下記の権限を委任します。")));
}

// The delegate page keeps its values after 無: only "1" names an agent, here and in the
// list of offices.
TEST_F(QuellCommon, TheAgentIsNamedOnlyWithTheDelegateFlag)
{
    // Five flag values, "1" last. The empty text, a lone space, "0" and "2" all count as no agent.
    for (const char* flag : {"0", "", " ", "2", "1"}) {
        // The byte comparison makes exactly "1" mean an agent.
        const bool agent = QByteArray(flag) == "1";
        useEntry({{"DairininFlag", QString::fromUtf8(flag)}});

        m_printer.G1700_Shinseisho6();
        const QStringList texts = agentTexts();
        // Attaches the block's texts to every failure in this iteration, not only the expectations
        // that print them.
        SCOPED_TRACE(texts.join(u'|').toStdString());
        if (agent) {
            EXPECT_TRUE(texts.contains(QStringLiteral("〒913-0045")))
                << texts.join(u'|').toStdString();
            EXPECT_TRUE(texts.contains(QStringLiteral("佐藤　次郎")));
            EXPECT_TRUE(texts.contains(QStringLiteral("0776-98-7654")));
            EXPECT_TRUE(texts.contains(QStringLiteral("クエル建設株式会社 Darnow営業所")));
        } else {
            // Without the flag, the agent block must be wholly empty, even though the entry still
            // holds the agent's values.
            EXPECT_TRUE(texts.isEmpty()) << flag << ": " << texts.join(u'|').toStdString();
        }
        // The principal is always the company.
        EXPECT_TRUE(m_canvas.find(QStringLiteral("高橋　一郎"))) << flag;

        // The list of offices shows the agent's phone, postcode and a centred "1" exactly when the
        // power of attorney names the agent.
        m_printer.C0200_Eigyoshoichiran();
        EXPECT_EQ(bool(m_canvas.find(QStringLiteral("TEL 0776-98-7654"))), agent) << flag;
        EXPECT_EQ(bool(m_canvas.find(QStringLiteral("〒913-0045"))), agent) << flag;
        EXPECT_EQ(bool(m_canvas.find(QStringLiteral("1"), QStringLiteral("TextRectCC"))), agent)
            << flag;
        EXPECT_TRUE(m_canvas.find(QStringLiteral("営　業　所　一　覧　表"))) << flag;
    }
}

TEST_F(QuellCommon, APostcodeOfAnyOtherLengthIsNotPrinted)
{
    // Six digits, eight digits, seven spaces and the empty text. None of them may yield a text
    // starting with 〒 on either form, for the company or for the agent.
    for (const char* code : {"912003", "91200345", "       ", ""}) {
        useEntry({{"Yubimbango", QString::fromUtf8(code)},
                  {"Inin_Yubimbango", QString::fromUtf8(code)}});
        m_printer.K1000_Shinseisho7();
        for (const auto& e : m_canvas.entries())
            EXPECT_FALSE(e.text.startsWith(u'〒')) << code << ": " << e.text.toStdString();
        m_printer.C0200_Eigyoshoichiran();
        for (const auto& e : m_canvas.entries())
            EXPECT_FALSE(e.text.startsWith(u'〒')) << code << ": " << e.text.toStdString();
    }
}

// Names print as typed: & < > " stay themselves, 髙﨑① too.
TEST_F(QuellCommon, ValuesPrintUnescaped)
{
    // The maximal entry carries the name with &, <, > and quotes.
    useEntry({}, QuellEntryKind::Maximal);
    for (const Routine routine :
         {&TDoc_quell_marsk::C0300_Shiyoinkantodoke, &TDoc_quell_marsk::K1000_Shinseisho7}) {
        (m_printer.*routine)();
        // All page-1 texts are joined with nothing between, so contains() searches the page as one
        // string.
        const QString all = textsOn(1).join(QString());
        EXPECT_TRUE(all.contains(QStringLiteral("髙﨑＆クエル総合建設工業ホールディングス<東日本>"
                                                "\"本社\"")))
            << all.toStdString();
        // Neither the escaped ampersand nor the escaped less-than sign may appear.
        EXPECT_FALSE(all.contains(QStringLiteral("&amp;")));
        EXPECT_FALSE(all.contains(QStringLiteral("&lt;")));
    }
}

TEST_F(QuellCommon, TheSealRegistrationPrintsTheCompanyAndTheDate)
{
    useEntry();
    m_printer.C0300_Shiyoinkantodoke();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    // The seal registration is one landscape page, unlike the portrait powers of attorney.
    EXPECT_EQ(m_canvas.pageOrientations(), QList<KvOrientation>{poLandscape});
    EXPECT_TRUE(markOn(1));
    for (const char* text :
         {"使　用　印　鑑　届", "（代表者の印）", "※　使用印は、登記印・実印と同じでも可",
          "令和 9 年 1 月 15 日", "Marsk県Quell町中央一丁目２番３号", "クエル建設株式会社 本店",
          "代表取締役", "高橋　一郎"})
        EXPECT_TRUE(m_canvas.find(QString::fromUtf8(text))) << text;
    // The addressee line of the powers of attorney must not appear here.
    EXPECT_FALSE(m_canvas.find(QStringLiteral("Quell町長　殿")));

    // An empty creation date prints the date template with full-width blanks.
    useEntry({{"ShinseishosakuseiDate", ""}});
    m_printer.C0300_Shiyoinkantodoke();
    EXPECT_TRUE(m_canvas.find(QStringLiteral("令和　　年　　月　　日")));
}

TEST_F(QuellCommon, WithoutAWorkingCopyTheFormsPrintEmpty)
{
    // No entry has been set up, yet each routine still draws one page with its mark and no company
    // values.
    for (const Routine routine :
         {&TDoc_quell_marsk::C0200_Eigyoshoichiran, &TDoc_quell_marsk::C0300_Shiyoinkantodoke,
          &TDoc_quell_marsk::K1000_Shinseisho7}) {
        (m_printer.*routine)();
        ASSERT_EQ(m_canvas.PageCount(), 1);
        EXPECT_TRUE(markOn(1));
        EXPECT_FALSE(m_canvas.find(QStringLiteral("高橋　一郎")));
    }
    // The power of attorney's sentence is part of its form; the category is the current one.
    m_install.dm().FGyoshuType = QStringLiteral("0300000000");
    m_printer.K1000_Shinseisho7();
    EXPECT_EQ(sentence(), QStringLiteral("　私は、次の者を代理人と定め、 令和 9 年 7 月 1 日 から "
                                         "令和 11 年 6 月 30 日 まで"));
}
