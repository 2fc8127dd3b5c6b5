/*
 * Sets up construction-entry document tests. Before each test the full entry is written into the
 * installation's working copy, and the printer draws on a recording canvas. The lookup helpers
 * then search the canvas's recorded entries by page, operation and box. `edit` changes the working
 * copy between prints, and `writeTradeRows` replaces the trade list with the given rows.
 */
#include "KojiDocTest.h"

#include "storage/TXMLIniFile.h"

// `m_printer` is built from `m_install.dm()`, so `m_install` must stay declared before
// `m_printer`, because members are initialised in declaration order.
KojiDocTest::KojiDocTest() : m_install(QStringLiteral("velmar")), m_printer(m_install.dm())
{
    // Sets the canvas the printer draws on; every lookup helper below reads `m_canvas`.
    m_printer.FplPrev = &m_canvas;
}

void KojiDocTest::SetUp()
{
    // Runs before every test, so each test starts from the same full entry whatever an earlier
    // test edited.
    writeFullKojiEntry(m_install.dm().TemporaryfilePath());
}

void KojiDocTest::edit(const std::function<void(TXMLIniFile&)>& change)
{
    TXMLIniFile xml(m_install.dm().TemporaryfilePath());
    // Starts the callback at the root, so section paths in it resolve the same way every time.
    xml.OpenNode(QStringLiteral("/"), false);
    change(xml);
    // Without this save the printer would still read the file as it was before the change.
    xml.UpdateFile();
}

QStringList KojiDocTest::textsAt(const QString& op, int x1, int x2, int y1, int y2, int page) const
{
    QStringList out;
    for (const auto& e : m_canvas.entries()) {
        // All four coordinates must match exactly, so a box one unit off finds nothing.
        if (e.page == page && e.op == op && e.x1 == x1 && e.x2 == x2 && e.y1 == y1 && e.y2 == y2)
            out << e.text;
    }
    return out;
}

QString KojiDocTest::textAt(const QString& op, int x1, int x2, int y1, int y2, int page) const
{
    const QStringList texts = textsAt(op, x1, x2, y1, y2, page);
    // For example, two matches "A" and "B" give "A|B"; no match gives the marker text that tests
    // compare against.
    return texts.isEmpty() ? QStringLiteral("<nothing>") : texts.join(QStringLiteral("|"));
}

QList<RecordingCanvas::Entry> KojiDocTest::onPage(int page, const QString& op) const
{
    QList<RecordingCanvas::Entry> out;
    for (const auto& e : m_canvas.entries()) {
        // An empty `op` keeps every operation.
        if (e.page == page && (op.isEmpty() || e.op == op))
            out << e;
    }
    return out;
}

bool KojiDocTest::drawnOn(int page, const QString& text) const
{
    for (const auto& e : m_canvas.entries()) {
        if (e.page == page && e.text == text)
            return true;
    }
    return false;
}

QStringList KojiDocTest::wrappedRows(int xl, int xr, int y1, int y2, int page) const
{
    QStringList rows;
    for (const auto& e : onPage(page, QStringLiteral("StringListOut"))) {
        // x must match the column exactly, but y only has to lie inside the range, so every
        // wrapped line of a cell is collected in recording order.
        if (e.x1 == xl && e.x2 == xr && e.y1 >= y1 && e.y2 <= y2)
            rows << e.text;
    }
    return rows;
}

void writeTradeRows(TXMLIniFile& xml, const QList<TradeRow>& rows)
{
    xml.OpenNode(QStringLiteral("/KeishinJoho"), true);
    // Removes the existing list first, so the given rows replace the entry's trades rather than
    // being added to them.
    xml.DeleteNode(QStringLiteral("KeishinList"));
    xml.OpenNode(QStringLiteral("/KeishinJoho/KeishinList"), true);
    const TXMLIniFile::Node list = xml.CurrentNode();
    for (int i = 0; i < rows.size(); ++i) {
        xml.CreateNode(QStringLiteral("Item"), list);
        const TXMLIniFile::Node item = list.last_child();
        // Items are numbered from 0 here, unlike the works and staff lists.
        xml.WriteString(QStringLiteral("RowID"), QString::number(i), item);
        xml.WriteString(QStringLiteral("ShinseiFlag"), rows[i].ShinseiFlag, item);
        xml.WriteString(QStringLiteral("TokuhanNo"), rows[i].TokuhanNo, item);
        xml.WriteString(QStringLiteral("No1"), rows[i].No1, item);
        xml.WriteString(QStringLiteral("P"), rows[i].P, item);
    }
    xml.OpenNode(QStringLiteral("/"), false);
}
