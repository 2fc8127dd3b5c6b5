#pragma once

#include "pagerows/PageRows.h"
#include "review/PrintedLengths.h"
#include "review/ReviewFinding.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class TXMLIniFile;

// The names of each master list the checked fields look codes up in, and the codes of
// each list the grids' code columns take their codes from.
struct ReviewMasters
{
    QHash<QString, QStringList> lists; // mst::list::HojinkubunList -> its Meisho texts
    QHash<QString, QSet<int>> codes;   // mst::list::KeishinList -> its No codes (grid code columns)

    // A missing file or list gives an empty list (then every code of it is unknown).
    static ReviewMasters load(const QString& masterPath);
};

// Checks a whole entry as an examiner would and lists what would be sent back, in page
// order. The entry is only read. `printed` are the texts its printed forms cannot show
// (see PrintedLengths.h): each field they are made of is a Length finding.
QList<ReviewFinding> reviewEntry(const TXMLIniFile& entry, Edition edition,
                                 const ReviewMasters& masters,
                                 const QList<PrintedText>& printed = {});

// One finding as the tool prints it: page, field, message, value, tab-separated.
QString reviewLine(const ReviewFinding& finding);
