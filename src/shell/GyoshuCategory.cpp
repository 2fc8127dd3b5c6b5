/*
 * Maps each GyoshuCategory to its code, its page word and its default file suffix through
 * switches. Buppin breaks out of each switch, so Buppin, and any integer cast to the enum outside
 * 0 to 3, reaches the final return and gets Buppin's value. This also keeps every path returning.
 * The suffix texts are returned exactly as written, case included.
 */
#include "shell/GyoshuCategory.h"

QString gyoshuCode(GyoshuCategory category)
{
    switch (category) {
    case GyoshuCategory::Koji:
        return QString::fromLatin1(kGyoshuKoji);
    case GyoshuCategory::Gyomu:
        return QString::fromLatin1(kGyoshuGyomu);
    case GyoshuCategory::Tatemono:
        return QString::fromLatin1(kGyoshuTatemono);
    case GyoshuCategory::Buppin:
        break;
    }
    return QString::fromLatin1(kGyoshuBuppin);
}

QString categoryWord(GyoshuCategory category)
{
    switch (category) {
    case GyoshuCategory::Koji:
        return QStringLiteral("Koji");
    case GyoshuCategory::Gyomu:
        return QStringLiteral("Gyomu");
    case GyoshuCategory::Tatemono:
        return QStringLiteral("Tatemono");
    case GyoshuCategory::Buppin:
        break;
    }
    return QStringLiteral("Buppin");
}

QString categoryFileSuffix(GyoshuCategory category)
{
    switch (category) {
    case GyoshuCategory::Koji:
        return QStringLiteral("-koji.qx9");
    case GyoshuCategory::Gyomu:
        return QStringLiteral("-Gyomu.qx9");
    case GyoshuCategory::Tatemono:
        return QStringLiteral("-Tatemono.qx9");
    case GyoshuCategory::Buppin:
        break;
    }
    return QStringLiteral("-Buppin.qx9");
}
