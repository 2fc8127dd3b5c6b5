/*
 * Drives previewing, printing and PDF export of documents from the wizard window. A PrintRecorder
 * swaps kvprint's print handlers so that print jobs and opened previews are recorded instead of
 * reaching a printer or a modal window. PreviewPrint(docIndex, printFlag) is the entry point under
 * test, and the dispatcher's lastDrawn() exposes the canvas it drew. Tests that need the real
 * modal PreviewWindow clear the handlers and drive the window from QTimer callbacks, which run
 * inside its event loop while PreviewPrint blocks; they restore the saved handlers before
 * checking. The category fixtures copy a filled .qx9 into the installation's cd folder, stamp it
 * with the installation's values and open it for printing.
 */
#include "documents/DocumentCatalog.h"
#include "printing/CupsPrinting.h"
#include "storage/TXMLIniFile.h"
#include "support/TestPaths.h"
#include "wizard/PreviewPageView.h"
#include "wizard/PreviewWindow.h"
#include "wizard/PrintDispatcher.h"
#include "wizard/PrintPage.h"
#include "wizard/PrintSeams.h"
#include "wizard/SavePage.h"
#include "wizard/WizardFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Stands in for the printer, the modal preview and the print dialog, and records what
// reached them.
class PrintRecorder
{
public:
    // setPrintHandlers returns the handlers it replaces; they are kept and put back in the
    // destructor, so the recording lasts exactly as long as the recorder. The print stub answers
    // with a job numbered by the count of jobs so far, so the first job is 1.
    PrintRecorder()
    {
        m_previous = kvprint::setPrintHandlers({
            [this](const std::vector<KvPage>& pages, const PrintRequest& request) {
                // Records the page count and the request title, for example (1, "『CD/FDラベル』").
                printed.push_back({int(pages.size()), request.title});
                return kvcups::SubmittedJob{request.printer, int(printed.size())};
            },
            [this](PreviewWindow& window) {
                // The preview is recorded before onPreview runs, and no window is shown, so
                // PreviewPrint returns at once.
                previews.push_back({window.pageCount(), window.windowTitle()});
                if (onPreview)
                    onPreview(window);
            },
            {},
        });
    }
    ~PrintRecorder() { kvprint::setPrintHandlers(std::move(m_previous)); }
    // Leaves printing to the real default printer.
    void useRealPrinter()
    {
        // Swapping in an empty set hands back the current one. Only printPages is cleared before
        // reinstalling, so previews are still recorded while printing reaches the real printer.
        kvprint::PrintHandlers h = kvprint::setPrintHandlers({});
        h.printPages = {};
        kvprint::setPrintHandlers(std::move(h));
    }

    // Each entry is (page count, title) for one print job.
    QList<std::pair<int, QString>> printed;
    // Each entry is (page count, window title) for one preview.
    QList<std::pair<int, QString>> previews;
    // Optional hook that lets a test inspect each recorded preview window.
    std::function<void(PreviewWindow&)> onPreview;

private:
    kvprint::PrintHandlers m_previous;
};

class PreviewPrintTest : public WizardFixture
{
protected:
    void SetUp() override
    {
        // The first edition, whose catalog these tests query as DocEdition::Velmar.
        install(allEditions()[0]);
        openWindow();
        startNew(GyoshuCategory::Koji);
    }
    PrintDispatcher& dispatcher() { return *m_window->printDispatcher(); }
    // A member, so every test begins with recording handlers installed.
    PrintRecorder m_print;
};

} // namespace

TEST_F(PreviewPrintTest, UnbuiltDocumentSaysSoAndDrawsNothing)
{
    int unbuilt = 0;
    // Takes the first Velmar entry not yet available; a DocIndex of 0 means none was found and the
    // test is skipped.
    for (const DocEntry& e : DocumentCatalog::Entries(DocEdition::Velmar))
        if (!e.Available()) {
            unbuilt = e.DocIndex;
            break;
        }
    if (unbuilt == 0)
        GTEST_SKIP() << "every Velmar document is built";
    // Both the preview path and the print path must give exactly one notice and draw nothing. The
    // messages are cleared on each pass, so the count belongs to one call.
    for (bool printFlag : {false, true}) {
        m_messages->clear();
        m_window->PreviewPrint(unbuilt, printFlag);
        ASSERT_EQ(m_messages->messages.size(), 1);
        EXPECT_EQ(m_messages->messages[0].text, kDocNotYetAvailable);
        EXPECT_EQ(dispatcher().lastDrawn(), nullptr);
    }
    EXPECT_TRUE(m_print.previews.isEmpty());
    EXPECT_TRUE(m_print.printed.isEmpty());
}

