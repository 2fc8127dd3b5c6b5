// The paging of the Darnow list documents: a fixed number of slots a page, "- n -" under
// the table, a new page per group where a list groups.
#include "DocCompose.h"
#include "DocListItems.h"
#include "TDoc_Darnow_marsk.h"
#include "TXMLIniFile.h"

void TDoc_Darnow_marsk::RunListPages(
    const std::function<QList<FormRecord>(TXMLIniFile&)>& read, int perPage,
    const QString& groupKey, int footerTop, const std::function<void()>& drawForm,
    const std::function<void(const FormRecord&, int slot)>& drawRecord)
{
    StartDocument(poPortrait);
    KvCanvas& c = Canvas();
    try {
        QList<FormRecord> records;
        if (const auto xml = OpenSource())
            records = read(*xml);
        if (records.isEmpty()) {
            // The one page of an empty list: nothing to submit, but in editing mode it is
            // still marked as a confirmation copy.
            DrawConfirmationMark();
        }
        int page = 0;
        int slot = perPage;
        QString group;
        for (const FormRecord& record : records) {
            const bool newGroup = !groupKey.isEmpty() && record.value(groupKey) != group;
            if (slot >= perPage || (page > 0 && newGroup)) {
                if (page > 0)
                    c.NewPage();
                ++page;
                DrawConfirmationMark();
                drawForm();
                c.FontName(KvFace::Mincho);
                c.FontStyle({});
                c.FontColor(clBlack);
                c.FontSize(9);
                c.TextRectCC(280, 1910, footerTop, footerTop + 50,
                             QStringLiteral("- %1 -").arg(page));
                slot = 0;
            }
            group = record.value(groupKey);
            drawRecord(record, slot++);
        }
    } catch (...) {
        c.EndDoc();
        throw;
    }
    c.EndDoc();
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
