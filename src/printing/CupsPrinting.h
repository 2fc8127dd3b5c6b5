#pragma once

#include "printing/PrintRequest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The system's print service (CUPS) as this program uses it. Nothing here shows a
// window: the print page and the command-line tool tell the user in their own way.
namespace kvcups {

// "印刷サービス（CUPS）が動いていないため印刷できません。"
extern const QString kNoPrintService;
// "プリンタがインストールされていないため印刷できません。"
extern const QString kNoPrinter;

// Whether the print service answers at all.
bool serviceRunning();

// The printers the service offers ("name" or "name/instance"), and the user's default
// printer (the one lpoptions or the system chose; empty when there is none).
QStringList printerNames();
QString defaultPrinter();

// What a printer does with the forms' A4 paper.
struct PaperCheck
{
    bool a4 = true;       // the printer takes A4 (or cannot tell: then it is assumed)
    QString defaultPaper; // the printer's own default paper, as the service names it
};
PaperCheck checkPaper(const QString& printer);

// The warning shown when `printer` cannot take A4, or an empty text when it can.
QString paperWarning(const QString& printer);

// A job the service accepted.
struct SubmittedJob
{
    QString printer; // the queue it went to
    int id = 0;
    // "printer-12", the name the service's own tools (lpstat, cancel) know the job by.
    QString name() const;
};

// Hands a PDF to the service as one job on `request.printer` (the default printer when
// empty), on A4 paper. Raises KvError with the service's own reason when the job is
// refused, with kNoPrintService when the service is not there and with kNoPrinter when
// no printer was named and there is no default.
SubmittedJob submitPdf(const QByteArray& pdf, const PrintRequest& request);

} // namespace kvcups
