/*
 * Fixture for Quell document tests: it installs "quell", builds a printer on that installation's
 * data, and sends the printer's drawing to a recording canvas. Helpers edit the working copy of
 * the entry, and queries then filter the canvas entries by op, page or text.
 */
#include "QuellDocTest.h"

#include "storage/TXMLIniFile.h"

// m_printer is built from m_install.dm(), so m_install has to be declared before m_printer.
QuellDocTest::QuellDocTest() : m_install(QStringLiteral("quell")), m_printer(m_install.dm())
{
    m_printer.FplPrev = &m_canvas;
}

void QuellDocTest::useEntry(const KeyValues& changes, QuellEntryKind kind)
{
    const QString path = workingCopy();
    writeQuellEntry(path, kind);
    // With no changes, the entry stays exactly as writeQuellEntry wrote it.
    if (changes.isEmpty())
        return;
    TXMLIniFile xml(path);
    xml.OpenNode(QStringLiteral("/"), true);
    for (const auto& [key, value] : changes)
        xml.WriteString(key, value);
    xml.UpdateFile();
}

void QuellDocTest::setList(const QString& section, const QString& list, const QList<QuellRow>& rows)
{
    writeQuellListFile(workingCopy(), section, list, rows);
}

void QuellDocTest::removeNode(const QString& parent, const QString& name)
{
    TXMLIniFile xml(workingCopy());
    // A failed ASSERT here only returns from this helper; the calling test keeps running.
    ASSERT_TRUE(xml.OpenNode(parent, false)) << parent.toStdString();
    ASSERT_TRUE(xml.DeleteNode(name)) << name.toStdString();
    xml.UpdateFile();
}

QList<RecordingCanvas::Entry> QuellDocTest::ops(const QString& op, int page) const
{
    QList<RecordingCanvas::Entry> out;
    for (const auto& e : m_canvas.entries()) {
        if (e.op == op && e.page == page)
            out << e;
    }
    return out;
}

// True only when both lines of the mark appear on the same given page.
bool QuellDocTest::markOn(int page) const
{
    bool top = false;
    bool bottom = false;
    for (const auto& e : m_canvas.withText(QStringLiteral("※※※ 提出データ確認用 ※※※")))
        top = top || e.page == page;
    for (const auto& e : m_canvas.withText(QStringLiteral("これは提出しないでください")))
        bottom = bottom || e.page == page;
    return top && bottom;
}

QStringList QuellDocTest::textsOn(int page) const
{
    QStringList texts;
    for (const auto& e : m_canvas.entries()) {
        if (e.page == page && !e.text.isEmpty())
            texts << e.text;
    }
    return texts;
}

// One page per matching entry, so a page can appear more than once.
QList<int> QuellDocTest::pagesOf(const QString& text) const
{
    QList<int> pages;
    for (const auto& e : m_canvas.withText(text))
        pages << e.page;
    return pages;
}

QList<int> entryBox(const RecordingCanvas::Entry& e)
{
    return {e.x1, e.x2, e.y1, e.y2};
}
