#include "QuellDraw.h"

#include "DocCompose.h"
#include "DocListItems.h"
#include "KvCanvas.h"
#include "KvFonts.h"
#include "TXMLIniFile.h"
#include "TextLayout.h"

#include <limits>

namespace {

bool tooWide(const KvCanvas& c, int X1, int X2, const QString& text)
{
    const TextLayout measure(KvFonts::font(c.GetCanvas().font));
    return measure.width(text) > std::abs(X2 - X1);
}

} // namespace

void QuellCentreFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text)
{
    if (tooWide(c, X1, X2, text))
        c.TextRectJust(X1, X2, Y1, Y2, text);
    else
        c.TextRectCC(X1, X2, Y1, Y2, text);
}

void QuellRightFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text)
{
    if (tooWide(c, X1, X2, text))
        c.TextRectJust(X1, X2, Y1, Y2, text);
    else
        c.TextRectRC(X1, X2, Y1, Y2, text);
}

bool QuellHasNode(TXMLIniFile& xml, const QString& xpath)
{
    const QString previous = xml.CurrentXPath();
    const bool found = xml.OpenNode(xpath, false);
    xml.OpenNode(previous, false);
    return found;
}

bool QuellMarkSet(const QString& value)
{
    return !DocTrim(value).isEmpty();
}

bool QuellCode(const QString& value, int& code)
{
    bool ok = false;
    const qlonglong n = DocTrim(value).toLongLong(&ok);
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        return false;
    code = static_cast<int>(n);
    return true;
}

QHash<int, QString> QuellMasterNames(TXMLIniFile* master, const QString& listXPath)
{
    QHash<int, QString> names;
    if (!master)
        return names;
    for (const DocListItem& item : DocReadListItems(*master, listXPath)) {
        int no = 0;
        if (QuellCode(item.value(QStringLiteral("No")), no) && !names.contains(no))
            names.insert(no, item.value(QStringLiteral("Meisho")));
    }
    return names;
}
