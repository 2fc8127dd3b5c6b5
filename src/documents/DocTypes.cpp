#include "documents/DocTypes.h"

std::optional<DocEdition> DocEditionOf(const QString& ShinseikikanNo)
{
    bool ok = false;
    switch (ShinseikikanNo.trimmed().toInt(&ok)) {
    case 990017:
        return DocEdition::Velmar;
    case 990025:
        return DocEdition::Darnow;
    case 990033:
        return DocEdition::Quell;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<DocCategory> DocCategoryOf(const QString& GyoshuType)
{
    if (GyoshuType == u"0100000000")
        return DocCategory::Koji;
    if (GyoshuType == u"0200000000")
        return DocCategory::Gyomu;
    if (GyoshuType == u"0200000001")
        return DocCategory::Tatemono;
    if (GyoshuType == u"0300000000")
        return DocCategory::Buppin;
    return std::nullopt;
}

QString DocEditionName(DocEdition edition)
{
    switch (edition) {
    case DocEdition::Velmar:
        return QStringLiteral("Velmar");
    case DocEdition::Quell:
        return QStringLiteral("Quell");
    case DocEdition::Darnow:
        return QStringLiteral("Darnow");
    }
    return QString();
}
