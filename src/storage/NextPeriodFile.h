#pragma once

#include <QString>
#include <QStringList>

// A new entry made from the submission data file of an earlier period of the same
// municipality: companies apply every period with mostly the same data. Everything
// the company entered is carried over; the header takes this installation's agency,
// period and version, and the values tied to the old period are emptied.
class NextPeriodFile
{
public:
    enum class Outcome
    {
        Created,
        Refused, // the refusal has been shown; nothing was written
    };

    struct Result
    {
        Outcome outcome = Outcome::Refused;
        QString previousYear; // Haifunendo of the chosen file
        QString year;         // Haifunendo of the new entry
        QStringList emptied;  // what was emptied, in words for the user
    };

    // The keys emptied: the application date at the root, and in every track-record
    // summary (category words Koji, Gyomu, Tatemono, Buppin) the business-year
    // periods, the term and the amounts of its list items.
    static const QStringList& RootKeysEmptied();
    static const QStringList& SummaryKeysEmptied();

    // Reads `source` (never writes it), checks it against the system settings file
    // and writes the carried-over entry to `target` atomically. A file that is not a
    // submission data file raises KvError; a file of another municipality, of this or
    // a later period is refused with a "確認" box.
    static Result Create(const QString& source, const QString& target,
                         const QString& systemfilePath);
};
