#pragma once

#include "documents/KvPage.h"
#include "printing/PrintRequest.h"

#include <QPageRanges>
#include <optional>
#include <vector>

class QWidget;

// What the print dialog chose: the job and the pages of it to print.
struct PrintChoice
{
    PrintRequest request;
    QPageRanges pages; // empty: every page

    // The chosen pages of `all`. Raises KvError when none of them exists.
    std::vector<KvPage> chosen(const std::vector<KvPage>& all) const;
};

// The system print dialog, starting from the printer and options chosen last; on OK the
// choice is remembered for the next print. With pageCount > 0 the dialog offers a page
// range. A printer that cannot take A4 paper is named in a warning that asks whether to
// print anyway. Nothing when the user cancels either.
std::optional<PrintChoice> choosePrint(QWidget* parent, const QString& title, int pageCount);

// The remembered printer and options as a job, without a dialog (a row's 印刷 button).
PrintRequest rememberedPrintRequest(const QString& title);

// Drawn pages through the print dialog (with a page range) as one job on the chosen
// printer. False when the user cancelled; raises KvError when the job cannot be printed.
bool printWithDialog(const std::vector<KvPage>& pages, const QString& title, QWidget* parent);
