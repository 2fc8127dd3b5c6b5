/*
 * Gives each test its own Velmar installation, with the edition's printer built on that
 * installation's data manager and drawing into a RecordingCanvas. A test calls useFixture to write
 * the working copy, calls a document method on m_printer, and then reads what was drawn through
 * ops, boxOf, markOn and textsOn. Every query filters the canvas's recorded entries by op, page or
 * text.
 */
#include "VelmarDocTest.h"

#include "storage/TXMLIniFile.h"
#include "velmardocs_koji/KojiEntry.h"

// m_install is declared before m_printer, so it is constructed first and its dm() already exists
// when the printer takes it.
VelmarDocTest::VelmarDocTest() : m_install(QStringLiteral("velmar")), m_printer(m_install.dm())
{
    // Without this pointer, the printer's drawing calls would not reach the canvas the queries
    // read.
    m_printer.FplPrev = &m_canvas;
}

void VelmarDocTest::useFixture(const KeyValues& changes)
{
    const QString path = m_install.dm().TemporaryfilePath();
    // The full entry is always written first, and only the keys in changes are overwritten at the
    // root. Passing no changes leaves the fixture exactly as generated.
    writeFullKojiEntry(path);
    if (changes.isEmpty())
        return;
    TXMLIniFile xml(path);
    xml.OpenNode(QStringLiteral("/"), true);
    for (const auto& [key, value] : changes)
        xml.WriteString(key, value);
    xml.UpdateFile();
}

QList<RecordingCanvas::Entry> VelmarDocTest::ops(const QString& op, int page) const
{
    QList<RecordingCanvas::Entry> out;
    for (const auto& e : m_canvas.entries()) {
        if (e.op == op && e.page == page)
            out << e;
    }
    return out;
}

QList<int> VelmarDocTest::boxOf(const QString& text, const QString& op) const
{
    const auto e = m_canvas.find(text, op);
    return e ? entryBox(*e) : QList<int>();
}

// Both texts must be on the given page; finding only one of them returns false.
bool VelmarDocTest::markOn(int page) const
{
    bool top = false;
    bool bottom = false;
    for (const auto& e : m_canvas.withText(QStringLiteral("※※※ 提出データ確認用 ※※※")))
        top = top || e.page == page;
    for (const auto& e : m_canvas.withText(QStringLiteral("これは提出しないでください")))
        bottom = bottom || e.page == page;
    return top && bottom;
}

QString VelmarDocTest::textsOn(int page) const
{
    QStringList texts;
    for (const auto& e : m_canvas.entries()) {
        if (e.page == page && !e.text.isEmpty())
            texts << e.text;
    }
    return texts.join(u'\n');
}

// The order is x1, x2, y1, y2, not two corner points. A point drawn with TextOut therefore reads
// as {x, x, y, y}.
QList<int> entryBox(const RecordingCanvas::Entry& e)
{
    return {e.x1, e.x2, e.y1, e.y2};
}
