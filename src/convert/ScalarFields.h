#pragma once

#include "pagerows/PageRows.h"
#include "shell/Edition.h"
#include "shell/GyoshuCategory.h"

#include <QList>
#include <QString>

// A single value of an entry (not a list row) as an edition's pages keep it: where it is
// stored, how, and where the user types it.
struct ScalarField
{
    QString node; // "/" or qx9::section::KeishinJoho
    QString key;
    Mapping mapping = Mapping::Text;
    QString page;         // "tbshtHonten"
    QString field;        // the object name of the input
    QString caption;      // the label the page shows
    QString list;         // Master: the master list of its names
    QString defaultValue; // what the page writes when nothing was entered
    bool shown = true;    // typed by the user (not hidden, not disabled)
    bool required = false;

    QString id() const { return node + QLatin1Char('\n') + key; }
};

// The single values an edition keeps for a category, in the order its pages write them:
// the applicant, the delegate office and the company figures of every category, and the
// values above the construction business types grid or the consultants' TECRIS ID.
QList<ScalarField> scalarFields(Edition edition, GyoshuCategory category);
