#pragma once

#include "pagerows/PageRegistry.h"
#include "pagerows/PageRows.h"
#include "shell/GyoshuCategory.h"

#include <QList>
#include <QString>

#include <optional>

// The described entry pages the check reads its rules from: which fields are stored
// where, which are required (red labels, and what the examiner asks for besides), and
// what kind of value each holds.
struct ReviewPage
{
    QString name; // "tbshtHonten"
    QList<RowSpec> rows;
    // The one category whose wizard shows the page; none: every category.
    std::optional<GyoshuCategory> category = std::nullopt;
    // Keys of text fields that hold digits among other characters and must hold them
    // half-width (a permit number, "(特-4)第12345").
    QStringList halfWidthDigits = {};
    bool onlyWithDelegate = false; // asked for only when there is a delegate
};

// The pages the page registry marks as read by their rows, in page order.
const QList<ReviewPage>& reviewPages();
