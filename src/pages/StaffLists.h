#pragma once

#include "pagerows/GridColumn.h"

#include <QList>
#include <QString>
#include <QStringList>

class TXMLIniFile;

// Choice lists and master rows of the technical staff pages: read from the installed
// master file and from the working copy of the submission file. Every routine here
// reads only; a missing file gives an empty result, so a page still works without it.
namespace stafflists {

// The child elements of a list, in document order, each as field -> text for the fields
// asked for (a missing field gives an empty text). Empty when the list is missing.
QList<GridRecord> listRecords(TXMLIniFile& ini, const QString& listPath, const QStringList& fields);
// The same from the master file; empty when the file does not exist.
QList<GridRecord> masterRecords(const QString& listPath, const QStringList& fields);
// Number of child elements of a master list (0 without the file or the list).
int masterCount(const QString& listPath);

// "No Meisho" items of a qualification list, No read as an integer (0 when it is not a
// number) and written with at least `digits` digits: "001 一級建築士".
QStringList qualificationItems(const QString& listPath, int digits);

// How an item of a business-type combo is built from the working copy's list.
enum class TypeItemForm
{
    // The master's No as it stands, " ", Meisho (Velmar).
    MasterNo,
    // The master's No with two digits when numeric, " ", Meisho (Quell).
    TwoDigits,
};

// Business types of the working copy's list (`/KeishinJoho/KeishinList` and the like),
// named through the master list `masterList`. chosenOnly keeps the items whose
// ShinseiFlag holds a mark; a flag of blanks only is the wish column's "no" choice.
QStringList businessTypeItems(const QString& workingListPath, const QString& masterList,
                              TypeItemForm form, bool chosenOnly);

} // namespace stafflists
