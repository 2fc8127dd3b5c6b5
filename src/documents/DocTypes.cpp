/*
 * Maps raw text from a submission file to the documents' types. An agency number becomes an
 * edition through the shell's agency table, a full category code becomes a DocCategory, and an
 * edition becomes its display name. Text that maps to nothing gives nullopt instead of an error.
 */
#include "documents/DocTypes.h"

#include "shell/AgencyEditions.h"

std::optional<DocEdition> DocEditionOf(const QString& ShinseikikanNo)
{
    bool ok = false;
    // Trimmed first, so " 990017 " parses as 990017. Empty or non-numeric text fails toInt and
    // gives nullopt.
    const int number = ShinseikikanNo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    // Whether the number names an edition is decided by editionOfAgencyNumber.
    return editionOfAgencyNumber(number);
}

std::optional<DocCategory> DocCategoryOf(const QString& GyoshuType)
{
    // Exact comparison with no trimming. Tatemono's code differs from Gyomu's only in its last
    // digit.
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
    return editionName(edition);
}
