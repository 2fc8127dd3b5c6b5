#include "EditionTables.h"

QString PageSpec::suffix() const
{
    return name.startsWith(QLatin1String("tbsht")) ? name.mid(5) : name;
}

GyoshuCategory EditionTables::categoryOf(const QString& GyoshuType) const
{
    if (fullCodeCategories) {
        if (GyoshuType == QLatin1String(kGyoshuKoji))
            return GyoshuCategory::Koji;
        if (GyoshuType == QLatin1String(kGyoshuGyomu))
            return GyoshuCategory::Gyomu;
        if (GyoshuType == QLatin1String(kGyoshuTatemono))
            return GyoshuCategory::Tatemono;
        return GyoshuCategory::Buppin;
    }
    const QString head = GyoshuType.left(2);
    if (head == QLatin1String("01"))
        return GyoshuCategory::Koji;
    if (head == QLatin1String("02"))
        return GyoshuCategory::Gyomu;
    return GyoshuCategory::Buppin;
}

const PageSpec* EditionTables::pageNamed(const QString& name) const
{
    for (const PageSpec& spec : pages)
        if (spec.name == name)
            return &spec;
    return nullptr;
}
