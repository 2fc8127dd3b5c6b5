// Not a test: draws every track record page of every edition with a few rows filled and
// an editor open, one PNG per page, so that the layout can be looked at.
//   jisseki_snapshot <output folder>
#include "editions/Tfrm_Main_Darnow_Marsk.h"
#include "editions/Tfrm_Main_Quell_Marsk.h"
#include "editions/Tfrm_Main_Velmar_Ostrel.h"
#include "pages/JissekiPage.h"
#include "pages/JissekiSummary.h"
#include "pages/PageMakers.h"
#include "shell/Messages.h"
#include "storage/Tfrm_DataModule1.h"
#include "support/TestPaths.h"
#include "widgets/CalcEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/KvGrid.h"
#include "wizard/TMainFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

// Gives three grid rows a value in every column from 2 onward, chosen by column kind so that each
// kind's look is shown. It then fills the summary amounts and the first period's start, and moves
// the current cell to row 1 in editorColumn.
void fill(JissekiPage* page, int editorColumn)
{
    KvGrid* grid = page->grid();
    grid->setRowCount(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 2; c < grid->columnCount(); ++c) {
            const GridColumn& col = grid->column(c);
            QString text;
            switch (col.kind) {
            case GridColumn::Kind::Text:
                text =
                    r == 1
                        ? QStringLiteral("株式会社ＡＢＣ建設コンサルタント") // too long on purpose
                        : QStringLiteral("発注者%1").arg(r + 1);
                break;
            case GridColumn::Kind::PickList:
                text = r == 0 ? QStringLiteral("元請") : QStringLiteral("下請");
                break;
            case GridColumn::Kind::CodeCombo: {
                const QStringList items = page->codeItems();
                // With no code items every row shows "01"; otherwise row r takes item r, cut to
                // codeWidth characters when that is positive. value(r) gives an empty string when
                // there are fewer than r+1 items.
                text = items.isEmpty()
                           ? QStringLiteral("01")
                           : items.value(r).left(col.codeWidth > 0 ? col.codeWidth : 99);
                break;
            }
            case GridColumn::Kind::Number:
                text = QStringLiteral("12,345,678");
                break;
            case GridColumn::Kind::Date:
                text = QStringLiteral("2024/04/0%1").arg(r + 1);
                break;
            // Other kinds stay empty.
            default:
                break;
            }
            grid->setCell(r, c, text);
        }
    if (JissekiSummary* s = page->summary()) {
        for (const JissekiSummaryRow& row : s->spec().rows)
            if (CalcEdit* e = s->amountEdit(0, row.n))
                e->setStoredText(QString::number(row.n * 1234567));
        if (DateEdit* d = s->periodStart(s->spec().periods.first()))
            d->setStoredText(QStringLiteral("2023/04/01"));
    }
    grid->setFocus();
    // Starting from another column in row 1 (2 when the target is 3, else 3) makes the second call
    // a real change of current cell.
    grid->setCurrentCell(1, editorColumn == 3 ? 2 : 3);
    grid->setCurrentCell(1, editorColumn);
    // Lets pending focus and cell-change events run before the caller grabs the window.
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    // Falls back to the offscreen platform only when none is set, so the tool runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    // Every message box is answered No, so nothing waits for a user.
    kvmsg::setHandler([](const kvmsg::Message&) { return kvmsg::Answer::No; });

    struct Edition_
    {
        const char* folder;
        EditionTables (*tables)();
    };
    const Edition_ editions[] = {{"velmar", &Tfrm_Main_Velmar_Ostrel::Tables},
                                 {"quell", &Tfrm_Main_Quell_Marsk::Tables},
                                 {"darnow", &Tfrm_Main_Darnow_Marsk::Tables}};
    for (const Edition_& edition : editions) {
        // Each edition gets its own temporary folder with copies of the sample sys and mst, laid
        // out as the fixture's install does; failed copies are not checked here.
        QTemporaryDir dir;
        const QString prog = dir.path() + "/prog";
        QDir().mkpath(prog + "/systemdata");
        const QString sample = kvtest::sourcePath() + "/data/" + edition.folder + "/systemdata/";
        QFile::copy(sample + "sys", prog + "/systemdata/sys");
        QFile::copy(sample + "mst", prog + "/systemdata/mst");
        Tfrm_DataModule1 dm(prog + "/KV_QX9", dir.path() + "/docs");
        EditionTables tables = edition.tables();
        addPageMakers(tables, {PageId::Jisseki_Koji, PageId::Jisseki_Gyomu,
                               PageId::Jisseki_Tatemono, PageId::Jisseki_Buppin});
        // A fresh window for each category, so every page starts from its own new entry. A page
        // missing from the edition's tables is skipped and gets no image.
        for (const QString word : {"Koji", "Gyomu", "Tatemono", "Buppin"}) {
            TMainFrame window(tables);
            window.resize(1280, 960);
            window.show();
            auto* page = qobject_cast<JissekiPage*>(window.pageNamed("tbshtJisseki_" + word));
            if (!page)
                continue;
            // Starts a new entry, picks the page's category for it, then brings the page to the
            // front before the short wait.
            window.plBtnNewClick();
            window.plBtnNewCategoryClick(page->layout().category);
            window.pgctrl1()->setCurrentWidget(page);
            QTest::qWait(50);
            // The code combo where there is one, else the amount editor.
            int editorColumn = page->layout().codeColumn;
            if (editorColumn < 0)
                for (int c = 2; c < page->grid()->columnCount(); ++c)
                    if (page->grid()->column(c).kind == GridColumn::Kind::Number) {
                        editorColumn = c;
                        break;
                    }
            fill(page, editorColumn);
            QTest::qWait(50);
            // For example out/velmar_Koji.png; the second grab after scrolling gets a "_lower"
            // suffix.
            const QString file = QStringLiteral("%1/%2_%3.png").arg(out, edition.folder, word);
            window.grab().save(file);
            // The summary block below the grid.
            page->scrollBox()->ensureWidgetVisible(page->summary() ? (QWidget*)page->summary()
                                                                   : page->grid());
            QTest::qWait(50);
            window.grab().save(QStringLiteral("%1/%2_%3_lower.png").arg(out, edition.folder, word));
            // Only the first image's path is printed per page.
            std::printf("%s\n", file.toLocal8Bit().constData());
        }
    }
    return 0;
}