TEST_F(PreviewPrintTest, DocIndexWithoutEntryDrawsNothingSilently)
{
    // Indexes 5 and 99 have no catalog entry here; neither path shows a message or reaches the
    // recorder.
    m_window->PreviewPrint(5, false);
    m_window->PreviewPrint(99, true);
    EXPECT_TRUE(m_messages->messages.isEmpty());
    EXPECT_TRUE(m_print.previews.isEmpty());
    EXPECT_TRUE(m_print.printed.isEmpty());
}

TEST_F(PreviewPrintTest, SaveLabelButtonPreviewsOnePage)
{
    // The label button previews a one-page document titled "印刷プレビュー" and prints nothing.
    m_window->plbtnQX9Save_LabelPrintClick();
    EXPECT_TRUE(m_messages->messages.isEmpty());
    ASSERT_EQ(m_print.previews.size(), 1);
    EXPECT_EQ(m_print.previews[0], std::make_pair(1, QStringLiteral("印刷プレビュー")));
    EXPECT_TRUE(m_print.printed.isEmpty());
}

// The real modal window: a timer closes it through its own close button.
TEST_F(PreviewPrintTest, PreviewWindowOpensModalAndClosesByItsButton)
{
    // Empty handlers let the real modal window open; the saved set goes back as soon as
    // PreviewPrint returns.
    kvprint::PrintHandlers keep = kvprint::setPrintHandlers({});
    int pages = -1;
    QStringList captions;
    bool modal = false;
    // PreviewPrint blocks in the preview's modal loop, where this zero-delay timer fires. If no
    // preview is active, the values stay at -1 and false, and the checks below fail.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget());
        if (!window)
            return;
        pages = window->pageCount();
        modal = window->isModal() && window->isMaximized();
        for (QPushButton* b : window->findChildren<QPushButton*>())
            captions << b->accessibleName();
        window->findChild<QPushButton*>("btnClose")->click();
    });
    m_window->PreviewPrint(20, false);
    kvprint::setPrintHandlers(std::move(keep));
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(modal);
    // Ten buttons with ten distinct accessible names.
    EXPECT_EQ(captions.size(), 10);
    EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()).size(), 10);
}

// The frame closed (title bar) while its real modal preview is open, as the program
// shows it: deleted on close. Approved, the preview closes and then the frame, each once;
// refused, both stay.
struct CloseOverPreviewCase
{
    // Index into allEditions().
    int edition;
    kvmsg::Answer answer;
    bool closes;
};

// Gives each parameter a readable name in the test output, such as the edition name followed by
// "closes".
void PrintTo(const CloseOverPreviewCase& c, std::ostream* os)
{
    *os << allEditions()[c.edition].name.toStdString() << (c.closes ? " closes" : " stays");
}

class CloseOverPreviewTest : public WizardFixture,
                             public ::testing::WithParamInterface<CloseOverPreviewCase>
{
protected:
    void SetUp() override
    {
        install(allEditions()[GetParam().edition]);
        openWindow();
        startNew(GyoshuCategory::Koji);
    }
};

