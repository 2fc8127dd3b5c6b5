#pragma once

// Printing for real in the tests: the throw-away PDF printers of the print service that
// ./test.sh sets up (kv_print_test_queues in scripts/setup.sh), the PDF files they write,
// and the comparison of such a file with the pages the program drew, page by page.

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

namespace printtest {

// A4 paper by default, as an office printer here would be.
inline const QString kQueue = QStringLiteral("kv_qx9_test");
// A printer whose default paper is Letter.
inline const QString kLetterQueue = QStringLiteral("kv_qx9_test_letter");

// Why printing to `queue` cannot be tested here (no print service, no such printer), or
// an empty text.
QString unavailable(const QString& queue);

// The numbers of the jobs `queue` holds or has held.
QList<int> jobIds(const QString& queue);

// The PDF file `queue` wrote for job `id`, once the job is done; an empty text with *why
// when it did not come (the job failed or took longer than timeoutMs).
QString waitForPdf(const QString& queue, int id, QString* why, int timeoutMs = 90000);

// The job number in a job's name ("kv_qx9_test-12" → 12), or 0.
int jobIdOf(const QString& jobName);

struct PdfPage
{
    QSizeF size;      // in points, as the file declares it
    int rotation = 0; // the page's /Rotate
    QString text;     // pdftotext's reading of the page
    QImage image;     // the page as shown (rotation applied), grey, at a low resolution
    bool landscape() const;
};

// A PDF file read with poppler's tools. Empty when it cannot be read.
QList<PdfPage> readPdf(const QString& path);

// The first way the printed file differs from the expected one, or an empty text: the
// number of pages; every printed page A4; its text largely that of the expected page; its
// picture that of the expected page in the same orientation (a landscape page may be turned a
// quarter onto a portrait sheet, as a printer feeds it, but never squeezed or upside down).
QString comparePrinted(const QList<PdfPage>& printed, const QList<PdfPage>& expected);

} // namespace printtest
