// The staff pages as the user sees them: caption boxes over their columns, an open
// editor exactly over its cell. With STAFF_SHOTS_DIR set, each page is also saved as a
// PNG with a few rows filled and an editor open, for a look by eye.
#include "StaffFixture.h"

#include "pages/GijutsushokuimmeiboPage.h"
#include "pages/GijutsushokuinSokatsuPage.h"
#include "pages/StaffCaptionStrip.h"
#include "widgets/CalcEdit.h"
#include "widgets/KvGrid.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>

namespace {

// One page to check: startEntry receives the code before the page is looked up by its object name
// with pageNamed.
struct ScreenCase
{
    Edition edition;
    QString code;
    QString page;
};

// Names each generated test after the edition and the page, so a failing case in the gtest output
// says which page it was.
void PrintTo(const ScreenCase& c, std::ostream* os)
{
    *os << editionCase(c.edition).name.toStdString() << "_" << c.page.toStdString();
}

// Each row pairs a page with the code its category's entry starts from, for example 0100000000 for
// the Koji pages and 0300000000 for the one Buppin page. Quell has no Tatemono pages and no Gyomu
// list page here, matching the flow test's -1.
const QList<ScreenCase> kScreens = {
    {Edition::Velmar, "0100000000", "tbshtGijutsushokuinSokatsu_Koji"},
    {Edition::Velmar, "0200000000", "tbshtGijutsushokuinSokatsu_Gyomu"},
    {Edition::Velmar, "0200000001", "tbshtGijutsushokuinSokatsu_Tatemono"},
    {Edition::Velmar, "0100000000", "tbshtGijutsushokuimmeibo_Koji"},
    {Edition::Velmar, "0200000000", "tbshtGijutsushokuimmeibo_Gyomu"},
    {Edition::Velmar, "0200000001", "tbshtGijutsushokuimmeibo_Tatemono"},
    {Edition::Quell, "0100000000", "tbshtGijutsushokuinSokatsu_Koji"},
    {Edition::Quell, "0200000000", "tbshtGijutsushokuinSokatsu_Gyomu"},
    {Edition::Quell, "0100000000", "tbshtGijutsushokuimmeibo_Koji"},
    {Edition::Darnow, "0100000000", "tbshtGijutsushokuinSokatsu_Koji"},
    {Edition::Darnow, "0200000000", "tbshtGijutsushokuinSokatsu_Gyomu"},
    {Edition::Darnow, "0100000000", "tbshtGijutsushokuimmeibo_Koji"},
    {Edition::Darnow, "0200000000", "tbshtGijutsushokuimmeibo_Gyomu"},
    {Edition::Darnow, "0300000000", "tbshtGijutsushokuimmeibo_Buppin"},
};

class StaffScreens : public StaffFixture, public ::testing::WithParamInterface<ScreenCase>
{
};

// Sample texts by column kind, so that every page shows a few plausible rows.
QString sample(const GridColumn& col, int row)
{
    // Date columns get one date per row, so row 0 gives 1960/04/01 and row 2 gives 1962/04/03.
    // Number columns get 3, 14 and 25.
    switch (col.kind) {
    case GridColumn::Kind::Date:
        return QString("19%1/04/0%2").arg(60 + row).arg(row + 1);
    case GridColumn::Kind::Number:
        return QString::number(3 + row * 11);
    case GridColumn::Kind::CodeCombo:
        // With no items the code is 01, 02 and so on. Otherwise the row-th item is cut to
        // codeWidth characters, but never fewer than 2. A row past the last item gives an empty
        // text.
        return col.items.isEmpty() ? QString("0%1").arg(row + 1)
                                   : col.items.value(row).left(qMax(2, col.codeWidth));
    default:
        break;
    }
    // Only three names, so a fourth row would get an empty text. Every other text column gets
    // 第101号, 第102号 and so on.
    if (col.key == "Shimei")
        return QStringList{"山田　太郎", "佐藤　花子", "鈴木　一郎"}.value(row);
    return QString("第%1号").arg(row + 101);
}

} // namespace

