#include "PrintedPdf.h"

#include "shell/RegularFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTransform>
#include <cmath>
#include <cups/cups.h>

namespace printtest {

namespace {

constexpr int kImageDpi = 20;

// The folder the PDF printer writes `queue`'s jobs into: "Out" of its configuration, for
// the user the jobs are sent as.
QString outputFolder(const QString& queue)
{
    const QString conf = QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(queue);
    QString text;
    try {
        text = QString::fromUtf8(kvReadRegularFile(conf, 64 * 1024));
    } catch (const std::exception&) {
        return QString();
    }
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(QStringLiteral("Out "))) {
            QString folder = line.mid(4).trimmed();
            return folder.replace(QStringLiteral("${USER}"), QString::fromUtf8(cupsUser()));
        }
    }
    return QString();
}

QByteArray run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// The printable characters of a text, each with how often it occurs.
QHash<QChar, int> characters(const QString& text)
{
    QHash<QChar, int> out;
    for (const QChar ch : text)
        if (ch.unicode() > 0x20 && !ch.isSpace())
            ++out[ch];
    return out;
}

// Where a grey picture has ink, widened by a pixel all round, so that a line drawn a
// little thicker or a glyph a pixel away still meets its counterpart.
QImage inkOf(const QImage& grey)
{
    QImage ink(grey.size(), QImage::Format_Grayscale8);
    ink.fill(0);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] >= 224)
                continue;
            for (int dy = std::max(0, y - 1); dy <= std::min(grey.height() - 1, y + 1); ++dy) {
                uchar* out = ink.scanLine(dy);
                for (int dx = std::max(0, x - 1); dx <= std::min(grey.width() - 1, x + 1); ++dx)
                    out[dx] = 1;
            }
        }
    }
    return ink;
}

// How much two ink pictures agree: the inked pixels they share over those either has, 0
// to 1. Pictures a pixel or two apart in size are compared on their common part.
double agreement(const QImage& a, const QImage& b)
{
    if (std::abs(a.width() - b.width()) > 2 || std::abs(a.height() - b.height()) > 2)
        return 0.0;
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    qint64 both = 0;
    qint64 either = 0;
    for (int y = 0; y < height; ++y) {
        const uchar* pa = a.constScanLine(y);
        const uchar* pb = b.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            both += pa[x] & pb[x];
            either += pa[x] | pb[x];
        }
    }
    return either == 0 ? 1.0 : double(both) / double(either);
}

QImage turned(const QImage& image, int degrees)
{
    return degrees == 0 ? image : image.transformed(QTransform().rotate(degrees));
}

bool isA4(const QSizeF& points)
{
    const double shortSide = std::min(points.width(), points.height());
    const double longSide = std::max(points.width(), points.height());
    return std::abs(shortSide - 595.3) < 2.0 && std::abs(longSide - 841.9) < 2.0;
}

} // namespace

bool PdfPage::landscape() const
{
    const bool wide = size.width() > size.height();
    return (rotation % 180 == 0) ? wide : !wide;
}

QString unavailable(const QString& queue)
{
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                5000, nullptr);
    if (!http)
        return QStringLiteral("印刷サービス（CUPS）が動いていません");
    httpClose(http);
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
    if (!dest)
        return QStringLiteral("テスト用のプリンタ %1 がありません（./test.sh が作ります）")
            .arg(queue);
    cupsFreeDests(1, dest);
    if (outputFolder(queue).isEmpty())
        return QStringLiteral("テスト用のプリンタ %1 の出力先がわかりません").arg(queue);
    return QString();
}

QList<int> jobIds(const QString& queue)
{
    cups_job_t* jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QList<int> ids;
    for (int i = 0; i < count; ++i)
        ids.append(jobs[i].id);
    cupsFreeJobs(count, jobs);
    return ids;
}

int jobIdOf(const QString& jobName)
{
    const qsizetype dash = jobName.lastIndexOf(u'-');
    return dash < 0 ? 0 : jobName.mid(dash + 1).toInt();
}

QString waitForPdf(const QString& queue, int id, QString* why, int timeoutMs)
{
    const QString folder = outputFolder(queue);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0,
                                       CUPS_WHICHJOBS_ALL);
        ipp_jstate_t state = IPP_JSTATE_PENDING;
        bool found = false;
        for (int i = 0; i < count; ++i) {
            if (jobs[i].id == id) {
                state = jobs[i].state;
                found = true;
            }
        }
        cupsFreeJobs(count, jobs);
        if (!found) {
            *why = QStringLiteral("job %1 is not in %2").arg(id).arg(queue);
            return QString();
        }
        if (state == IPP_JSTATE_COMPLETED) {
            // The PDF printer names the file after the job's title and number.
            const QStringList files =
                QDir(folder).entryList({QStringLiteral("*-job_%1.pdf").arg(id)}, QDir::Files);
            if (files.size() == 1)
                return QDir(folder).filePath(files.first());
            *why = QStringLiteral("job %1 done, but %2 holds no file of it").arg(id).arg(folder);
            return QString();
        }
        if (state >= IPP_JSTATE_STOPPED) {
            *why = QStringLiteral("job %1 ended in state %2").arg(id).arg(int(state));
            return QString();
        }
        QThread::msleep(100);
    }
    *why = QStringLiteral("job %1 not done after %2 ms").arg(id).arg(timeoutMs);
    return QString();
}