TEST_P(CloseOverPreviewTest, ThePreviewClosesFirstAndTheFrameOnce)
{
    const CloseOverPreviewCase& c = GetParam();
    kvprint::PrintHandlers keep = kvprint::setPrintHandlers({});
    // Closing now deletes the frame. m_window is checked with isNull() below, so it shows when the
    // deletion has happened.
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_messages->clear();
    // The answer to the close question: Yes closes the frame, No keeps both windows.
    m_messages->answer(c.answer);
    bool previewOpen = false;
    bool stillOpenAfterClose = false;
    // Runs inside the preview's modal loop. It closes the frame, which asks the question. If the
    // preview is still modal afterwards, it is closed by its button so PreviewPrint can return.
    QTimer::singleShot(0, [&] {
        previewOpen = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget());
        m_window->close();
        auto* preview = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget());
        stillOpenAfterClose = preview != nullptr;
        if (preview)
            preview->findChild<QPushButton*>("btnClose")->click();
    });
    m_window->plbtnQX9Save_LabelPrintClick();
    kvprint::setPrintHandlers(std::move(keep));

    EXPECT_TRUE(previewOpen);
    // On Yes the preview has already closed by the time close() returns; on No it is still open.
    EXPECT_EQ(stillOpenAfterClose, !c.closes);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The frame must still exist here, because its deletion is deferred past the preview's loop.
    ASSERT_TRUE(m_window); // never deleted under the running preview
    QCoreApplication::processEvents();
    // Deferred deletions run only when processed explicitly; only after this does m_window become
    // null on Yes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_window.isNull(), c.closes);
}

// Edition 1 with both answers, and edition 0 with Yes.
INSTANTIATE_TEST_SUITE_P(Editions, CloseOverPreviewTest,
                         ::testing::Values(CloseOverPreviewCase{1, kvmsg::Answer::No, false},
                                           CloseOverPreviewCase{1, kvmsg::Answer::Yes, true},
                                           CloseOverPreviewCase{0, kvmsg::Answer::Yes, true}));

TEST_F(PreviewPrintTest, PrintAsksFirstAndPrintsNothingOnNo)
{
    // With printFlag true, the question comes first. No prints nothing, while Yes on the second
    // call submits one job and opens no preview.
    m_messages->answer(kvmsg::Answer::No);
    m_window->PreviewPrint(20, true);
    ASSERT_EQ(m_messages->messages.size(), 1);
    EXPECT_EQ(m_messages->messages[0].text, "『CD/FDラベル』を印刷してもよろしいですか？");
    EXPECT_EQ(m_messages->messages[0].caption, "確認");
    EXPECT_EQ(m_messages->messages[0].buttons, kvmsg::Buttons::YesNo);
    EXPECT_TRUE(m_print.printed.isEmpty());

    m_messages->answer(kvmsg::Answer::Yes);
    m_window->PreviewPrint(20, true);
    ASSERT_EQ(m_print.printed.size(), 1);
    EXPECT_EQ(m_print.printed[0], std::make_pair(1, QStringLiteral("『CD/FDラベル』")));
    EXPECT_TRUE(m_print.previews.isEmpty());
}

// Without a print service, or without a printer, a row's 印刷 says which is missing.
TEST_F(PreviewPrintTest, PrintWithoutAPrinterReportsWhy)
{
    // Meaningful only without a default printer; otherwise the real print would succeed.
    if (!kvcups::defaultPrinter().isEmpty())
        GTEST_SKIP() << "a default printer is installed";
    m_print.useRealPrinter();
    m_messages->answer(kvmsg::Answer::Yes);
    m_window->PreviewPrint(20, true);
    // Two messages: the confirmation, then the error. Which error it is depends on whether the
    // print service is running.
    ASSERT_EQ(m_messages->messages.size(), 2);
    EXPECT_EQ(m_messages->messages[1].caption, "エラー");
    EXPECT_EQ(m_messages->messages[1].text,
              kvcups::serviceRunning() ? kvcups::kNoPrinter : kvcups::kNoPrintService);
}

