#pragma once

#include "printing/PrintRequest.h"

#include <QString>

class QPrinter;

// The printer, copies and sides the user chose last, kept in the user data folder so
// that the next print starts from them (the print dialog shows them, the row's 印刷
// button prints with them).
struct PrintSettings
{
    QString printer; // empty: the user's default printer
    int copies = 1;
    PrintSides sides = PrintSides::OneSided;

    // "PrintSetting.xml" in the data module's user data folder; empty without one.
    static QString path();
    // What is kept at `path`; the defaults when nothing is (or it cannot be read).
    static PrintSettings load(const QString& path = PrintSettings::path());
    // Raises KvError when the file cannot be written.
    void save(const QString& path = PrintSettings::path()) const;

    // The printer the next job goes to: the kept one while the print service still has
    // it, else the user's default printer.
    QString printerNow() const;

    // The choices as a job, and as a printer for the print dialog (A4, the kept printer
    // while it exists) and back.
    PrintRequest request(const QString& title) const;
    void applyTo(QPrinter& printer) const;
    static PrintSettings from(const QPrinter& printer);
};
