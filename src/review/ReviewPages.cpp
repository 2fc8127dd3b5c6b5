#include "ReviewPages.h"

#include "PageTables.h"

const QList<ReviewPage>& reviewPages()
{
    static const QList<ReviewPage> pages = {
        {QStringLiteral("tbshtHonten"), hontenRows()},
        {QStringLiteral("tbshtShiten"), shitenRows()},
        {QStringLiteral("tbshtKaishajoho"), kaishajohoRows()},
    };
    return pages;
}
