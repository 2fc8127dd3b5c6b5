// 「他の自治体用に作成」 driven from the top page of a Velmar program folder that has the
// Quell and Darnow program folders beside it.
#include "editions/Tfrm_Main_Quell_Marsk.h"
#include "storage/DraftStore.h"
#include "support/TestPaths.h"
#include "widgets/KvGrid.h"
#include "wizard/ConversionReportDialog.h"
#include "wizard/ConvertDialog.h"
#include "wizard/EditionSwitch.h"
#include "wizard/MenuPage.h"
#include "wizard/WizardFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

// Source entries for the conversions. The test re-reads kDarnowKoji afterwards to show that
// converting leaves the file unchanged.
const QString kDarnowKoji = kvtest::fixture(u"darnowdocs_entry/fixtures/darnow_koji.qx9");
const QString kVelmarKoji = kvtest::fixture(u"velmardocs_koji/fixtures/velmar_koji_full.qx9");

// Reads a whole file. A file that is missing or cannot be read gives an empty array, so two such
// reads compare equal.
QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ConvertFlowTest : public WizardFixture
{
protected:
    void SetUp() override
    {
        // The program under test is the first of allEditions(). Quell and Darnow exist only as
        // folders beside it, at m_dir/<edition>/, which are the paths the handover tests check.
        install(allEditions()[0]);
        // The other editions' program folders beside this one, as run.sh lays them out.
        for (const QString& edition : {QStringLiteral("quell"), QStringLiteral("darnow")}) {
            const QString folder = m_dir.path() + "/" + edition + "/systemdata/";
            QDir().mkpath(folder);
            // The sys and mst files are copied from the source tree. A failed copy is not checked
            // here; it only shows up later, when a test asserts.
            for (const QString& f : {QStringLiteral("sys"), QStringLiteral("mst")})
                QFile::copy(kvtest::sourcePath(u"data/%1/systemdata/%2").arg(edition, f),
                            folder + f);
        }
        // Replaces how ConvertDialog is shown, so the test drives the dialog itself. The lambda
        // records every offered target, queues m_source for the browse button, selects m_target by
        // its text, records the category and presses create. The category is read after browsing,
        // so it is the one shown once the file is chosen. The previous presenter is kept so
        // TearDown can restore it.
        m_previousDialog = ConvertDialog::setPresenter([this](ConvertDialog& d) {
            targets.clear();
            for (int i = 0; i < d.targetCombo()->count(); ++i)
                targets << d.targetCombo()->itemText(i);
            m_dialogs->nextFile = m_source;
            d.browseButton()->click();
            // findText gives -1 when no item has the text m_target, which leaves the combo with no
            // selection.
            d.targetCombo()->setCurrentIndex(d.targetCombo()->findText(m_target));
            category = d.categoryCombo()->currentText();
            d.createButton()->click();
        });
        // Counts each time the report is shown and flattens each row into its cells joined by '|',
        // so a test can look for consecutive cells as one substring. With m_openRow set, the row
        // it picks is opened and the resulting note is kept; otherwise the report is closed.
        m_previousReport = ConversionReportDialog::setPresenter([this](ConversionReportDialog& r) {
            ++reports;
            reportRows.clear();
            for (int row = 0; row < r.table()->rowCount(); ++row) {
                QStringList cells;
                for (int c = 0; c < r.table()->columnCount(); ++c)
                    cells << r.table()->item(row, c)->text();
                reportRows << cells.join(u'|');
            }
            if (m_openRow) {
                r.openRow(m_openRow(r));
                opened = r.opened();
            } else
                r.closeButton()->click();
        });
    }
    void TearDown() override
    {
        // Both lambdas capture this, so the previous presenters are put back before the fixture is
        // gone. takeEditionSwitch consumes any switch a test did not take.
        ConvertDialog::setPresenter(m_previousDialog);
        ConversionReportDialog::setPresenter(m_previousReport);
        takeEditionSwitch();
        WizardFixture::TearDown();
    }
    // Stores what the presenters need, then clicks the menu's convert button. The tests read
    // targets, category and reports right after this call.
    void convert(const QString& source, const QString& target)
    {
        m_source = source;
        m_target = target;
        click(m_window->menuPage()->plBtnConvert());
    }

    QStringList targets;
    QString category;
    int reports = 0;
    QStringList reportRows;
    ConversionNote opened;
    // Picks the report row to open. Leaving it empty makes the report presenter just close the
    // report.
    std::function<int(ConversionReportDialog&)> m_openRow;

private:
    QString m_source;
    QString m_target;
    ConvertDialog::Presenter m_previousDialog;
    ConversionReportDialog::Presenter m_previousReport;
};

TEST_F(ConvertFlowTest, AnEntryForThisMunicipalityOpensAsADraftOnPageOne)
{
    openWindow();
    const QByteArray source = bytes(kDarnowKoji);
    convert(kDarnowKoji, QStringLiteral("Velmar市（2027年度）"));

    // Every installation beside the program is offered, this one too.
    EXPECT_EQ(targets,
              (QStringList{"Velmar市（2027年度）", "Quell町（2027年度）", "Darnow町（2027年度）"}));
    EXPECT_EQ(category, QStringLiteral("建設工事"));
    // The conversion only reads its source: the file is byte for byte the same as before.
    EXPECT_EQ(bytes(kDarnowKoji), source);
    EXPECT_EQ(activePage(), 1);
    EXPECT_EQ(readText(tmp(), "ShinseikikanNo"), "990017");
    EXPECT_EQ(readText(tmp(), "ShogoMeisho"), readText(kDarnowKoji, "ShogoMeisho"));
    // The draft of its company, marked as made from another municipality's data.
    const QList<DraftInfo> list = DraftStore(dm().UserDataFolder()).list();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].origin, DraftOrigin::Converted);
    EXPECT_EQ(list[0].entry.tradeName, readText(kDarnowKoji, "ShogoMeisho"));
    // The report names what Velmar has no place for.
    EXPECT_EQ(reports, 1);
    // The trailing '|' makes the match end at a cell boundary, so a longer third cell would not
    // match.
    EXPECT_TRUE(reportRows.join('\n').contains("引継ぎなし|経営事項審査結果及び入札参加希望業種|"
                                               "建設工事の種類（10行目）|"))
        << reportRows.join('\n').toStdString();
}

