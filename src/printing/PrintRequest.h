#pragma once

#include <QString>
#include <QStringList>

// Which sides of the sheet are printed. Every sheet is A4 portrait on the printer (a
// landscape page is turned on it), so the long edge binds like a book.
enum class PrintSides
{
    OneSided,
    LongEdge,
    ShortEdge,
};

// One print job as the print dialog or the command line chose it. Paper is not a choice:
// every form is an A4 form, so every job asks for A4 whatever the printer's default.
struct PrintRequest
{
    QString printer; // "name" or "name/instance"; empty for the user's default printer
    int copies = 1;
    PrintSides sides = PrintSides::OneSided;
    bool collate = true; // copies come out as whole sets
    QString title;       // the job's name in the printer's queue
    // Further options of the driver as name, value pairs (the print dialog's properties).
    QStringList driverOptions;
};
