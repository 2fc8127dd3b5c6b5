// K0700 経審確認表: header values, every figure of a trade row at its column, totals and
// scores, numbers with separators and other texts as stored.
#include "KojiDocTest.h"
#include "storage/TXMLIniFile.h"

namespace {

// The same layout as K0600's Placed: operation, box x1, x2, y1, y2, and UTF-8 text.
struct Placed
{
    const char* op;
    int x1, x2, y1, y2;
    const char* text;
};

// No helpers beyond KojiDocTest; each test prints the K0700 form and checks the canvas.
class K0700 : public KojiDocTest
{
};

} // namespace

// TextOutRC entries give a single point (x1 == x2, y1 == y2) instead of a box, so the right-hand x
// and centre y must match exactly.
TEST_F(K0700, FullEntryPrintsHeaderTotalsAndScoresInTheirPlaces)
{
    m_printer.K0700_KeishinKakuninhyo();
    ASSERT_EQ(m_canvas.PageCount(), 1);
    const Placed expected[] = {
        {"TextRectLC", 370, 1200, 520, 550, "ヴェルマー建設株式会社 本店"},
        {"TextRectLC", 370, 1200, 590, 620, "代表取締役 山田　太郎"},
        {"TextRectLC", 1550, 1970, 390, 420, "令和 8 年 3 月 31 日"},
        {"TextRectLC", 1550, 1970, 490, 520, "令和 6 年 6 月 1 日"},
        {"TextOutRC", 1870, 1870, 565, 565, "50,000"},
        {"TextOutRC", 1870, 1870, 605, 605, "182,345"},
        {"TextRectRC", 1550, 1870, 630, 660, "35"},
        {"TextOutRC", 955, 955, 2550, 2550, "944,370"},
        {"TextOutRC", 1305, 1305, 2550, 2550, "622,640"},
        {"TextOutRC", 1425, 1425, 2575, 2575, "29"},
        {"TextOutRC", 1565, 1565, 2575, 2575, "4"},
        {"TextOutRC", 1665, 1665, 2575, 2575, "3"},
        {"TextOutRC", 1765, 1765, 2575, 2575, "30"},
        {"TextOutRC", 1865, 1865, 2575, 2575, "9"},
        {"TextOutRC", 725, 725, 2675, 2675, "812"},
        {"TextOutRC", 725, 725, 2725, 2725, "845"},
        {"TextOutRC", 725, 725, 2775, 2775, "1,021"},
    };
    for (const Placed& p : expected)
        EXPECT_EQ(textAt(p.op, p.x1, p.x2, p.y1, p.y2), QString::fromUtf8(p.text))
            << p.op << " " << p.x1 << "," << p.y1;
    // The address may be wrapped over several rows of its box; joining the rows checks the whole
    // text regardless of where it breaks.
    EXPECT_EQ(wrappedRows(370, 1200, 450, 540).join(QString()),
              QStringLiteral("Ostrel県Velmar市中央町一丁目２番３号　ヴェルマー中央ビル５階"));
}

// Row r starts at y 1000 + 50 × r and is 50 high, with figures at its centre. For example, trade
// 29 is row 28, with top 2400 and figures at y 2425. Row 2 expects a blank permit and ten empty
// figures.
TEST_F(K0700, TradeRowsCarryEveryFigureAtItsColumn)
{
    m_printer.K0700_KeishinKakuninhyo();
    // Trade 1 on the first row, trade 29 on the 29th.
    const struct
    {
        int row;
        const char* permit;
        const char* figures[10];
    } rows[] = {
        {0, "特", {"845", "412,560", "812", "298,340", "12", "2", "1", "8", "3", "905"}},
        {28, "般", {"640", "15,600", "590", "7,700", "0", "0", "1", "2", "0", "655"}},
        {2, "", {"", "", "", "", "", "", "", "", "", ""}},
    };
    // The right edges of the ten figure columns, in the same order as each row's figures array.
    const int rights[] = {725, 955, 1075, 1305, 1425, 1565, 1665, 1765, 1865, 1965};
    for (const auto& r : rows) {
        const int top = 1000 + 50 * r.row;
        EXPECT_EQ(textAt("TextRectCC", 140, 240, top, top + 50), QString::fromUtf8(r.permit))
            << r.row;
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(textAt("TextOutRC", rights[k], rights[k], top + 25, top + 25),
                      QString::fromUtf8(r.figures[k]))
                << "row " << r.row << " column " << k;
    }
}

// The first six trades carry test values in the first figure column. Trades 7 to 31 fill the list
// to 31 items to show that only 30 rows are printed.
TEST_F(K0700, FiguresAreGroupedWhenNumericAndPrintedAsStoredOtherwise)
{
    QList<TradeRow> trades;
    const char* values[] = {"1234567", "1,234", "abc", "-5000", "", "0"};
    for (int i = 0; i < 6; ++i)
        trades.append({QString::number(i + 1), QStringLiteral("般"), QString(),
                       QString::fromUtf8(values[i])});
    // A 31st item has no row.
    for (int i = 6; i < 31; ++i)
        trades.append({QString::number(i + 1), QString(), QString(), QStringLiteral("7")});
    // Writes the 31 rows in place of the entry's trade rows before printing.
    edit([&](TXMLIniFile& xml) { writeTradeRows(xml, trades); });
    m_printer.K0700_KeishinKakuninhyo();
    // Digit strings are grouped by thousands, with "-5000" keeping its sign as "-5,000". "1,234"
    // is already grouped and "abc" isn't a number, so both are printed as stored, and the empty
    // value stays empty.
    const char* expected[] = {"1,234,567", "1,234", "abc", "-5,000", "", "0"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(textAt("TextOutRC", 725, 725, 1025 + 50 * i, 1025 + 50 * i),
                  QString::fromUtf8(expected[i]))
            << values[i];
    // Trade 30 is on row 29, centred at y 1025 + 1450 = 2475. Row 30, where a 31st trade would go,
    // must have nothing at x 725.
    EXPECT_EQ(textAt("TextOutRC", 725, 725, 1025 + 50 * 29, 1025 + 50 * 29), QStringLiteral("7"));
    EXPECT_TRUE(textsAt("TextOutRC", 725, 725, 1025 + 50 * 30, 1025 + 50 * 30).isEmpty());
}

// A permit number that fits is drawn left-aligned with TextRectLC. A longer one switches to
// TextRectJust in the same box, and the full text is still drawn without cutting.
TEST_F(K0700, PermitNumberTooLongForItsBoxIsFittedNotCut)
{
    const struct
    {
        const char* number;
        const char* op;
        const char* text;
    } cases[] = {{"12345", "TextRectLC", "Ostrel県知事 許可12345号"},
                 {"(特-4)第12345", "TextRectJust", "Ostrel県知事 許可(特-4)第12345号"}};
    for (const auto& k : cases) {
        edit([&](TXMLIniFile& xml) {
            // The permit number is written under /KeishinJoho before printing, and each case
            // overwrites the previous case's value.
            xml.OpenNode(QStringLiteral("/KeishinJoho"), false);
            xml.WriteString(QStringLiteral("KensetsugyoKyokaBangoNo1"),
                            QString::fromUtf8(k.number));
        });
        m_printer.K0700_KeishinKakuninhyo();
        EXPECT_EQ(textAt(k.op, 1550, 1970, 450, 480), QString::fromUtf8(k.text)) << k.number;
    }
}