// The preview's print button goes through the print dialog; a range prints those pages.
TEST_F(PreviewPrintTest, PreviewPrintButtonPrintsTheChosenRange)
{
    // h holds the recorder's handlers, including its printPages, so the print started from the
    // preview is still recorded in m_print.printed.
    kvprint::PrintHandlers h = kvprint::setPrintHandlers({});
    int dialogs = 0;
    // Stands in for the dialog: it is offered the document's one page, chooses the range 1–1 and
    // accepts.
    h.printDialog = [&](QPrinter& printer, int count, QWidget*) {
        ++dialogs;
        EXPECT_EQ(count, 1);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(1, 1);
        return true;
    };
    h.showPreview = [](PreviewWindow& window) {
        // On a one-page document, Next does not move past the last page, so the status still reads
        // "1 / 1".
        window.findChild<QPushButton*>("btnNextPage")->click();
        EXPECT_EQ(window.currentPage(), 1);
        EXPECT_TRUE(window.statusLabel()->text().contains("1 / 1"));
        window.printClick();
    };
    kvprint::setPrintHandlers(h);
    m_window->PreviewPrint(20, false);
    // Resets to empty handlers rather than to h; the recorder's destructor later restores the set
    // it saved.
    kvprint::setPrintHandlers({});
    EXPECT_TRUE(m_messages->messages.isEmpty());
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(m_print.printed.size(), 1);
    EXPECT_EQ(m_print.printed[0], std::make_pair(1, QStringLiteral("『CD/FDラベル』")));

    // Only when KV_GRAB_DIR is set. It saves screenshots of the print page and of the previews of
    // documents 20 and 1, and asserts nothing.
    if (const QString dir = qEnvironmentVariable("KV_GRAB_DIR"); !dir.isEmpty()) {
        m_window->resize(1280, 1000);
        m_window->show();
        // Presses Next until the print page is active or Next is disabled.
        while (!qobject_cast<PrintPage*>(m_window->activePage()) &&
               m_window->plBtnNext()->isEnabled())
            click(m_window->plBtnNext());
        QApplication::processEvents();
        m_window->grab().save(dir + "/printpage.png");
        for (int doc : {20, 1}) {
            // Captures doc by reference, so each pass saves the image under the current document's
            // number.
            h.showPreview = [&](PreviewWindow& window) {
                window.resize(1280, 1000);
                window.show();
                QApplication::processEvents();
                window.grab().save(dir + QString("/preview-%1.png").arg(doc));
            };
            kvprint::setPrintHandlers(h);
            m_window->PreviewPrint(doc, false);
            kvprint::setPrintHandlers({});
        }
    }
}

// 工事経歴書 goes to the landscape canvas, the application form to the portrait one; the
// preview takes the orientation the document drew its pages in.
TEST_F(PreviewPrintTest, CanvasAndPreviewOrientationFollowTheDocument)
{
    struct Case
    {
        int doc;
        bool landscapeCanvas;
    };
    // Document 6 must use the landscape canvas and document 1 the portrait one; a document not yet
    // available is skipped.
    for (const Case& c : {Case{6, true}, Case{1, false}}) {
        const DocEntry* entry = DocumentCatalog::Find(DocEdition::Velmar, c.doc);
        ASSERT_NE(entry, nullptr);
        if (!entry->Available())
            continue;
        // Stays Portrait unless the preview hook reports otherwise.
        QPageLayout::Orientation shown = QPageLayout::Portrait;
        m_print.onPreview = [&](PreviewWindow& window) { shown = window.preview()->orientation(); };
        m_window->PreviewPrint(c.doc, false);
        EXPECT_TRUE(m_messages->messages.isEmpty()) << c.doc;
        const PageCanvas* drawn = dispatcher().lastDrawn();
        ASSERT_NE(drawn, nullptr) << c.doc;
        EXPECT_EQ(drawn, c.landscapeCanvas ? &dispatcher().plPrevLandscape()
                                           : &dispatcher().plPrevPortrait());
        ASSERT_FALSE(drawn->pages().empty());
        // The preview's orientation must match that of the first drawn page.
        const bool landscapePages = drawn->pages().front().orientation == poLandscape;
        EXPECT_EQ(shown == QPageLayout::Landscape, landscapePages) << c.doc;
    }
}

// What the user typed on an entry page reaches the document previewed from the print
// page: the frame writes the working copy on the way there.
TEST_F(PreviewPrintTest, PreviewFromThePrintPageShowsThePagesData)
{
    // Searched by name anywhere in the window; the test is skipped when the field does not exist.
    auto* name = m_window->findChild<QLineEdit*>("plKEdtShogoMeisho1");
    if (!name)
        GTEST_SKIP() << "the applicant page is not built";
    name->setText("Sample Kensetsu");
    PrintPage* page = nullptr;
    while (!(page = qobject_cast<PrintPage*>(m_window->activePage())) &&
           m_window->plBtnNext()->isEnabled())
        click(m_window->plBtnNext());
    ASSERT_NE(page, nullptr);
    QString drawnText;
    // Collects every text command on the canvas while the preview is recorded. The typed name can
    // only appear if the page's data was written before drawing.
    m_print.onPreview = [&](PreviewWindow&) {
        for (const KvPage& p : dispatcher().lastDrawn()->pages())
            for (const KvPageCmd& cmd : p.commands)
                if (const auto* text = std::get_if<KvTextCmd>(&cmd))
                    drawnText += text->text;
    };
    click(page->previewButton("K1"));
    ASSERT_EQ(m_print.previews.size(), 1);
    EXPECT_TRUE(drawnText.contains("Sample")) << drawnText.left(200).toStdString();
}

