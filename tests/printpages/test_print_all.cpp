// 「すべて印刷」 of the print pages: one question, one print dialog, one job; a cancel while
// the documents are drawn leaves no job; and, through the print service's throw-away PDF
// printer, each edition's set comes out of the printer as it was drawn.
#include "documents/DocumentCatalog.h"
#include "documents/DocumentSet.h"
#include "documents/PageRenderer.h"
#include "documents/TKV_Docs_Base.h"
#include "storage/TXMLIniFile.h"
#include "support/PrintedPdf.h"
#include "support/TestPaths.h"
#include "wizard/PreviewWindow.h"
#include "wizard/PrintPage.h"
#include "wizard/PrintSeams.h"
#include "wizard/WizardFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

namespace {

struct SentJob
{
    int pages = 0;
    PrintRequest request;
};

class PrintAllTest : public WizardFixture
{
protected:
    // The edition's filled entry of a category, made a file of this installation and opened
    // for printing, as a user prints the final documents; on its print page.
    PrintPage* openFixture(int edition, const char* fixture, const QString& GyoshuType = QString())
    {
        if (m_dm) // another edition before: a program folder of its own
            WizardFixture::TearDown();
        install(allEditions()[edition]);
        openWindow();
        QDir().mkpath(m_dir.path() + "/cd");
        const QString file = m_dir.path() + "/cd/entry.qx9";
        EXPECT_TRUE(QFile::copy(kvtest::sourcePath(u"tests/") + fixture, file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        {
            TXMLIniFile xml(file);
            xml.OpenNode(QStringLiteral("/"), false);
            xml.WriteString(QStringLiteral("ShinseikikanNo"), m_number);
            xml.WriteString(QStringLiteral("Haifunendo"), m_year);
            if (!GyoshuType.isEmpty())
                xml.WriteString(QStringLiteral("GyoshuType"), GyoshuType);
            xml.UpdateFile();
        }
        openForPrint(file);
        m_messages->clear();
        return qobject_cast<PrintPage*>(m_window->activePage());
    }

    // What the page's documents draw, as the PDF the printer is given.
    QString drawnPdf(PrintPage& page)
    {
        const auto printer = DocumentCatalog::CreatePrinter(m_window->edition(), dm());
        const DocumentSet::Result set = DocumentSet::Draw(*printer, page.offeredDocIndexes());
        const QString path = m_dir.filePath("drawn.pdf");
        PageRenderer::writePdf(set.pages, path);
        return path;
    }

    // Records the jobs instead of printing, and answers the print dialog.
    void recordJobs()
    {
        kvprint::setPrintHandlers({[this](const std::vector<KvPage>& pages, const PrintRequest& r) {
                                       m_sent.append({int(pages.size()), r});
                                       return kvcups::SubmittedJob{r.printer, int(m_sent.size())};
                                   },
                                   {},
                                   dialogAnswer()});
    }
    kvprint::PrintDialogHandler dialogAnswer()
    {
        return [this](QPrinter& printer, int pageCount, QWidget*) {
            m_dialogsSeen.append({printer.printerName(), printer.copyCount()});
            EXPECT_EQ(pageCount, 0); // the whole set: no page range
            if (!m_choosePrinter.isEmpty())
                printer.setPrinterName(m_choosePrinter);
            printer.setCopyCount(m_chooseCopies);
            if (!m_choosePages.isEmpty()) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setPageRanges(m_choosePages);
            }
            return m_dialogAccepts;
        };
    }
    void TearDown() override
    {
        kvprint::setPrintHandlers({});
        WizardFixture::TearDown();
    }

    QList<SentJob> m_sent;
    QList<std::pair<QString, int>> m_dialogsSeen; // printer and copies the dialog started from
    QString m_choosePrinter;
    int m_chooseCopies = 1;
    QPageRanges m_choosePages;
    bool m_dialogAccepts = true;
};

} // namespace

TEST_F(PrintAllTest, OneQuestionOneDialogOneJobWithEveryPage)
{
    PrintPage* page = openFixture(0, "velmardocs_koji/fixtures/velmar_koji_full.qx9");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->printAllButton(), nullptr);
    EXPECT_EQ(page->printAllButton()->text(), "すべて印刷");
    EXPECT_TRUE(page->printAllButton()->isVisible());
    recordJobs();

