/*
 * Test fixture helpers. The constructor sends the printer's preview output to a recording canvas.
 * The use* and edit methods rewrite the installation's working copy, which the next print reads.
 * The query methods filter the canvas's recorded entries by page, operation, box or text. A test
 * fills or edits the working copy first, then prints, then queries. Each query scans every
 * recorded entry, so its results come out in recording order.
 */
#include "GtbDocTest.h"

#include "storage/TXMLIniFile.h"

GtbDocTest::GtbDocTest() : m_install(QStringLiteral("velmar")), m_printer(m_install.dm())
{
    // Printing goes to m_canvas through FplPrev, and every query helper below reads only what was
    // recorded there.
    m_printer.FplPrev = &m_canvas;
}

void GtbDocTest::useGyomu()
{
    writeGyomuEntry(m_install.dm().TemporaryfilePath());
}

void GtbDocTest::useTatemono()
{
    writeTatemonoEntry(m_install.dm().TemporaryfilePath());
}

void GtbDocTest::useBuppin()
{
    writeBuppinEntry(m_install.dm().TemporaryfilePath());
}

void GtbDocTest::edit(const std::function<void(TXMLIniFile&)>& change)
{
    TXMLIniFile xml(m_install.dm().TemporaryfilePath());
    // The root node is opened before the change runs, so keys that setRoot writes without a
    // section land at the document's top level.
    xml.OpenNode(QStringLiteral("/"), false);
    change(xml);
    // The change is saved before the next print, so the printer sees it.
    xml.UpdateFile();
}

void GtbDocTest::setRoot(const QString& key, const QString& value)
{
    edit([&](TXMLIniFile& xml) { xml.WriteString(key, value); });
}

QStringList GtbDocTest::textsAt(const QString& op, int x1, int x2, int y1, int y2, int page) const
{
    QStringList out;
    for (const auto& e : m_canvas.entries()) {
        if (e.page == page && e.op == op && e.x1 == x1 && e.x2 == x2 && e.y1 == y1 && e.y2 == y2)
            out << e.text;
    }
    return out;
}

QString GtbDocTest::textAt(const QString& op, int x1, int x2, int y1, int y2, int page) const
{
    const QStringList texts = textsAt(op, x1, x2, y1, y2, page);
    // Several matches are joined with "|" and no match gives "<nothing>", so a test compares one
    // string: two hits "A" and "B" read "A|B".
    return texts.isEmpty() ? QStringLiteral("<nothing>") : texts.join(QStringLiteral("|"));
}

QList<RecordingCanvas::Entry> GtbDocTest::onPage(int page, const QString& op) const
{
    QList<RecordingCanvas::Entry> out;
    for (const auto& e : m_canvas.entries()) {
        // An empty op matches every operation on the page.
        if (e.page == page && (op.isEmpty() || e.op == op))
            out << e;
    }
    return out;
}

bool GtbDocTest::drawnOn(int page, const QString& text) const
{
    for (const auto& e : m_canvas.entries()) {
        if (e.page == page && e.text == text)
            return true;
    }
    return false;
}

QStringList GtbDocTest::textsOn(int page) const
{
    QStringList out;
    for (const auto& e : m_canvas.entries()) {
        if (e.page == page && !e.text.isEmpty())
            out << e.text;
    }
    return out;
}

QStringList GtbDocTest::textsWithin(int x1, int x2, int y1, int y2, int page) const
{
    QStringList out;
    for (const auto& e : m_canvas.entries()) {
        if (e.page != page || e.text.isEmpty())
            continue;
        // Corners are put in order with min and max, so an entry whose points are stored in either
        // order counts. An entry that only partly overlaps the box is left out.
        if (std::min(e.x1, e.x2) >= x1 && std::max(e.x1, e.x2) <= x2 &&
            std::min(e.y1, e.y2) >= y1 && std::max(e.y1, e.y2) <= y2)
            out << e.text;
    }
    return out;
}

bool GtbDocTest::markOn(int page) const
{
    // The mark counts only when both of its lines are drawn on the same page.
    return drawnOn(page, QStringLiteral("※※※ 提出データ確認用 ※※※")) &&
           drawnOn(page, QStringLiteral("これは提出しないでください"));
}
