// What the Darnow documents share: the category, the master lists' names, the page sets and
// the fitted text boxes.
#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/KvFonts.h"
#include "documents/KvTextFit.h"
#include "documents/TDoc_Darnow_marsk.h"
#include "storage/TXMLIniFile.h"
#include "storage/Tfrm_DataModule1.h"

QString TDoc_Darnow_marsk::CategoryCode() const
{
    QString code = DataModule().FGyoshuType;
    if (const auto xml = OpenSource())
        code = ReadGyoshuType(*xml, code);
    return code.left(2);
}

void TDoc_Darnow_marsk::DrawWrappedBox(const QString& text, int Xl, int Xr, int Yt, int Yb,
                                       int RowH)
{
    if (RowH <= 0)
        return;
    // Too long for the box: the whole text is set smaller, every row alike (a last row
    // squeezed alone reads as another text), and never spills into the field below.
    const int rows = std::max(1, (Yb - Yt) / RowH);
    kvWrap(Canvas(), Xl, Xr, Yt, Yt + RowH * rows, text, {.rowH = RowH, .shrink = true});
}

void TDoc_Darnow_marsk::DrawFit(KvAnchor anchor, int X1, int X2, int Y1, int Y2,
                                const QString& text)
{
    kvFitLine(Canvas(), anchor, X1, X2, Y1, Y2, text);
}

QString TDoc_Darnow_marsk::SectionValue(TXMLIniFile& xml, const QString& section,
                                        const QString& key)
{
    const QString previous = xml.CurrentXPath();
    QString value;
    if (xml.OpenNode(section, false))
        value = xml.ReadString(key, QString());
    xml.OpenNode(previous.isEmpty() ? QStringLiteral("/") : previous, false);
    return value;
}

bool TDoc_Darnow_marsk::Delegated(TXMLIniFile& xml)
{
    return SectionValue(xml, QStringLiteral("/"), QStringLiteral("DairininFlag")) == u"1";
}

QHash<int, QString> TDoc_Darnow_marsk::MasterNames(const QString& listXPath) const
{
    QHash<int, QString> names;
    const auto master = OpenMaster();
    if (!master)
        return names;
    for (const DocListItem& item : DocReadListItems(*master, listXPath)) {
        bool ok = false;
        const int no = DocTrim(item.value(QStringLiteral("No"))).toInt(&ok);
        if (ok && !names.contains(no))
            names.insert(no, item.value(QStringLiteral("Meisho")));
    }
    return names;
}
