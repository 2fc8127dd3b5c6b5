// K1000 技術職員名簿: 30 staff a page, the page footer only over 30, running numbers, code
// cells, and the certificate holders after the last row.
#include "KojiDocTest.h"
#include "storage/TXMLIniFile.h"

namespace {

const QString kTitle = QStringLiteral("技術職員名簿");
const QString kHolders = QStringLiteral("監理技術者資格者証被交付者人数");

// Fixture for the staff list. It counts the rows on a page by their running-number cells and reads
// the page footer at its fixed place.
class K1000 : public KojiDocTest
{
protected:
    QStringList footersOn(int page) const
    {
        // The footer is centred at x 1050, top at y 2800. Every text there is returned, so an
        // empty list means the page has no footer.
        return textsAt("TextOutCT", 1050, 1050, 2800, 2800, page);
    }
    int rowsOn(int page) const
    {
        int rows = 0;
        // A row is counted by its running-number cell: 60 units wide at x 150–210, with a top at y
        // 460 or lower. A cell of the same width higher up on the form is left out.
        for (const auto& e : onPage(page, QStringLiteral("TextRectCC")))
            rows += e.x1 == 150 && e.x2 == 210 && e.y1 >= 460 ? 1 : 0;
        return rows;
    }
};

} // namespace

TEST_F(K1000, FullEntryRowsCarryNameDateAndCodeCells)
{
    m_printer.K1000_Gijutsushokuimmeibo();
    ASSERT_EQ(m_canvas.PageCount(), 2);
    const KojiStaff first = fullKojiStaff().first();
    // The first row's running number starts at 1. Page 2 continues with 31 rather than starting
    // over.
    EXPECT_EQ(textAt("TextRectCC", 150, 210, 460, 535), QStringLiteral("1"));
    EXPECT_EQ(textAt("TextRectLC", 215, 445, 460, 535), first.Shimei);
    EXPECT_EQ(textAt("TextRectCC", 450, 700, 460, 535), first.Seinengappi);
    // The qualification code cells are fitted into their boxes. The first spans 700–829 and the
    // fifth 1216–1345; the three between lie in that span.
    EXPECT_EQ(textAt("TextRectFit", 700, 829, 460, 535), first.YushikakuNo[0]);
    EXPECT_EQ(textAt("TextRectFit", 1216, 1345, 460, 535), first.YushikakuNo[4]);
    EXPECT_EQ(textAt("TextRectFit", 1517, 1861, 460, 535), first.KanrigijutsushaNo);
    // The sixth person counts experience for two trades.
    const KojiStaff sixth = fullKojiStaff().at(5);
    // Rows are 75 units apart from y 460. The sixth row (index 5) spans 460 + 375 = 835 to 910.
    const int top = 460 + 75 * 5;
    EXPECT_EQ(textAt("TextRectFit", 1345, 1431, top, top + 75), sixth.GyoshuNo1);
    EXPECT_EQ(textAt("TextRectFit", 1431, 1517, top, top + 75), sixth.GyoshuNo2);
    // 35 staff: 30 and 5, numbered on; the holders only after the last row.
    EXPECT_EQ(rowsOn(1), 30);
    EXPECT_EQ(rowsOn(2), 5);
    EXPECT_EQ(textAt("TextRectCC", 150, 210, 460, 535, 2), QStringLiteral("31"));
    EXPECT_FALSE(drawnOn(1, kHolders));
    EXPECT_TRUE(drawnOn(2, kHolders));
    EXPECT_EQ(textAt("TextRectRC", 1679, 1880, 2740, 2800, 2), QStringLiteral("4"));
}

TEST_F(K1000, FooterOnlyWhenTheListRunsOverThirty)
{
    const struct
    {
        int staff;
        QList<QStringList> footers; // per page
    } cases[] = {
        {1, {{}}},
        {30, {{}}},
        {31, {{"1/2"}, {"2/2"}}},
        {61, {{"1/3"}, {"2/3"}, {"3/3"}}},
    };
    for (const auto& k : cases) {
        edit([&](TXMLIniFile& xml) { writeKojiStaff(xml, kojiStaffRows(k.staff)); });
        m_printer.K1000_Gijutsushokuimmeibo();
        // Each case rewrites the staff list through writeKojiStaff. The page count follows from
        // the list alone, not from the earlier case.
        ASSERT_EQ(m_canvas.PageCount(), k.footers.size()) << k.staff;
        for (int page = 1; page <= k.footers.size(); ++page) {
            EXPECT_EQ(footersOn(page), k.footers[page - 1]) << k.staff << " page " << page;
            EXPECT_TRUE(drawnOn(page, kTitle)) << k.staff << " page " << page;
        }
        const int last = static_cast<int>(k.footers.size());
        // The last page holds whatever the full pages leave. For example, 61 staff on 3 pages
        // leave 61 − 60 = 1 row.
        EXPECT_EQ(rowsOn(last), k.staff - 30 * (last - 1)) << k.staff;
        EXPECT_TRUE(drawnOn(last, kHolders)) << k.staff;
    }
}

TEST_F(K1000, AnEmptyListPrintsNoForm)
{
    // An empty staff section and no section at all must both end up the same way.
    for (const bool section : {true, false}) {
        edit([&](TXMLIniFile& xml) {
            if (section)
                writeKojiStaff(xml, {});
            else
                xml.DeleteNode(QStringLiteral("GijutsushokuimmeiboJoho_Koji"));
        });
        m_printer.K1000_Gijutsushokuimmeibo();
        // A page is still produced, but without the title or the holders' caption.
        EXPECT_EQ(m_canvas.PageCount(), 1);
        EXPECT_FALSE(m_canvas.find(kTitle)) << section;
        EXPECT_FALSE(m_canvas.find(kHolders)) << section;
    }
}

// A code of zeros only is what the grid's code combo leaves for no choice: no code at all,
// as the screen shows it, not "000" in the cells.
TEST_F(K1000, ZeroCodesPrintAsNoCode)
{
    // A single staff row gets code values that are all zeros, of different lengths, or empty. Only
    // the first code ("064") is a real one.
    QList<KojiStaff> staff = kojiStaffRows(1);
    staff[0].YushikakuNo[0] = QStringLiteral("064");
    staff[0].YushikakuNo[1] = QStringLiteral("000");
    staff[0].YushikakuNo[2] = QStringLiteral("0");
    staff[0].YushikakuNo[3] = QStringLiteral("000");
    staff[0].YushikakuNo[4] = QString();
    staff[0].GyoshuNo1 = QStringLiteral("00");
    staff[0].GyoshuNo2 = QString();
    edit([&](TXMLIniFile& xml) { writeKojiStaff(xml, staff); });
    m_printer.K1000_Gijutsushokuimmeibo();
    EXPECT_EQ(textAt("TextRectFit", 700, 829, 460, 535), QStringLiteral("064"));
    for (const auto& e : onPage(1, QStringLiteral("TextRectFit"))) {
        // In the first row, nothing from x 829 up to 1517 may show text. That range covers the
        // four remaining qualification cells and both trade cells.
        EXPECT_FALSE(e.y1 == 460 && e.x1 >= 829 && e.x1 < 1517 && !e.text.isEmpty())
            << e.text.toStdString();
    }
}
