/*
 * A test base for the Darnow printed documents: it owns a Darnow installation and that edition's
 * printer, which draws into a recording canvas. A test writes the working copy with useEntry or
 * removeValue, calls a printer routine, then queries the recorded entries by operation, page, text
 * or region. dataTextsIn draws twice, once without a working copy, so that only the texts taken
 * from the data remain.
 */
#include "DarnowDocTest.h"

#include "storage/TXMLIniFile.h"

#include <QFile>

// Members are built in declaration order, so m_install exists before m_printer takes its data
// module.
DarnowDocTest::DarnowDocTest() : m_install(QStringLiteral("darnow")), m_printer(m_install.dm())
{
    // Every routine of m_printer draws on m_canvas.
    m_printer.FplPrev = &m_canvas;
}

// FGyoshuType is set to the kind's code, so the printer's category also holds when the file's own
// key is missing. With no changes the function returns before reopening the file.
void DarnowDocTest::useEntry(DarnowEntryKind kind, const KeyValues& changes, bool maximal)
{
    const QString path = m_install.dm().TemporaryfilePath();
    writeDarnowEntry(path, {kind, maximal});
    m_install.dm().FGyoshuType = darnowGyoshuType(kind);
    if (changes.isEmpty())
        return;
    TXMLIniFile xml(path);
    xml.OpenNode(QStringLiteral("/"), true);
    for (const auto& [key, value] : changes)
        xml.WriteString(key, value);
    xml.UpdateFile();
}

void DarnowDocTest::removeValue(const QString& key)
{
    TXMLIniFile xml(m_install.dm().TemporaryfilePath());
    xml.OpenNode(QStringLiteral("/"), false);
    // A key that is not in the file fails the test and returns before UpdateFile, leaving the file
    // as it was.
    ASSERT_TRUE(xml.DeleteNode(key)) << key.toStdString();
    xml.UpdateFile();
}

QList<RecordingCanvas::Entry> DarnowDocTest::ops(const QString& op, int page) const
{
    QList<RecordingCanvas::Entry> out;
    for (const auto& e : m_canvas.entries()) {
        if (e.op == op && e.page == page)
            out << e;
    }
    return out;
}

QList<RecordingCanvas::Entry> DarnowDocTest::onPage(const QString& text, int page) const
{
    QList<RecordingCanvas::Entry> out;
    for (const auto& e : m_canvas.withText(text)) {
        if (e.page == page)
            out << e;
    }
    return out;
}

QList<int> DarnowDocTest::boxOf(const QString& text, const QString& op) const
{
    const auto e = m_canvas.find(text, op);
    return e ? entryBox(*e) : QList<int>();
}

bool DarnowDocTest::markOn(int page) const
{
    return !onPage(QStringLiteral("※※※ 提出データ確認用 ※※※"), page).isEmpty() &&
           !onPage(QStringLiteral("これは提出しないでください"), page).isEmpty();
}

QString DarnowDocTest::textsOn(int page) const
{
    QStringList texts;
    for (const auto& e : m_canvas.entries()) {
        if (e.page == page && !e.text.isEmpty())
            texts << e.text;
    }
    return texts.join(u'\n');
}

// The bounds are half-open and only x1 and y1 are tested. An entry that starts inside the region
// counts even if it reaches past the edge.
QStringList DarnowDocTest::textsIn(int page, int x1, int x2, int y1, int y2) const
{
    QStringList texts;
    for (const auto& e : m_canvas.entries()) {
        if (e.page == page && !e.text.isEmpty() && e.x1 >= x1 && e.x1 < x2 && e.y1 >= y1 &&
            e.y1 < y2)
            texts << e.text;
    }
    return texts;
}

QStringList DarnowDocTest::dataTextsIn(const std::function<void()>& draw, int page, int x1, int x2,
                                       int y1, int y2)
{
    const QString path = m_install.dm().TemporaryfilePath();
    const QString aside = path + QStringLiteral(".aside");
    // QFile::rename fails when the target exists, so a leftover .aside file from an earlier run is
    // removed first.
    QFile::remove(aside);
    if (!QFile::rename(path, aside)) {
        ADD_FAILURE() << "no working copy";
        return {};
    }
    draw();
    const QStringList form = textsIn(page, x1, x2, y1, y2);
    QFile::rename(aside, path);
    draw();
    QStringList texts = textsIn(page, x1, x2, y1, y2);
    // removeOne drops one occurrence for each form text. A data text identical to a form text is
    // dropped only as often as the form drew it.
    for (const QString& t : form)
        texts.removeOne(t);
    return texts;
}

// Ordered x1, x2, y1, y2, the same order boxOf returns and the tests write.
QList<int> entryBox(const RecordingCanvas::Entry& e)
{
    return {e.x1, e.x2, e.y1, e.y2};
}
