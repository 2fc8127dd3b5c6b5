// The whole-file routines: which sections are read and written, in which order.
#include "WizardFixture.h"

#include "shell/KvError.h"
#include "storage/TXMLIniFile.h"

#include <QPushButton>

namespace {

using S = WizardSection;

// One expected load of an existing file for one edition and code, used as a test parameter.
struct OrderCase
{
    // Matched against EditionCase::name to choose which edition to install; an unmatched name
    // installs nothing.
    QString edition;
    // Written into the loaded file; its first two characters pick the page list and the whole code
    // picks the extra sections.
    QString code;
    QList<S> read;  // after the common three
    QList<S> write; // after the common three
    // The page list expected once the file is open, compared to pageList().
    QList<int> pages;
};

// Gives each case a readable name, such as "velmar" followed by its code, in gtest failure output.
void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.edition.toStdString() << " " << c.code.toStdString();
}

// Shared section lists are built once and combined per edition, so quell and darnow construction
// both use vKoji plus the equipment section.
const QList<OrderCase>& orderCases()
{
    const QList<S> vKoji = {S::Keishin, S::Jisseki_Koji, S::GijutsushokuinSokatsu_Koji,
                            S::Gijutsushokuimmeibo_Koji};
    const QList<S> vGyomu = {S::Kibogyoshu_Gyomu, S::TorokuKyokaNo_Gyomu, S::Jisseki_Gyomu,
                             S::GijutsushokuinSokatsu_Gyomu, S::Gijutsushokuimmeibo_Gyomu};
    const QList<S> vTatemono = {S::Kibogyoshu_Tatemono, S::Jisseki_Tatemono,
                                S::GijutsushokuinSokatsu_Tatemono, S::Gijutsushokuimmeibo_Tatemono};
    const QList<S> buppin = {S::Kibogyoshu_Buppin, S::Jisseki_Buppin};
    const QList<S> mKoji = vKoji + QList<S>{S::EigyoyoKikaikigu_Koji};
    const QList<S> qGyomu = {S::Kibogyoshu_Gyomu, S::TorokuKyokaNo_Gyomu, S::Jisseki_Gyomu,
                             S::GijutsushokuinSokatsu_Gyomu};
    const QList<S> dBuppin = buppin + QList<S>{S::Gijutsushokuimmeibo_Buppin};
    // Built on first call and kept, since ValuesIn reads the list when the suite is instantiated.
    static const QList<OrderCase> cases = {
        {"velmar", kGyoshuKoji, vKoji, vKoji, {1, 2, 3, 5, 10, 14, 18, 21, 25}},
        {"velmar", kGyoshuGyomu, vGyomu, vGyomu, {1, 2, 3, 6, 9, 11, 15, 19, 22, 25}},
        {"velmar",
         kGyoshuTatemono,
         vTatemono,
         QList<S>{S::Sub4, S::RingyoGijutsushokuin} + vTatemono,
         {1, 2, 3, 7, 12, 16, 20, 23, 25}},
        {"velmar", kGyoshuBuppin, buppin, buppin, {1, 2, 3, 8, 13, 24, 25}},
        // Another code: the goods list, but only the common sections.
        {"velmar", "0400000000", {}, {}, {1, 2, 3, 8, 13, 24, 25}},
        {"quell", kGyoshuKoji, mKoji, mKoji, {1, 2, 3, 5, 10, 14, 18, 21, 22, 26}},
        {"quell", kGyoshuGyomu, qGyomu, qGyomu, {1, 2, 3, 6, 9, 11, 15, 23, 26}},
        {"quell", kGyoshuBuppin, buppin, buppin, {1, 2, 3, 8, 13, 25, 26}},
        // Categories go by the first two characters, sections by the whole code.
        {"quell", "0150000000", {}, {}, {1, 2, 3, 5, 10, 14, 18, 21, 22, 26}},
        {"quell", "0200000001", {}, {}, {1, 2, 3, 6, 9, 11, 15, 23, 26}},
        {"darnow", kGyoshuKoji, mKoji, mKoji, {1, 2, 3, 5, 10, 14, 18, 26}},
        {"darnow", kGyoshuGyomu, vGyomu, vGyomu, {1, 2, 3, 6, 9, 11, 15, 19, 26}},
        {"darnow", kGyoshuBuppin, dBuppin, dBuppin, {1, 2, 3, 8, 13, 20, 26}},
    };
    return cases;
}

// Puts the three common sections before the case's own, matching the order the pages are expected
// to log them in.
QStringList routineNames(const QList<S>& sections, bool write)
{
    QStringList names;
    for (S s : QList<S>{S::Sub1, S::Sub2, S::Sub3} + sections)
        names.append(sectionRoutineName(s, write));
    return names;
}

class SectionOrderTest : public WizardFixture, public ::testing::WithParamInterface<OrderCase>
{
};

} // namespace

