/*
 * Answers lookups against one edition's tables: the suffix of a page name, the category of a
 * category code, a category's button caption, and a page found by its name.
 */
#include "wizard/EditionTables.h"

QString PageSpec::suffix() const
{
    // Only a leading "tbsht" is cut off: "tbshtHonten" gives "Honten", and a name without that
    // prefix comes back whole.
    return name.startsWith(QLatin1String("tbsht")) ? name.mid(5) : name;
}

GyoshuCategory EditionTables::categoryOf(const QString& GyoshuType) const
{
    // With whole-code matching only the three exact codes name their categories; every other code,
    // an empty one included, falls to Buppin.
    if (fullCodeCategories) {
        if (GyoshuType == QLatin1String(kGyoshuKoji))
            return GyoshuCategory::Koji;
        if (GyoshuType == QLatin1String(kGyoshuGyomu))
            return GyoshuCategory::Gyomu;
        if (GyoshuType == QLatin1String(kGyoshuTatemono))
            return GyoshuCategory::Tatemono;
        return GyoshuCategory::Buppin;
    }
    // Otherwise only the first two characters count: "01…" is Koji, "02…" is Gyomu and anything
    // else is Buppin, so Tatemono never comes out of this branch.
    const QString head = GyoshuType.left(2);
    if (head == QLatin1String("01"))
        return GyoshuCategory::Koji;
    if (head == QLatin1String("02"))
        return GyoshuCategory::Gyomu;
    return GyoshuCategory::Buppin;
}

QString EditionTables::categoryCaption(GyoshuCategory category) const
{
    switch (category) {
    case GyoshuCategory::Koji:
        return QStringLiteral("建設工事");
    case GyoshuCategory::Gyomu:
        return QStringLiteral("測量・建設コンサルタント等");
    case GyoshuCategory::Tatemono:
        return QStringLiteral("建築物等管理");
    case GyoshuCategory::Buppin:
        break;
    }
    // The goods caption differs by edition, so it is read from the table instead of being a
    // literal.
    return buppinCaption;
}

const PageSpec* EditionTables::pageNamed(const QString& name) const
{
    // Linear search that returns the first match; the pointer stays valid only while pages is not
    // changed.
    for (const PageSpec& spec : pages)
        if (spec.name == name)
            return &spec;
    return nullptr;
}