QList<PdfPage> readPdf(const QString& path)
{
    const QString info = QString::fromUtf8(
        run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                        QStringLiteral("-l"), QStringLiteral("100000"), path}));
    QList<PdfPage> pages;
    static const QRegularExpression sizeLine(
        QStringLiteral("^Page\\s+(\\d+) size:\\s+([\\d.]+) x ([\\d.]+) pts"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression rotLine(QStringLiteral("^Page\\s+(\\d+) rot:\\s+(\\d+)"),
                                            QRegularExpression::MultilineOption);
    for (auto it = sizeLine.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        PdfPage page;
        page.size = QSizeF(m.captured(2).toDouble(), m.captured(3).toDouble());
        pages.append(page);
    }
    for (auto it = rotLine.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        const int index = m.captured(1).toInt() - 1;
        if (index >= 0 && index < pages.size())
            pages[index].rotation = m.captured(2).toInt();
    }
    if (pages.isEmpty())
        return pages;

    const QStringList texts =
        QString::fromUtf8(run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}))
            .split(u'\f');
    QTemporaryDir images;
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kImageDpi),
                                     QStringLiteral("-gray"), path, images.filePath("p")});
    const QStringList files =
        QDir(images.path()).entryList({QStringLiteral("p-*.pgm")}, QDir::Files, QDir::Name);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        pages[i].text = texts.value(i);
        if (i < files.size())
            pages[i].image =
                QImage(images.filePath(files.at(i))).convertToFormat(QImage::Format_Grayscale8);
    }
    return pages;
}

QString comparePrinted(const QList<PdfPage>& printed, const QList<PdfPage>& expected)
{
    if (printed.size() != expected.size())
        return QStringLiteral("%1 pages printed, %2 drawn")
            .arg(printed.size())
            .arg(expected.size());
    for (qsizetype i = 0; i < printed.size(); ++i) {
        const PdfPage& p = printed.at(i);
        const PdfPage& e = expected.at(i);
        const QString where = QStringLiteral("page %1: ").arg(i + 1);
        if (!isA4(p.size))
            return where + QStringLiteral("printed on %1 x %2 pt, not A4")
                               .arg(p.size.width())
                               .arg(p.size.height());

        // The text. On its way through PostScript the PDF printer turns some runs of glyphs
        // (squeezed figures, mostly) into a Type 3 font that carries no text, and pdftotext
        // drops doubled glyphs of the drawn page that the conversion moved apart: up to a
        // third of a page's characters may be missing, and a few may be added, but no more.
        const QHash<QChar, int> want = characters(e.text);
        const QHash<QChar, int> got = characters(p.text);
        int wanted = 0;
        int found = 0;
        int printedCount = 0;
        for (auto it = want.cbegin(); it != want.cend(); ++it) {
            wanted += it.value();
            found += std::min(it.value(), got.value(it.key()));
        }
        for (auto it = got.cbegin(); it != got.cend(); ++it)
            printedCount += it.value();
        if (found * 10 < wanted * 6 || (printedCount - found) * 10 > wanted)
            return where + QStringLiteral("printed text differs: %1 of %2 drawn characters "
                                          "found, %3 others")
                               .arg(found)
                               .arg(wanted)
                               .arg(printedCount - found);

        // The picture, in the page's own orientation: upright on a sheet of the same
        // orientation, or turned a quarter (either way) onto the other. It must agree with
        // the drawn page, and clearly better than when turned the wrong way.
        const QImage ink = inkOf(p.image);
        const QImage drawn = inkOf(e.image);
        double right = 0.0;
        double wrong = 0.0;
        if (p.landscape() == e.landscape()) {
            right = agreement(ink, drawn);
            wrong = agreement(ink, turned(drawn, 180));
        } else {
            const double left = agreement(ink, turned(drawn, 90));
            const double other = agreement(ink, turned(drawn, 270));
            right = std::max(left, other);
            wrong = std::min(left, other);
        }
        if (right < 0.6 || right < wrong + 0.15)
            return where + QStringLiteral("printed picture differs from the drawn page "
                                          "(agreement %1, turned the wrong way %2)")
                               .arg(right, 0, 'f', 2)
                               .arg(wrong, 0, 'f', 2);
    }
    return QString();
}

} // namespace printtest