TEST_P(SectionOrderTest, LoadingThenEnteringThePageReadsAndWritesInTheFixedOrder)
{
    const OrderCase& c = GetParam();
    // Installs only the edition named by the case; the loop just finds it by name.
    for (const EditionCase& e : allEditions())
        if (e.name == c.edition)
            install(e);
    QStringList log;
    // Logging pages append each routine name to log as they read or write a section.
    openWindow(withLoggingPages(m_edition.tables(), &log));
    // setUpCount of every logging page before loading, in page order, so the loop below can check
    // that loading bumps each by exactly one.
    QList<int> before;
    for (int i = 0; i < m_window->pageCount(); ++i)
        if (auto* p = qobject_cast<LoggingPage*>(m_window->page(i)))
            before.append(p->setUpCount);

    openForCorrection(writeQx9(m_dir.path() + "/in/file.qx9", c.code));
    // Loading always lands on page 1, whatever the code.
    ASSERT_EQ(activePage(), 1);
    EXPECT_EQ(pageList(), c.pages);
    // Every entry page was reset before the file was read.
    int k = 0;
    for (int i = 0; i < m_window->pageCount(); ++i) {
        if (auto* p = qobject_cast<LoggingPage*>(m_window->page(i))) {
            // k walks before in step with this loop; both skip the same non-logging pages, so the
            // indices line up.
            EXPECT_EQ(p->setUpCount, before[k++] + 1) << i;
        }
    }
    // Read on loading, then written on entering the first page.
    EXPECT_EQ(log, routineNames(c.read, false) + routineNames(c.write, true));

    // Clearing the log isolates the next move, which must write again and read nothing.
    log.clear();
    click(m_window->plBtnNext());
    EXPECT_EQ(log, routineNames(c.write, true));
    // Each section landed in the working copy.
    TXMLIniFile ini(tmp());
    // Checks that each written section, common ones included, left a node under /TestSections in
    // the working copy.
    for (S s : QList<S>{S::Sub1, S::Sub2, S::Sub3} + c.write)
        EXPECT_TRUE(ini.NodeExists("/TestSections/" + sectionKey(s)))
            << sectionKey(s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Orders, SectionOrderTest, ::testing::ValuesIn(orderCases()),
                         [](const auto& info) {
                             // Test names join edition and code with an underscore, so
                             // "quell_0150000000" and "quell_0200000001" stay distinct.
                             return info.param.edition.toStdString() + "_" +
                                    info.param.code.toStdString();
                         });

class WholeFileTest : public WizardFixture
{
};

// Uses the edition's normal pages instead of logging pages, so the tab position is the only thing
// this move writes that the test checks.
TEST_F(WholeFileTest, WithoutBuiltPagesTabPositionIsStillWritten)
{
    install(allEditions()[1]);
    openWindow();
    startNew(GyoshuCategory::Gyomu);
    click(m_window->plBtnNext());
    // One Next from page 1 lands on page 2, and that is the value stored.
    EXPECT_EQ(readTabPosition(tmp()), 2);
    TXMLIniFile ini(tmp());
    ini.OpenNode("/", false);
    // The position must be stored as an integer node, not as text.
    EXPECT_EQ(ini.GetNodeType("TabPosition"), TXMLNodeType::xdtInteger);
}

TEST_F(WholeFileTest, AWriterErrorIsShownAndTheMoveStillHappens)
{
    install(allEditions()[0]);
    EditionTables tables = m_edition.tables();
    // Stands in for the "tbshtShiten" page, owns only Sub2 and fails on every write.
    struct FailingPage : WizardPage
    {
        using WizardPage::WizardPage;
        QList<WizardSection> sections() const override { return {WizardSection::Sub2}; }
        void readSection(WizardSection, TXMLIniFile&) override {}
        void writeSection(WizardSection, TXMLIniFile&) override
        {
            throw KvError::withContext("Tfrm_Main_Velmar_Ostrel.XMLINI_WriteSub2", "disk");
        }
    };
    tables.pageMakers.insert(
        "tbshtShiten", [](TMainFrame& f, const PageSpec& s) { return new FailingPage(f, s); });
    openWindow(tables);
    // Starting a new entry enters page 1 and writes there, so the error appears during startNew.
    startNew(GyoshuCategory::Koji);
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_EQ(m_messages->messages[0].caption, "エラー");
    // The shown text is the error's context, " でエラー", a CRLF, then its detail.
    EXPECT_EQ(m_messages->messages[0].text,
              "Tfrm_Main_Velmar_Ostrel.XMLINI_WriteSub2 でエラー\r\ndisk");
    // The failed write does not stop the move: page 1 is active, with Previous disabled and Next
    // enabled.
    EXPECT_EQ(activePage(), 1);
    EXPECT_FALSE(m_window->plBtnPrevious()->isEnabled());
    EXPECT_TRUE(m_window->plBtnNext()->isEnabled());
}