    // No: nothing more. Yes and a cancelled dialog: nothing printed either.
    click(page->printAllButton());
    ASSERT_EQ(m_messages->messages.size(), 1);
    const kvmsg::Message question = m_messages->messages[0];
    EXPECT_EQ(question.caption, "確認");
    EXPECT_EQ(question.buttons, kvmsg::Buttons::YesNo);
    for (int doc : page->offeredDocIndexes())
        EXPECT_TRUE(question.text.contains(DocumentCatalog::Find(DocEdition::Velmar, doc)->Title))
            << question.text.toStdString();
    EXPECT_TRUE(m_dialogsSeen.isEmpty());
    m_dialogAccepts = false;
    m_messages->answer(kvmsg::Answer::Yes);
    click(page->printAllButton());
    EXPECT_EQ(m_dialogsSeen.size(), 1);
    EXPECT_TRUE(m_sent.isEmpty());

    m_dialogAccepts = true;
    m_messages->clear();
    m_messages->answer(kvmsg::Answer::Yes);
    click(page->printAllButton());
    ASSERT_EQ(m_sent.size(), 1);
    const auto printer = DocumentCatalog::CreatePrinter(DocEdition::Velmar, dm());
    const DocumentSet::Result drawn = DocumentSet::Draw(*printer, page->offeredDocIndexes());
    EXPECT_EQ(m_sent[0].pages, int(drawn.pages.size()));
    EXPECT_EQ(m_sent[0].request.title, page->titleLabel()->text());
    ASSERT_EQ(m_messages->messages.size(), 2); // the question, then what was sent
    EXPECT_EQ(m_messages->messages[1].icon, kvmsg::Icon::Information);
    EXPECT_TRUE(m_messages->messages[1].text.contains(
        QStringLiteral("（%1ページ）").arg(drawn.pages.size())))
        << m_messages->messages[1].text.toStdString();

    // Pages picked in the dialog's page list: those pages alone.
    m_choosePages.addPage(1);
    m_choosePages.addRange(3, 4);
    m_messages->answer(kvmsg::Answer::Yes);
    click(page->printAllButton());
    ASSERT_EQ(m_sent.size(), 2);
    EXPECT_EQ(m_sent[1].pages, 3);
}

// The user cancels while the documents are drawn: no job reaches the printer, and no
// message follows. Through the real print service when its test printer is here.
TEST_F(PrintAllTest, CancelWhileDrawingLeavesNoJob)
{
    PrintPage* page = openFixture(1, "quelldocs_common/fixtures/quell_full.qx9");
    ASSERT_NE(page, nullptr);
    const bool realService = printtest::unavailable(printtest::kQueue).isEmpty();
    if (realService) {
        m_choosePrinter = printtest::kQueue;
        kvprint::setPrintHandlers({{}, {}, dialogAnswer()});
    } else {
        recordJobs();
    }
    const QList<int> before = realService ? printtest::jobIds(printtest::kQueue) : QList<int>();
    int progressSteps = 0;
    bool cancelled = false;
    // The drawing lets events through between documents: cancel at the second one.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* progress = m_window->findChild<QProgressDialog*>("dlgPrintAllProgress");
        if (!progress || cancelled)
            return;
        if (const QString dir = qEnvironmentVariable("KV_GRAB_DIR"); !dir.isEmpty())
            progress->grab().save(dir + QStringLiteral("/printall-progress.png"));
        if (++progressSteps >= 2 || progress->value() >= 1) {
            progress->cancel();
            cancelled = true;
        }
    });
    poll.start(0);
    m_messages->answer(kvmsg::Answer::Yes);
    click(page->printAllButton());
    poll.stop();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(m_sent.isEmpty());
    ASSERT_EQ(m_messages->messages.size(), 1); // the question alone
    if (realService) {
        EXPECT_EQ(printtest::jobIds(printtest::kQueue), before);
    }
}