namespace {

// The print pages of the consultant, building-management and goods categories, reached by
// printing a filled file of each.
class CategoryPreviewTest : public WizardFixture
{
protected:
    void SetUp() override
    {
        install(allEditions()[0]);
        openWindow();
    }
    // The category's fixture entry, made a file of this installation, opened for printing.
    void openFixture(const QString& name)
    {
        // Replaces any earlier copy in m_dir/cd, then makes it owner-writable so the writes below
        // can open it.
        QDir().mkpath(m_dir.path() + "/cd");
        const QString file = m_dir.path() + "/cd/" + name;
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(kvtest::fixture(u"velmardocs_gtb/fixtures/") + name, file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        {
            // Scoped so the TXMLIniFile is destroyed before openForPrint reads the file;
            // UpdateFile writes the two values back.
            TXMLIniFile xml(file);
            xml.OpenNode(QStringLiteral("/"), false);
            xml.WriteString(QStringLiteral("ShinseikikanNo"), m_number);
            xml.WriteString(QStringLiteral("Haifunendo"), m_year);
            xml.UpdateFile();
        }
        openForPrint(file);
    }
    PrintRecorder m_print;
};

} // namespace

TEST_F(CategoryPreviewTest, EveryDocumentOfTheThreePrintPagesPreviews)
{
    const struct
    {
        const char* fixture;
        DocCategory category;
    } cases[] = {{"velmar_gyomu_full.qx9", DocCategory::Gyomu},
                 {"velmar_tatemono_full.qx9", DocCategory::Tatemono},
                 {"velmar_buppin_full.qx9", DocCategory::Buppin}};
    for (const auto& c : cases) {
        // Each file from the top menu of a fresh window.
        closeWindow();
        openWindow();
        openFixture(QString::fromUtf8(c.fixture));
        // The print flow's notice, and no error.
        for (const kvmsg::Message& m : m_messages->messages)
            EXPECT_NE(m.icon, kvmsg::Icon::Error) << c.fixture << " " << m.text.toStdString();
        // Cleared so the check inside the loop sees only messages from that one preview.
        m_messages->clear();
        for (const DocPrintRow& row : DocumentCatalog::PrintRows(DocEdition::Velmar, c.category)) {
            // Rows with DocIndex 0 have no document to preview.
            if (row.DocIndex == 0)
                continue;
            const DocEntry* entry = DocumentCatalog::Find(DocEdition::Velmar, row.DocIndex);
            ASSERT_NE(entry, nullptr);
            m_print.previews.clear();
            m_window->PreviewPrint(row.DocIndex, false);
            EXPECT_TRUE(m_messages->messages.isEmpty()) << entry->Routine.toStdString();
            ASSERT_EQ(m_print.previews.size(), 1) << entry->Routine.toStdString();
            EXPECT_GT(m_print.previews[0].first, 0) << entry->Routine.toStdString();
            const PageCanvas* drawn = m_window->printDispatcher()->lastDrawn();
            ASSERT_NE(drawn, nullptr);
            ASSERT_FALSE(drawn->pages().empty());
            EXPECT_EQ(drawn->pages().front().orientation, entry->Preview)
                << entry->Routine.toStdString();
            // Drawn from the chosen file: the lists give these page counts.
            const QHash<int, int> pages = {{11, 4}, {13, 2}, {14, 5}, {15, 3}, {17, 3}};
            if (pages.contains(row.DocIndex)) {
                EXPECT_EQ(m_print.previews[0].first, pages.value(row.DocIndex))
                    << entry->Routine.toStdString();
            }
        }
    }
}

namespace {

// Quell's print pages, reached by printing the filled Quell entry as a file of each category.
class QuellPreviewTest : public WizardFixture
{
protected:
    void SetUp() override
    {
        // The second edition, queried below as DocEdition::Quell.
        install(allEditions()[1]);
        openWindow();
    }
    void openFixture(const QString& GyoshuType)
    {
        QDir().mkpath(m_dir.path() + "/cd");
        // One file name per GyoshuType, so each category gets its own copy of the single Quell
        // fixture.
        const QString file = m_dir.path() + "/cd/quell-" + GyoshuType + ".qx9";
        QFile::remove(file);
        ASSERT_TRUE(
            QFile::copy(kvtest::fixture(u"quelldocs_common/fixtures/quell_full.qx9"), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        {
            TXMLIniFile xml(file);
            xml.OpenNode(QStringLiteral("/"), false);
            xml.WriteString(QStringLiteral("ShinseikikanNo"), m_number);
            xml.WriteString(QStringLiteral("Haifunendo"), m_year);
            // GyoshuType is overwritten as well, which lets one filled entry serve all three
            // categories.
            xml.WriteString(QStringLiteral("GyoshuType"), GyoshuType);
            xml.UpdateFile();
        }
        openForPrint(file);
    }
    PrintRecorder m_print;
};

} // namespace

TEST_F(QuellPreviewTest, EveryDocumentOfTheThreePrintPagesPreviews)
{
    const struct
    {
        const char* GyoshuType;
        DocCategory category;
        QHash<int, int> pages; // documents whose page count the entry fixes
    } cases[] = {{"0100000000", DocCategory::Koji, {{6, 3}, {7, 4}, {8, 4}, {9, 2}}},
                 {"0200000000", DocCategory::Gyomu, {{12, 3}, {16, 2}}},
                 {"0300000000", DocCategory::Buppin, {{18, 3}, {21, 3}}}};
    for (const auto& c : cases) {
        closeWindow();
        openWindow();
        openFixture(QString::fromLatin1(c.GyoshuType));
        for (const kvmsg::Message& m : m_messages->messages)
            EXPECT_NE(m.icon, kvmsg::Icon::Error) << c.GyoshuType << " " << m.text.toStdString();
        m_messages->clear();
        const auto& rows = DocumentCatalog::PrintRows(DocEdition::Quell, c.category);
        ASSERT_FALSE(rows.isEmpty());
        for (const DocPrintRow& row : rows) {
            const DocEntry* entry = DocumentCatalog::Find(DocEdition::Quell, row.DocIndex);
            ASSERT_NE(entry, nullptr) << row.Row.toStdString();
            // Unlike the Velmar loop, every row must have an available document, and there is no
            // DocIndex-0 skip.
            EXPECT_TRUE(entry->Available()) << entry->Routine.toStdString();
            m_print.previews.clear();
            m_window->PreviewPrint(row.DocIndex, false);
            EXPECT_TRUE(m_messages->messages.isEmpty()) << entry->Routine.toStdString();
            ASSERT_EQ(m_print.previews.size(), 1) << entry->Routine.toStdString();
            const PageCanvas* drawn = m_window->printDispatcher()->lastDrawn();
            ASSERT_NE(drawn, nullptr);
            ASSERT_FALSE(drawn->pages().empty());
            // Every page is checked, not only the first.
            for (const auto& page : drawn->pages())
                EXPECT_EQ(page.orientation, entry->Preview) << entry->Routine.toStdString();
            if (c.pages.contains(row.DocIndex)) {
                EXPECT_EQ(m_print.previews[0].first, c.pages.value(row.DocIndex))
                    << entry->Routine.toStdString();
            }
        }
    }
}

// "PDFに保存": from a new construction entry, one click writes the page's documents as
// one PDF where the save dialog said, next to the submission file by default; with no
// delegate the power of attorney stays out; a cancelled dialog writes nothing.
TEST_F(PreviewPrintTest, SavePdfWritesThePagesDocumentsAsOneFile)
{
    PrintPage* page = nullptr;
    while (!(page = qobject_cast<PrintPage*>(m_window->activePage())) &&
           m_window->plBtnNext()->isEnabled())
        click(m_window->plBtnNext());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->savePdfButton(), nullptr);
    EXPECT_EQ(page->savePdfButton()->text(), "PDFに保存");

