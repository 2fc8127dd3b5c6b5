/*
 * Clamps a 1-based inclusive page range to the pages there are, renders just those pages as one
 * PDF and submits it as a single print job.
 */
#include "printing/PrintJob.h"

#include "documents/PageRenderer.h"
#include "shell/KvError.h"

kvcups::SubmittedJob printPages(const std::vector<KvPage>& pages, const PrintRequest& request,
                                int fromPage, int toPage)
{
    const int count = int(pages.size());
    const int first = std::max(fromPage, 1);
    // A toPage of 0 or below means the last page: with 10 pages, fromPage 3 and toPage 0 print
    // pages 3 to 10.
    const int last = toPage <= 0 ? count : std::min(toPage, count);
    // An empty page list also lands here, since last is then 0.
    if (first > last)
        throw KvError(QStringLiteral("出力するページがありません。"));
    const std::vector<KvPage> chosen(pages.begin() + (first - 1), pages.begin() + last);
    return kvcups::submitPdf(PageRenderer::toPdf(chosen, request.title), request);
}
