#pragma once

#include <QString>

class PageForm;
class PostcodeAddressFill;
class QObject;

// The address lookup of a page's postcode row: the button 「住所検索」 beside the postcode
// field, and the prefecture, city and town fields it fills (PostcodeAddressFill).
// Nothing when one of the fields is not on the page.
PostcodeAddressFill* addPostcodeLookup(const PageForm& form, QObject* owner,
                                       const QString& postcode, const QString& prefecture,
                                       const QString& city, const QString& town);