    QList<kvshell::OpenFileRequest> asked;
    // The answer has no suffix; ".pdf" is added, so every check below uses answer + ".pdf".
    QString answer = m_dir.path() + "/out/set"; // without the suffix: it is added
    kvshell::SaveFileHandler keep =
        kvshell::setSaveFileHandler([&](const kvshell::OpenFileRequest& r) {
            asked << r;
            return answer;
        });
    QDir().mkpath(m_dir.path() + "/out");
    // The delegate flag is set directly on the data module; document 4 must be offered only when
    // it is 1.
    for (bool delegate : {false, true}) {
        SCOPED_TRACE(delegate);
        dm().FDairininFlag = delegate ? 1 : 0;
        m_messages->clear();
        // Removed first, so its existence afterwards proves this click wrote it.
        QFile::remove(answer + ".pdf");
        click(page->savePdfButton());
        ASSERT_TRUE(QFile::exists(answer + ".pdf"));
        ASSERT_EQ(m_messages->messages.size(), 1);
        EXPECT_EQ(m_messages->messages[0].icon, kvmsg::Icon::Information);
        EXPECT_TRUE(m_messages->messages[0].text.contains(answer + ".pdf"));

        // As many pages as the documents the page offers draw on their own.
        int expected = 0;
        // The expected page count is the sum of each offered, available document drawn alone. For
        // example, documents drawing 1, 2 and 1 pages require "（4ページ）" in the notice and four page
        // objects in the file.
        for (int doc : page->offeredDocIndexes()) {
            if (!DocumentCatalog::Find(DocEdition::Velmar, doc)->Available())
                continue;
            m_window->PreviewPrint(doc, false);
            ASSERT_NE(dispatcher().lastDrawn(), nullptr);
            expected += int(dispatcher().lastDrawn()->pages().size());
        }
        EXPECT_EQ(page->offeredDocIndexes().contains(4), delegate);
        EXPECT_TRUE(
            m_messages->messages[0].text.contains(QStringLiteral("（%1ページ）").arg(expected)))
            << m_messages->messages[0].text.toStdString();
        QFile pdf(answer + ".pdf");
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const QString raw = QString::fromLatin1(pdf.readAll());
        // Counts PDF page objects; the negative lookahead skips the /Pages tree node.
        EXPECT_EQ(raw.count(QRegularExpression("/Type\\s*/Page(?!s)")), expected);
    }
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked[0].caption, "PDFに保存");
    // The suggested path's file name is the target file's complete base name plus ".pdf", so a
    // target named x.qx9 suggests x.pdf.
    EXPECT_EQ(QFileInfo(asked[0].folder).fileName(),
              QFileInfo(m_window->savePage()->plKEdtTargetFilepath()->text()).completeBaseName() +
                  ".pdf");

