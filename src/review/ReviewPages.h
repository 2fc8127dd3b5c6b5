#pragma once

#include "PageRows.h"

#include <QList>
#include <QString>

// The described entry pages the check reads its rules from: which fields are stored
// where, which are required (red labels), and what kind of value each holds.
struct ReviewPage
{
    QString name; // "tbshtHonten"
    QList<RowSpec> rows;
};

const QList<ReviewPage>& reviewPages();