TEST_F(ConvertFlowTest, ALineOfTheReportOpensItsField)
{
    openWindow();
    // Picks the first row whose column 0 is 未入力 and whose column 1 is 技術職員（建設工事）, or -1 if there
    // is none.
    m_openRow = [](ConversionReportDialog& r) {
        // The first line about a column of the staff list.
        for (int row = 0; row < r.table()->rowCount(); ++row)
            if (r.table()->item(row, 1)->text() == "技術職員（建設工事）" &&
                r.table()->item(row, 0)->text() == "未入力")
                return row;
        return -1;
    };
    convert(kDarnowKoji, QStringLiteral("Velmar市（2027年度）"));
    ASSERT_TRUE(m_window->activePage());
    EXPECT_EQ(m_window->activePage()->spec().name, "tbshtGijutsushokuimmeibo_Koji");
    KvGrid* grid = m_window->activePage()->findChild<KvGrid*>();
    ASSERT_NE(grid, nullptr);
    const QModelIndex current = grid->currentIndex();
    EXPECT_EQ(current.row(), 0);
    ASSERT_GE(current.column(), 0);
    EXPECT_FALSE(opened.at.key.isEmpty());
    // The grid's current cell must be row 0, in the column whose key is the one the opened note
    // points at.
    EXPECT_EQ(grid->columns().at(current.column()).key, opened.at.key);
}

TEST_F(ConvertFlowTest, AnEntryForAnotherMunicipalityHandsOverToItsWindow)
{
    openWindow();
    // Yes to the question about switching to the other municipality's window. The report is then
    // not shown in this window (reports stays 0).
    m_messages->answer(kvmsg::Answer::Yes);
    convert(kVelmarKoji, QStringLiteral("Quell町（2027年度）"));
    ASSERT_TRUE(m_messages->saw("Quell町の入力画面に切り替えて開きますか？"))
        << (m_messages->messages.isEmpty() ? QString() : m_messages->messages[0].text)
               .toStdString();
    EXPECT_EQ(reports, 0);
    std::optional<EditionSwitch> handOver = takeEditionSwitch();
    ASSERT_TRUE(handOver);
    EXPECT_EQ(handOver->exeFilePath, m_dir.path() + "/quell/KV_QX9");
    EXPECT_TRUE(handOver->draft.startsWith(m_dir.path() + "/quell/UserData/Drafts/"))
        << handOver->draft.toStdString();
    EXPECT_EQ(readText(handOver->draft, "ShinseikikanNo"), "990033");
    // Lets queued events run before visibility is checked. The window may be gone (null) or only
    // hidden.
    QApplication::processEvents();
    EXPECT_TRUE(!m_window || !m_window->isVisible());

    // What the program then does: Quell's data module and window, the draft opened.
    closeWindow();
    // The old data module is destroyed before the new one is built. The new one uses the
    // handover's program path and edition, as the started program would.
    m_dm.reset();
    m_dm = std::make_unique<Tfrm_DataModule1>(handOver->exeFilePath, m_dir.path() + "/docs",
                                              handOver->edition);
    openWindow(Tfrm_Main_Quell_Marsk::Tables());
    ASSERT_TRUE(m_window->openConvertedDraft(handOver->draft, handOver->notes));
    // The report is shown once the target window opens the draft with the handed-over notes.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(activePage(), 1);
    EXPECT_EQ(readText(tmp(), "ShinseikikanNo"), "990033");
    EXPECT_EQ(readText(tmp(), "ShogoMeisho"), readText(kVelmarKoji, "ShogoMeisho"));
    EXPECT_TRUE(reportRows.join('\n').contains("解体")) << reportRows.join('\n').toStdString();
}

TEST_F(ConvertFlowTest, DeclinedTheEntryWaitsAmongTheOtherMunicipalitysDrafts)
{
    openWindow();
    // No to the switch: there is no handover and this window stays on page 0. The converted draft
    // still waits in Darnow's draft store, and nothing is added to this installation's.
    m_messages->answer(kvmsg::Answer::No);
    convert(kVelmarKoji, QStringLiteral("Darnow町（2027年度）"));
    EXPECT_FALSE(takeEditionSwitch());
    EXPECT_TRUE(m_window && m_window->isVisible());
    EXPECT_EQ(activePage(), 0);
    const QList<DraftInfo> darnow = DraftStore(m_dir.path() + "/darnow/UserData/").list();
    ASSERT_EQ(darnow.size(), 1);
    EXPECT_EQ(darnow[0].origin, DraftOrigin::Converted);
    EXPECT_EQ(darnow[0].entry.shinseikikanNo, "990025");
    EXPECT_TRUE(DraftStore(dm().UserDataFolder()).list().isEmpty());
}

} // namespace