    // An empty answer stands for a cancelled dialog: no file is written and no message is shown.
    answer.clear();
    m_messages->clear();
    click(page->savePdfButton());
    EXPECT_TRUE(m_messages->messages.isEmpty());
    kvshell::setSaveFileHandler(keep);
}

namespace {

// A construction entry with many works: its 工事経歴書 runs to several pages.
void addWorks(const QString& file, int count)
{
    // Deletes any existing works list and rebuilds it with count Items. RowID runs 1..count, and
    // No1 cycles 1, 2, 3.
    TXMLIniFile ini(file);
    ini.OpenNode("/JissekiShosaiJoho_Koji", true);
    ini.DeleteNode("JissekiShosaiList_Koji");
    ini.OpenNode("/JissekiShosaiJoho_Koji/JissekiShosaiList_Koji", true);
    const TXMLIniFile::Node list = ini.CurrentNode();
    for (int i = 0; i < count; ++i) {
        ini.CreateNode("Item", list);
        // The item just created under the list.
        const TXMLIniFile::Node item = list.last_child();
        ini.WriteString("RowID", QString::number(i + 1), item);
        ini.WriteString("No1", QString::number(i % 3 + 1), item);
        ini.WriteString("Hatchusha", QStringLiteral("発注者%1").arg(i), item);
        ini.WriteString("Kemmei", QStringLiteral("道路改良工事%1").arg(i), item);
        ini.WriteString("Ukeoikingaku", QString::number(1000 + i), item);
        ini.WriteString("Chakkonengatsu", "2024/04/01", item);
        ini.WriteString("Kanseinengatsu", "2025/03/31", item);
    }
    ini.UpdateFile();
}

// One snapshot of the modal preview taken on a timer tick.
struct Look
{
    int pages;
    bool drawing;
    bool printable;
    bool visible;
    QString status;
};

} // namespace

// The real window on a long document: it is shown on the first page while the others are
// drawn, the page count grows in its status line, printing waits for the whole document,
// and the document it ends with is the one drawn without a window.
TEST_F(PreviewPrintTest, ALongDocumentIsShownFromItsFirstPageWhileTheRestIsDrawn)
{
    // 150 works in the working file make document 6 long.
    addWorks(tmp(), 150);
    // A first run through the recorder, with no window, gives the full page count to compare with;
    // it must exceed 3.
    m_window->PreviewPrint(6, false);
    ASSERT_EQ(m_print.previews.size(), 1);
    const int pages = m_print.previews[0].first;
    ASSERT_GT(pages, 3);

    kvprint::PrintHandlers keep = kvprint::setPrintHandlers({});
    QList<Look> looks;
    QTimer watch;
    // A zero-interval timer keeps firing inside the modal loop and records a snapshot each time.
    // It closes the window only once drawing has finished, so the last snapshot shows the finished
    // state.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* window = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget());
        if (!window)
            return;
        looks.append({window->pageCount(), window->drawing(), window->printButton()->isEnabled(),
                      window->isVisible(), window->statusLabel()->text()});
        if (!window->drawing())
            window->findChild<QPushButton*>("btnClose")->click();
    });
    watch.start(0);
    m_window->PreviewPrint(6, false);
    watch.stop();
    kvprint::setPrintHandlers(std::move(keep));

    EXPECT_TRUE(m_messages->messages.isEmpty());
    // At least one snapshot taken while drawing and one after it.
    ASSERT_GE(looks.size(), 2);
    const Look& first = looks.first();
    EXPECT_TRUE(first.drawing);
    EXPECT_TRUE(first.visible);
    EXPECT_LT(first.pages, pages);
    EXPECT_FALSE(first.printable);
    EXPECT_TRUE(first.status.contains(QStringLiteral("（作成中）"))) << first.status.toStdString();
    // The page count never shrinks between snapshots.
    for (int i = 1; i < looks.size(); ++i)
        EXPECT_GE(looks[i].pages, looks[i - 1].pages);
    const Look& last = looks.last();
    EXPECT_FALSE(last.drawing);
    EXPECT_TRUE(last.printable);
    EXPECT_EQ(last.pages, pages);
    // The finished status shows "/ N" followed by a full-width space, with N the full page count.
    EXPECT_TRUE(last.status.contains(QStringLiteral("/ %1　").arg(pages)))
        << last.status.toStdString();
    ASSERT_NE(dispatcher().lastDrawn(), nullptr);
    // The canvas left behind equals the one drawn without a window.
    EXPECT_EQ(int(dispatcher().lastDrawn()->pages().size()), pages);
}

// Closed while the rest is still drawn: the drawing stops, quietly, and nothing is left open.
TEST_F(PreviewPrintTest, APreviewClosedWhileDrawingStopsTheDrawing)
{
    addWorks(tmp(), 150);
    kvprint::PrintHandlers keep = kvprint::setPrintHandlers({});
    int pagesWhenClosed = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* window = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget());
        // Acts only on the first tick; pagesWhenClosed >= 0 blocks any later ticks.
        if (!window || pagesWhenClosed >= 0)
            return;
        pagesWhenClosed = window->pageCount();
        EXPECT_TRUE(window->drawing());
        window->findChild<QPushButton*>("btnClose")->click();
    });
    watch.start(0);
    m_window->PreviewPrint(6, false);
    watch.stop();
    kvprint::setPrintHandlers(std::move(keep));

    EXPECT_GE(pagesWhenClosed, 1);
    EXPECT_TRUE(m_messages->messages.isEmpty());
    // A preview closed mid-drawing leaves no drawn canvas behind.
    EXPECT_EQ(dispatcher().lastDrawn(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QApplication::topLevelWidgets().count() >= 1);
    // No preview window may remain among the top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<PreviewWindow*>(w)) << "a preview window was left";
}
