/*
 * Lists the registration names that are offered by default and decides whether a registration row
 * was entered by the user. Any number or date counts as entered; otherwise the row needs a
 * non-empty trimmed name outside the offered list.
 */
#include "shell/TorokuNames.h"

const QStringList& offeredRegistrationNames()
{
    static const QStringList names = {QStringLiteral("測量"),
                                      QStringLiteral("建設コンサルタント"),
                                      QStringLiteral("建築士事務所"),
                                      QStringLiteral("地質業者"),
                                      QStringLiteral("補償関係コンサルタント"),
                                      QStringLiteral("不動産鑑定業者"),
                                      QStringLiteral("土地家屋調査士"),
                                      QStringLiteral("司法書士"),
                                      QStringLiteral("計量証明事業者")};
    return names;
}

bool isEnteredRegistration(const QString& TorokuMei, const QString& TorokuNo,
                           const QString& Torokunengappi)
{
    if (!TorokuNo.trimmed().isEmpty() || !Torokunengappi.trimmed().isEmpty())
        return true;
    const QString name = TorokuMei.trimmed();
    // Example: "測量" with a blank number and date is an offer and gives false, " 測量 " too after
    // trimming, and an empty name gives false.
    return !name.isEmpty() && !offeredRegistrationNames().contains(name);
}