// Each edition's set, printed from its print page to the print service's A4 PDF printer,
// comes out as drawn: every page, in order, each in its own orientation on A4, with its
// text. The printer and copies chosen are offered again by the next dialog and used by a
// row's 印刷 button.
TEST_F(PrintAllTest, EachEditionsSetComesOutOfThePrinterAsDrawn)
{
    if (const QString why = printtest::unavailable(printtest::kQueue); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    const struct
    {
        int edition;
        const char* fixture;
        const char* GyoshuType;
        int copies;
    } cases[] = {
        {0, "velmardocs_koji/fixtures/velmar_koji_full.qx9", "", 1},
        {1, "quelldocs_common/fixtures/quell_full.qx9", "0200000000", 1},
        {2, "darnowdocs_entry/fixtures/darnow_koji.qx9", "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(allEditions()[c.edition].name.toStdString());
        PrintPage* page = openFixture(c.edition, c.fixture, QString::fromLatin1(c.GyoshuType));
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->printAllButton()->isVisible());
        kvprint::setPrintHandlers({{}, {}, dialogAnswer()});
        m_choosePrinter = printtest::kQueue;
        m_chooseCopies = c.copies;
        const QList<int> before = printtest::jobIds(printtest::kQueue);
        m_messages->answer(kvmsg::Answer::Yes);
        click(page->printAllButton());
        ASSERT_EQ(m_messages->messages.size(), 2);
        EXPECT_EQ(m_messages->messages[1].icon, kvmsg::Icon::Information)
            << m_messages->messages[1].text.toStdString();
        QList<int> added = printtest::jobIds(printtest::kQueue);
        for (int id : before)
            added.removeAll(id);
        ASSERT_EQ(added.size(), 1);

        QString why;
        const QString printed = printtest::waitForPdf(printtest::kQueue, added[0], &why);
        ASSERT_FALSE(printed.isEmpty()) << why.toStdString();
        QList<printtest::PdfPage> expected = printtest::readPdf(drawnPdf(*page));
        ASSERT_FALSE(expected.isEmpty());
        // Copies come collated: the whole set, then the whole set again.
        const QList<printtest::PdfPage> one = expected;
        for (int copy = 1; copy < c.copies; ++copy)
            expected += one;
        EXPECT_EQ(printtest::comparePrinted(printtest::readPdf(printed), expected).toStdString(),
                  "");
        QFile::remove(printed);
    }

    // Darnow's window is still open: its next dialog starts from what was chosen, and a
    // row's 印刷 prints there without one.
    m_choosePrinter.clear();
    m_chooseCopies = 1;
    m_dialogAccepts = false;
    m_dialogsSeen.clear();
    PrintPage* page = qobject_cast<PrintPage*>(m_window->activePage());
    ASSERT_NE(page, nullptr);
    m_messages->answer(kvmsg::Answer::Yes);
    click(page->printAllButton());
    ASSERT_EQ(m_dialogsSeen.size(), 1);
    EXPECT_EQ(m_dialogsSeen[0].first, printtest::kQueue);
    EXPECT_EQ(m_dialogsSeen[0].second, 2); // Darnow's choice, the last one
    const QList<int> before = printtest::jobIds(printtest::kQueue);
    m_messages->clear();
    m_messages->answer(kvmsg::Answer::Yes);
    click(page->printButton(page->rows().first().Row));
    EXPECT_EQ(m_messages->messages.size(), 1) << m_messages->messages.last().text.toStdString();
    EXPECT_EQ(printtest::jobIds(printtest::kQueue).size(), before.size() + 1);
}

// The preview's 印刷... prints the page range the dialog chose, as one job.
TEST_F(PrintAllTest, PreviewPrintsTheChosenPageRange)
{
    PrintPage* page = openFixture(0, "velmardocs_koji/fixtures/velmar_koji_full.qx9");
    ASSERT_NE(page, nullptr);
    recordJobs();
    kvprint::PrintHandlers h = kvprint::setPrintHandlers({});
    int pageCount = 0;
    h.printDialog = [&](QPrinter& printer, int count, QWidget*) {
        pageCount = count;
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        return true;
    };
    h.showPreview = [](PreviewWindow& window) { window.printClick(); };
    kvprint::setPrintHandlers(h);
    m_window->PreviewPrint(6, false); // 工事経歴書, several pages
    EXPECT_TRUE(m_messages->messages.isEmpty());
    EXPECT_GE(pageCount, 3);
    ASSERT_EQ(m_sent.size(), 1);
    EXPECT_EQ(m_sent[0].pages, 2);
}
