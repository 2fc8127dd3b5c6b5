#include "printing/CupsPrinting.h"

#include "shell/KvError.h"

#include <algorithm>
#include <cups/cups.h>
#include <memory>

namespace kvcups {

const QString kNoPrintService =
    QStringLiteral("印刷サービス（CUPS）が動いていないため印刷できません。");
const QString kNoPrinter = QStringLiteral("プリンタがインストールされていないため印刷できません。");

namespace {

// The IPP name of the forms' paper; a driver's own name ("A4") is mapped from it.
constexpr char kA4[] = "iso_a4_210x297mm";

// Options this program decides for every job: the paper and the page turning come from
// the pages themselves, so neither a printer's default nor a remembered choice may change
// them.
constexpr const char* kOwnOptions[] = {
    "media",     "PageSize",    "PageRegion", "landscape", "orientation-requested",
    "number-up", "fit-to-page", "copies",     "sides",     "Duplex"};

struct DestDeleter
{
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestDeleter>;

struct DestInfoDeleter
{
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

// A printer name "name/instance" split for the service.
struct DestName
{
    QByteArray name;
    QByteArray instance;
    const char* instanceOrNull() const { return instance.isEmpty() ? nullptr : instance.data(); }
};

DestName splitName(const QString& printer)
{
    const qsizetype slash = printer.indexOf(u'/');
    if (slash < 0)
        return {printer.toUtf8(), {}};
    return {printer.left(slash).toUtf8(), printer.mid(slash + 1).toUtf8()};
}

DestPtr namedDest(const QString& printer)
{
    const DestName name = splitName(printer);
    return DestPtr(cupsGetNamedDest(CUPS_HTTP_DEFAULT,
                                    name.name.isEmpty() ? nullptr : name.name.data(),
                                    name.instanceOrNull()));
}

QString destName(const cups_dest_t& dest)
{
    QString name = QString::fromUtf8(dest.name);
    if (dest.instance)
        name += u'/' + QString::fromUtf8(dest.instance);
    return name;
}

// After a failed request: whether it failed because the service is not there. The last
// error alone does not always say so (a lookup of the default printer fails on the
// client's side first), so the service is asked once more.
bool serviceAbsent()
{
    return cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || !serviceRunning();
}

// The options of a job, freed with it.
class JobOptions
{
public:
    ~JobOptions() { cupsFreeOptions(m_count, m_options); }
    void set(const char* name, const char* value)
    {
        m_count = cupsAddOption(name, value, m_count, &m_options);
    }
    void remove(const char* name) { m_count = cupsRemoveOption(name, m_count, &m_options); }
    int count() const { return m_count; }
    cups_option_t* options() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

const char* sidesValue(PrintSides sides)
{
    switch (sides) {
    case PrintSides::LongEdge:
        return "two-sided-long-edge";
    case PrintSides::ShortEdge:
        return "two-sided-short-edge";
    case PrintSides::OneSided:
        break;
    }
    return "one-sided";
}

[[noreturn]] void refused(const QString& printer)
{
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    if (serviceAbsent())
        throw KvError(kNoPrintService);
    throw KvError(QStringLiteral("プリンタ「%1」が印刷を受け付けませんでした。\r\n").arg(printer) +
                  reason);
}

} // namespace

QString SubmittedJob::name() const
{
    return QString::fromUtf8(splitName(printer).name) + u'-' + QString::number(id);
}

bool serviceRunning()
{
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                5000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

QStringList printerNames()
{
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(destName(dests[i]));
    cupsFreeDests(count, dests);
    return names;
}

QString defaultPrinter()
{
    const DestPtr dest = namedDest(QString());
    return dest ? destName(*dest) : QString();
}

PaperCheck checkPaper(const QString& printer)
{
    PaperCheck check;
    const DestPtr dest = namedDest(printer);
    if (!dest)
        return check;
    const std::unique_ptr<cups_dinfo_t, DestInfoDeleter> info(
        cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    if (!info)
        return check;
    cups_size_t size{};
    if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest.get(), info.get(), CUPS_MEDIA_FLAGS_DEFAULT,
                                &size))
        check.defaultPaper = QString::fromUtf8(size.media);
    // A printer that lists no paper at all tells nothing; one that lists papers without A4
    // cannot take the forms as they are.
    if (cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest.get(), info.get(), CUPS_MEDIA_FLAGS_DEFAULT) >
        0)
        check.a4 = cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, dest.get(), info.get(), kA4,
                                          CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0;
    return check;
}

QString paperWarning(const QString& printer)
{
    const PaperCheck check = checkPaper(printer);
    if (check.a4)
        return QString();
    return QStringLiteral("プリンタ「%1」はA4用紙に対応していません（プリンタの用紙: %2）。\r\n"
                          "書類はA4の様式です。縮小されたり、はみ出したりすることがあります。")
        .arg(printer, check.defaultPaper.isEmpty() ? QStringLiteral("不明") : check.defaultPaper);
}

SubmittedJob submitPdf(const QByteArray& pdf, const PrintRequest& request)
{
    SubmittedJob job;
    JobOptions options;
    const DestPtr dest = namedDest(request.printer);
    if (!dest) {
        if (serviceAbsent())
            throw KvError(kNoPrintService);
        if (request.printer.isEmpty())
            throw KvError(kNoPrinter);
        refused(request.printer); // the service's own word on why it has no such printer
    }
    job.printer = destName(*dest);
    // The printer's own defaults (lpoptions, an instance's options) first, as the
    // service's own tools send them; the options chosen for this job replace them.
    for (int i = 0; i < dest->num_options; ++i)
        options.set(dest->options[i].name, dest->options[i].value);
    for (qsizetype i = 0; i + 1 < request.driverOptions.size(); i += 2)
        options.set(request.driverOptions.at(i).toUtf8().constData(),
                    request.driverOptions.at(i + 1).toUtf8().constData());
    for (const char* own : kOwnOptions)
        options.remove(own);
    options.set("media", kA4);
    options.set("copies", QByteArray::number(std::max(1, request.copies)).constData());
    if (request.copies > 1)
        options.set("multiple-document-handling", request.collate
                                                      ? "separate-documents-collated-copies"
                                                      : "separate-documents-uncollated-copies");
    options.set("sides", sidesValue(request.sides));

    const QByteArray queue = splitName(job.printer).name;
    const QByteArray title = request.title.toUtf8();
    job.id = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), options.count(),
                           options.options());
    if (job.id == 0)
        refused(job.printer);
    // From here on a failure must not leave a job waiting for its document.
    const auto abandon = [&] {
        const QString reason = QString::fromUtf8(cupsLastErrorString());
        const bool absent = serviceAbsent();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job.id, 0);
        if (absent)
            throw KvError(kNoPrintService);
        throw KvError(
            QStringLiteral("プリンタ「%1」に書類を送れませんでした。\r\n").arg(job.printer) +
            reason);
    };
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job.id, title.constData(),
                          CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        abandon();
    constexpr qsizetype kChunk = 64 * 1024;
    for (qsizetype at = 0; at < pdf.size(); at += kChunk) {
        const qsizetype length = std::min(kChunk, pdf.size() - at);
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData() + at, size_t(length)) !=
            HTTP_STATUS_CONTINUE)
            abandon();
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) != IPP_STATUS_OK)
        abandon();
    return job;
}

} // namespace kvcups
