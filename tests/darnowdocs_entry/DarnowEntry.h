#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TXMLIniFile;

// Filled Darnow entries for the edition's documents, one per category. The ordinary entry
// is what a careful applicant types; the maximal one has the longest values the fields
// take, the characters that need escaping (& < > ") and those outside Shift_JIS's plain
// set (髙﨑①), and every list past what its page holds.
enum class DarnowEntryKind
{
    Koji,
    Gyomu,
    Buppin
};

struct DarnowEntryOptions
{
    DarnowEntryKind kind = DarnowEntryKind::Koji;
    bool maximal = false;
};

// "0100000000", "0200000000", "0300000000".
QString darnowGyoshuType(DarnowEntryKind kind);

// Writes the whole entry to `path` (an existing file is replaced).
void writeDarnowEntry(const QString& path, const DarnowEntryOptions& options);

// One registration row of the consultants' registration page.
struct DarnowRegistration
{
    QString TorokuMei;
    QString TorokuNo;
    QString Torokunengappi;
};

// The registrations of the ordinary consultants' entry: the page's twelve rows, four held.
QList<DarnowRegistration> darnowRegistrations();

// Rewrites the registration list of an open entry, as the page's save does (the caller
// saves).
void writeDarnowRegistrations(TXMLIniFile& xml, const QList<DarnowRegistration>& rows);

// Rewrites the 31 rows of the construction kinds: ShinseiFlag and
// KanseikojidakaNenheikin of each, in the page's order.
void writeDarnowKinds(TXMLIniFile& xml, const QList<QPair<QString, QString>>& rows);