TEST_P(StaffScreens, CaptionsLineUpAndEditorCoversItsCell)
{
    const ScreenCase& c = GetParam();
    install(c.edition);
    openWindow();
    // A fixed size makes the positions compared below, and the saved pictures, the same on every
    // run.
    window().resize(1400, 900);
    startEntry(c.code);
    WizardPage* page = window().pageNamed(c.page);
    ASSERT_NE(page, nullptr);
    // Shows the page directly instead of pressing 次へ through the pages before it.
    window().pgctrl1()->setCurrentWidget(page);

    KvGrid* grid = nullptr;
    StaffCaptionStrip* strip = nullptr;
    int editColumn = -1;
    if (auto* s = qobject_cast<GijutsushokuinSokatsuPage*>(page)) {
        grid = s->grid();
        strip = s->captions();
        // The counts 4, 8 and 12 go into column 2 of the first three rows.
        for (int r = 0; r < 3; ++r)
            grid->setCell(r, 2, QString::number((r + 1) * 4));
        editColumn = 2;
        // The totals sit under their count columns.
        if (s->zenshaEdit()) {
            // Lets the pending layout settle, so the positions read below are the laid-out ones.
            QApplication::processEvents();
            const QList<QWidget*> totals = {s->zenshaEdit(), s->ininsakiEdit()};
            for (int k = 0; k < 2; ++k) {
                // For k = 0 and 1, the total widget must start at the window x of column 2 + k and
                // be exactly as wide as that column.
                const int cellX =
                    grid->viewport()
                        ->mapTo(&window(), QPoint(grid->columnViewportPosition(2 + k), 0))
                        .x();
                EXPECT_EQ(totals[k]->mapTo(&window(), QPoint(0, 0)).x(), cellX) << k;
                EXPECT_EQ(totals[k]->width(), grid->columnWidth(2 + k)) << k;
            }
        }
    } else if (auto* m = qobject_cast<GijutsushokuimmeiboPage*>(page)) {
        grid = m->grid();
        strip = m->captions();
        // Two added rows, so that rows 0 to 2 can be filled below.
        grid->addRow();
        grid->addRow();
        for (int r = 0; r < 3; ++r)
            for (int col = 2; col < grid->columnCount(); ++col)
                grid->setCell(r, col, sample(grid->column(col), r));
        // The first code-combo or date column is the one edited with F2 below. If the page has
        // neither, the assert after the loop fails.
        for (int col = 2; col < grid->columnCount() && editColumn < 0; ++col)
            if (grid->column(col).kind == GridColumn::Kind::CodeCombo ||
                grid->column(col).kind == GridColumn::Kind::Date)
                editColumn = col;
    }
    ASSERT_NE(grid, nullptr);
    ASSERT_GE(editColumn, 0);
    QApplication::processEvents();

    // Each caption box starts where its first column starts.
    QWidget* top = &window();
    for (QLabel* label : strip->labels()) {
        const int labelX = label->mapTo(top, QPoint(0, 0)).x();
        bool matched = false;
        for (int col = 0; col < grid->columnCount(); ++col) {
            // A hidden column is passed over, so no caption can match it.
            if (grid->isColumnHidden(col))
                continue;
            const int cellX =
                grid->viewport()->mapTo(top, QPoint(grid->columnViewportPosition(col), 0)).x();
            // A caption matches a column whose left edge is within 1 pixel of its own. Its width
            // may fall up to 4 pixels short of the text's size hint.
            if (qAbs(cellX - labelX) <= 1) {
                matched = true;
                // And is no narrower than its text.
                EXPECT_GE(label->width(), label->sizeHint().width() - 4)
                    << label->text().toStdString();
                break;
            }
        }
        EXPECT_TRUE(matched) << label->text().toStdString();
    }

    grid->setFocus();
    // Row 1 is in the middle of the three filled rows. The editor F2 opens there must take exactly
    // the cell's visual rectangle.
    grid->setCurrentCell(1, editColumn);
    QApplication::processEvents();
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = grid->activeEditor();
    ASSERT_NE(editor, nullptr);
    const QRect cell = grid->visualRect(grid->model()->index(1, editColumn));
    EXPECT_EQ(editor->geometry(), cell);

    const QString dir = qEnvironmentVariable("STAFF_SHOTS_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        // mid(5) drops the first five characters of the page name, so
        // tbshtGijutsushokuinSokatsu_Koji is saved as the edition name followed by
        // _GijutsushokuinSokatsu_Koji.png.
        const QString file = dir + "/" + editionCase(c.edition).name + "_" + c.page.mid(5) + ".png";
        EXPECT_TRUE(window().grab().save(file)) << file.toStdString();
    }
}

// One test for each entry of kScreens.
INSTANTIATE_TEST_SUITE_P(Pages, StaffScreens, ::testing::ValuesIn(kScreens));
