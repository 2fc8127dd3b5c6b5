#pragma once

#include "documents/DocCompose.h"

#include <QString>

// The Darnow forms come in three sets, one per category. The forms disagree on which set a
// code outside "01"–"03" belongs to: the application forms, the power of attorney and the
// seal registration treat it as construction, the acceptance notice and the folder label as
// goods.
enum class DarnowKind
{
    Koji,
    Gyomu,
    Buppin
};

// "02" consultants, "03" goods, anything else construction.
inline DarnowKind darnowKindOrKoji(const QString& code)
{
    if (code == u"02")
        return DarnowKind::Gyomu;
    if (code == u"03")
        return DarnowKind::Buppin;
    return DarnowKind::Koji;
}

// "01" construction, "02" consultants, anything else goods.
inline DarnowKind darnowKindOrBuppin(const QString& code)
{
    if (code == u"01")
        return DarnowKind::Koji;
    if (code == u"02")
        return DarnowKind::Gyomu;
    return DarnowKind::Buppin;
}

// The master's acceptance period of a category.
inline DocPeriodCategory darnowPeriodCategory(DarnowKind kind)
{
    switch (kind) {
    case DarnowKind::Gyomu:
        return DocPeriodCategory::Gyomu;
    case DarnowKind::Buppin:
        return DocPeriodCategory::Buppin;
    case DarnowKind::Koji:
        break;
    }
    return DocPeriodCategory::Koji;
}

// "建", "測" or "物": the mark of a category in the forms' headers ("様式第２号（建）").
inline QString darnowFormMark(DarnowKind kind)
{
    switch (kind) {
    case DarnowKind::Gyomu:
        return QStringLiteral("測");
    case DarnowKind::Buppin:
        return QStringLiteral("物");
    case DarnowKind::Koji:
        break;
    }
    return QStringLiteral("建");
}
