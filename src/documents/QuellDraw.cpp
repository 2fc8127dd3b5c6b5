/*
 * Thin helpers the Quell documents share: fitted one-line text, store probes and reads, code
 * parsing, master-list name tables, and the trade-name and column parts of a form description. The
 * two fit functions only choose the anchor they pass to kvFitLine. QuellMasterNames takes its keys
 * through QuellCode. QuellTradeNameValues fills values under the same "TradeName<n>" names that
 * QuellAddTradeNameSlots gives its slots, so the two pair up by name.
 */
#include "documents/QuellDraw.h"

#include "documents/DocCompose.h"
#include "documents/DocListItems.h"
#include "documents/FormDescription.h"
#include "documents/KvCanvas.h"
#include "documents/KvTextFit.h"
#include "storage/TXMLIniFile.h"

#include <limits>

void QuellCentreFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text)
{
    kvFitLine(c, KvAnchor::CC, X1, X2, Y1, Y2, text);
}

void QuellRightFit(KvCanvas& c, int X1, int X2, int Y1, int Y2, const QString& text)
{
    kvFitLine(c, KvAnchor::RC, X1, X2, Y1, Y2, text);
}

bool QuellHasNode(TXMLIniFile& xml, const QString& xpath)
{
    // The current path is saved and reopened after the probe, so the caller's place in the store
    // is the same whether or not the node was found.
    const QString previous = xml.CurrentXPath();
    const bool found = xml.OpenNode(xpath, false);
    xml.OpenNode(previous, false);
    return found;
}

bool QuellMarkSet(const QString& value)
{
    return !DocTrim(value).isEmpty();
}

QString QuellPostcodeText(const QString& code)
{
    return DocTrim(code).isEmpty() ? QString() : DocPostcodeText(code);
}

bool QuellCode(const QString& value, int& code)
{
    bool ok = false;
    // Trimming first lets " 7 " parse. The range test before the cast turns a value such as
    // 3000000000, which fits qlonglong but not int, into no code. On failure `code` keeps what it
    // held.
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
        // Items whose No is not a code are skipped, and for a repeated No the first item's Meisho
        // is kept.
        if (QuellCode(item.value(QStringLiteral("No")), no) && !names.contains(no))
            names.insert(no, item.value(QStringLiteral("Meisho")));
    }
    return names;
}

QStringList QuellJustRows(const QString& text, int charWidth, int maxWidth, int rowCount)
{
    return kvJustRows(text, charWidth, maxWidth, rowCount);
}

void QuellAddTradeNameSlots(FormDescription& form, int X, int Y, int maxWidth, int rows)
{
    for (int i = 0; i < rows; ++i) {
        FormSlot slot;
        slot.name = QStringLiteral("TradeName%1").arg(i + 1);
        // Slot i spans 40 units down from Y + 40·i; with Y = 100, TradeName2 covers 140 to 180.
        slot.cell.box = {X, X + maxWidth, Y + 40 * i, Y + 40 * (i + 1)};
        slot.cell.font = {KvFace::Gothic, 10};
        slot.cell.place = FormPlace::LeftFit;
        form.fields << slot;
    }
}

void QuellTradeNameValues(FormData& data, const TXMLIniFile& xml, int maxWidth, int rows)
{
    // Only the rows kvJustRows returns get values, so any slot past them is left without one.
    const QStringList parts = QuellJustRows(DocTradeNameLine(xml), 35, maxWidth, rows);
    for (int i = 0; i < parts.size(); ++i)
        data.values.insert(QStringLiteral("TradeName%1").arg(i + 1), parts.at(i));
}

FormColumn QuellColumn(int X1, int X2, const QStringList& captions,
                       const std::optional<FormCell>& cell)
{
    FormColumn column;
    column.X1 = X1;
    column.X2 = X2;
    for (const QString& text : captions) {
        FormCaption caption;
        caption.text = text;
        column.captions << caption;
    }
    column.cell = cell;
    return column;
}
