#pragma once

#include "documents/KvPage.h"
#include "printing/CupsPrinting.h"

#include <vector>

// Drawn pages as one print job: the same PDF that "PDFに保存" writes (every page in its
// own orientation, fonts embedded), handed to the print service on A4 paper. A page range
// (1-based, inclusive; toPage 0 for the last page) serves the print dialog. Raises KvError
// as kvcups::submitPdf does.
kvcups::SubmittedJob printPages(const std::vector<KvPage>& pages, const PrintRequest& request,
                                int fromPage = 1, int toPage = 0);
