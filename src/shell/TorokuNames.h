#pragma once

#include <QString>
#include <QStringList>

// The registrations the consultants' registration page offers by name in a new entry,
// one row each with the number and date left empty ("測量" … "計量証明事業者"). Such a row
// is an offer, not a registration: the forms and the check before handing in pass it by.
const QStringList& offeredRegistrationNames();

// Whether a row of the registration list is a registration the applicant entered: it has
// a number or a date, or a name the page does not offer.
bool isEnteredRegistration(const QString& TorokuMei, const QString& TorokuNo,
                           const QString& Torokunengappi);
