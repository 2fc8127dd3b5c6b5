/*
 * Builds and persists the summary block of a track record page from a JissekiSummarySpec. The
 * constructor lays out either the building (Tatemono) form or the per-year form in one grid. It
 * registers each period DateEdit by period number and each amount CalcEdit by object name, then
 * empties them all. read and write find the editors through those maps. They handle the single
 * values (Ki2, then each period's start and end) first, then one list Item per spec row holding
 * one value per column key. Amounts pass through amountValue in both directions.
 */
#include "pages/JissekiSummary.h"

#include "shell/LocalFunc.h"
#include "storage/ListItems.h"
#include "storage/TXMLIniFile.h"
#include "widgets/CalcEdit.h"
#include "widgets/DateEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kAmountWidth = 124;

// A caption written top to bottom over `lines` rows of the block: one character a
// line where the rows give room, else a few characters a line.
QString vertical(const QString& text, int lines)
{
    // perLine is the character count rounded up over the rows. Example: a 9-character caption over
    // 4 rows gives (9+3)/4 = 3, so three lines of three characters.
    const qsizetype perLine = (text.size() + lines - 1) / qMax(1, lines);
    QStringList pieces;
    // Step and width are held at 1 or more, so a perLine of 0 or less cannot stall the loop.
    for (qsizetype i = 0; i < text.size(); i += qMax<qsizetype>(1, perLine))
        pieces.append(text.mid(i, qMax<qsizetype>(1, perLine)));
    return pieces.join(QLatin1Char('\n'));
}

} // namespace

JissekiSummary::JissekiSummary(const JissekiSummarySpec& spec, QWidget* parent)
    : QWidget(parent), m_spec(spec)
{
    // The category suffix keeps the blocks of different categories apart by object name.
    setObjectName(QStringLiteral("pnlJissekiSokatsu_") + spec.category);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 8, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    // Only the VelmarTatemono kind gets the two-half building layout; every other kind gets the
    // year columns.
    if (spec.kind == JissekiSummaryKind::VelmarTatemono)
        buildTatemono(grid);
    else
        buildYears(grid);
    // A new block starts with every period, term and amount empty before any read.
    clear();
}

QLabel* JissekiSummary::makeCaption(const QString& text, bool boxed)
{
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignCenter);
    if (boxed) {
        label->setFrameShape(QFrame::Box);
        label->setMargin(3);
    }
    return label;
}

// Builds the start and end editors of period k, names them from the spec, and registers them under
// k in m_starts and m_ends. Returns the box holding both.
QWidget* JissekiSummary::makePeriod(int k, const QString& joiner, const QString& endWord,
                                    const QString& what)
{
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("pnlEigyonendo%1_%2").arg(k).arg(m_spec.category));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    auto* start = new DateEdit(box);
    start->setObjectName(m_spec.periodStartName(k));
    auto* end = new DateEdit(box);
    end->setObjectName(m_spec.periodEndName(k));
    // The start reads "... から" for a screen reader, the end "... まで".
    start->setAccessibleName(what + QLatin1Char(' ') +
                             (endWord.isEmpty() ? QStringLiteral("から") : joiner));
    end->setAccessibleName(what + QLatin1Char(' ') +
                           (endWord.isEmpty() ? QStringLiteral("まで") : endWord));
    auto* joinLabel = new QLabel(joiner, box);
    auto* endLabel = new QLabel(endWord, box);
    if (endWord.isEmpty()) {
        // One line: start ～ end.
        grid->addWidget(start, 0, 0);
        grid->addWidget(joinLabel, 0, 1);
        grid->addWidget(end, 0, 2);
        // The end-word label is still created in the one-line form, only hidden.
        endLabel->hide();
    } else {
        grid->addWidget(start, 0, 0);
        grid->addWidget(joinLabel, 0, 1);
        grid->addWidget(end, 1, 0);
        grid->addWidget(endLabel, 1, 1);
    }
    // A period listed as disabled keeps its editors, and so its stored values, but the user cannot
    // change them.
    const bool enabled = !m_spec.disabledPeriods.contains(k);
    start->setEnabled(enabled);
    end->setEnabled(enabled);
    m_starts.insert(k, start);
    m_ends.insert(k, end);
    return box;
}

// The object name from editName(column, row.n) is also the edit's key in m_edits, which is how
// amountEdit finds it again.
CalcEdit* JissekiSummary::makeAmount(int column, const JissekiSummaryRow& row, const QString& what)
{
    const JissekiSummaryColumn& col = m_spec.columns[column];
    auto* edit = new CalcEdit(this);
    edit->setObjectName(m_spec.editName(column, row.n));
    // As wide as the period editors above it.
    edit->setMinimumWidth(kAmountWidth);
    // With no caption of its own, a row is announced by the block's caption.
    edit->setAccessibleName((row.caption.isEmpty() ? m_spec.caption : row.caption) +
                            QLatin1Char(' ') + what);
    // Either the column or the row alone is enough to disable or to hide the edit.
    edit->setEnabled(!col.disabled && !row.disabled);
    edit->setHidden(col.hidden || row.hidden);
    // The edit shows a zero as nothing, and so the file receives nothing.
    connect(edit, &QLineEdit::editingFinished, edit, [edit] {
        // Only after focus has gone, and only for a zero in some form: "0,000" loses its commas to
        // "0000", reads as zero, and is emptied. A text already empty is left as is.
        if (!edit->hasFocus() && amountValue(edit->storedText()).isEmpty() &&
            !edit->storedText().isEmpty())
            edit->setStoredText(QString());
    });
    m_edits.insert(edit->objectName(), edit);
    return edit;
}

void JissekiSummary::buildYears(QGridLayout* grid)
{
    // The bold title spans the header column plus every amount column.
    auto* title = makeCaption(m_spec.caption, false);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(title, 0, 0, 1, 1 + int(m_spec.columns.size()));

    // The amount header spans only visible columns. With three columns and one hidden, it spans
    // two.
    int shown = 0;
    for (const JissekiSummaryColumn& col : m_spec.columns)
        shown += col.hidden ? 0 : 1;
    // The row-header caption fills rows 1 to 3 of column 0, beside both heading rows and the
    // period row.
    grid->addWidget(makeCaption(QStringLiteral("希望業種区分")), 1, 0, 3, 1);
    grid->addWidget(makeCaption(QStringLiteral("実績高（千円）")), 1, 1, 1, shown);

    // What an edit is called for a screen reader: its heading and, under a year split
    // in two, which half.
    QStringList what(m_spec.columns.size());
    // Headings sit in grid row 2, offset by one for the header column; a tall heading also covers
    // row 3.
    for (const JissekiSummaryHeading& h : m_spec.headings) {
        QLabel* label = makeCaption(h.text);
        label->setHidden(h.hidden);
        grid->addWidget(label, 2, 1 + h.column, h.tall ? 2 : 1, h.span);
        // A heading over two columns names them "text 1" and "text 2", with line breaks removed.
        // The size check keeps a heading that overruns the columns from writing past the list.
        for (int c = h.column; c < h.column + h.span && c < what.size(); ++c)
            what[c] = QString(h.text).remove(QLatin1Char('\n')) +
                      (h.span > 1 ? QStringLiteral(" %1").arg(c - h.column + 1) : QString());
    }
    for (int i = 0; i < m_spec.periods.size(); ++i) {
        // A period without an entry in periodColumns goes under column 0.
        const int column = m_spec.periodColumns.value(i);
        grid->addWidget(makePeriod(m_spec.periods[i], QStringLiteral("から"),
                                   QStringLiteral("まで"), what.value(column)),
                        3, 1 + column);
    }

    // Rows are placed by row.line, from grid row 4. Every row gets one edit per column, hidden
    // columns included, so each column key has an edit to read and write.
    for (const JissekiSummaryRow& row : m_spec.rows) {
        QLabel* caption = makeCaption(row.caption);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        caption->setHidden(row.hidden);
        grid->addWidget(caption, 4 + row.line, 0);
        for (int c = 0; c < m_spec.columns.size(); ++c)
            grid->addWidget(makeAmount(c, row, what[c]), 4 + row.line, 1 + c);
    }
    // An empty stretching column past the last amount column takes the spare width, keeping the
    // block packed to the left.
    grid->setColumnStretch(2 + int(m_spec.columns.size()), 1);
}

void JissekiSummary::buildTatemono(QGridLayout* grid)
{
    auto* title = makeCaption(m_spec.caption, false);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Eight columns: the side caption, two halves of three, and the gap column between them.
    grid->addWidget(title, 0, 0, 1, 8);

    auto* term = new QWidget(this);
    auto* termLayout = new QHBoxLayout(term);
    termLayout->setContentsMargins(0, 0, 0, 0);
    termLayout->addWidget(new QLabel(QStringLiteral("営業年度"), term));
    termLayout->addWidget(new QLabel(QStringLiteral("第"), term));
    m_ki2 = new QLineEdit(term);
    m_ki2->setObjectName(QStringLiteral("plKEdtKi2_Tatemono"));
    m_ki2->setAccessibleName(QStringLiteral("営業年度 期"));
    m_ki2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_ki2->setFixedWidth(48);
    termLayout->addWidget(m_ki2);
    termLayout->addWidget(new QLabel(QStringLiteral("期"), term));
    // The building form uses only the first period, 0 when the spec has none. Because there is no
    // end word, it is laid out on one line joined by "～".
    termLayout->addWidget(makePeriod(m_spec.periods.value(0), QStringLiteral("～"), QString(),
                                     QStringLiteral("営業年度")));
    termLayout->addStretch(1);
    grid->addWidget(term, 1, 0, 1, 8);

    constexpr int firstLine = 3;
    // lines is the highest row.line plus one; every row's line is therefore a valid index into
    // byLine.
    int lines = 0;
    for (const JissekiSummaryRow& row : m_spec.rows)
        lines = qMax(lines, row.line + 1);
    grid->addWidget(makeCaption(vertical(QStringLiteral("申請業種の売上金額"), lines)), firstLine,
                    0, lines, 1);
    for (int half = 0; half < 2; ++half) {
        // Half 0 uses columns 1 to 3 and half 1 columns 5 to 7; column 4 is the gap, given its
        // width further down.
        const int base = 1 + half * 4; // group, caption, amount; a gap between the halves
        grid->addWidget(makeCaption(QStringLiteral("区分")), firstLine - 1, base, 1, 2);
        grid->addWidget(makeCaption(QStringLiteral("売上金額（千円）")), firstLine - 1, base + 2);
        // Only rows of this half are placed. A second row on the same line and half replaces the
        // first, and a row with a half other than 0 or 1 is never shown.
        QList<const JissekiSummaryRow*> byLine(lines, nullptr);
        for (const JissekiSummaryRow& row : m_spec.rows)
            if (row.half == half)
                byLine[row.line] = &row;
        for (int line = 0; line < lines; ++line) {
            const JissekiSummaryRow* row = byLine[line];
            if (!row)
                continue;
            QLabel* caption = makeCaption(row->caption);
            caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            caption->setHidden(row->hidden);
            grid->addWidget(caption, firstLine + line, base + 1);
            // The building form has a single amount column, so column 0 is always used.
            grid->addWidget(makeAmount(0, *row, QStringLiteral("売上金額")), firstLine + line,
                            base + 2);
            // One vertical group caption over each run of lines of the same group.
            if (row->group.isEmpty() ||
                (line > 0 && byLine[line - 1] && byLine[line - 1]->group == row->group))
                continue;
            int span = 1;
            while (line + span < lines && byLine[line + span] &&
                   byLine[line + span]->group == row->group)
                ++span;
            grid->addWidget(makeCaption(vertical(row->group, span)), firstLine + line, base, span,
                            1);
        }
    }
    // Keeps the gap between the two halves at least 16 pixels wide.
    grid->setColumnMinimumWidth(4, 16);
    grid->setColumnStretch(8, 1);
}

CalcEdit* JissekiSummary::amountEdit(int column, int n) const
{
    // The column is checked here; an n with no edit gives nullptr through the hash lookup.
    if (column < 0 || column >= m_spec.columns.size())
        return nullptr;
    return m_edits.value(m_spec.editName(column, n));
}

QString JissekiSummary::amountValue(const QString& text)
{
    // Commas go first, so "1,200" is stored as "1200".
    const QString plain = QString(text).remove(QLatin1Char(','));
    // A numeric text whose value is zero, such as "0", is returned empty.
    if (IsNumericText(plain) && VarToFloatDef(plain, 1) == 0)
        return QString();
    return plain;
}

void JissekiSummary::clear()
{
    for (DateEdit* d : std::as_const(m_starts))
        d->clear();
    for (DateEdit* d : std::as_const(m_ends))
        d->clear();
    // The term edit exists only in the building form.
    if (m_ki2)
        m_ki2->clear();
    for (CalcEdit* e : std::as_const(m_edits))
        e->setStoredText(QString());
}

void JissekiSummary::read(TXMLIniFile& ini)
{
    // If the section is absent, nothing is read and the editors keep whatever they already hold.
    if (!ini.OpenNode(m_spec.section(), false))
        return;
    const TXMLIniFile::Node section = ini.CurrentNode();
    if (m_ki2)
        m_ki2->setText(ini.ReadString(QStringLiteral("Ki2"), QString(), section));
    // Keys carry the period number, e.g. EigyonendoKaishi1 and EigyonendoShuryo1 for k = 1.
    for (int k : std::as_const(m_spec.periods)) {
        m_starts[k]->setStoredText(
            ini.ReadString(QStringLiteral("EigyonendoKaishi%1").arg(k), QString(), section));
        m_ends[k]->setStoredText(
            ini.ReadString(QStringLiteral("EigyonendoShuryo%1").arg(k), QString(), section));
    }
    // The i-th item fills row i, whatever its RowID says.
    int n = 0;
    for (const ListRow& item :
         listitems::read(ini, m_spec.section() + QLatin1Char('/') + m_spec.listName)) {
        // n starts at 1 for the first item. An item beyond the spec's rows finds no edit and is
        // skipped by the null check.
        ++n;
        for (int c = 0; c < m_spec.columns.size(); ++c)
            if (CalcEdit* edit = amountEdit(c, n))
                edit->setStoredText(amountValue(item.value(m_spec.columns[c].key)));
    }
}

void JissekiSummary::write(TXMLIniFile& ini)
{
    // The section is created if missing, and the single values are written into it.
    ini.OpenNode(m_spec.section(), true);
    if (m_ki2)
        ini.WriteString(QStringLiteral("Ki2"), m_ki2->text());
    for (int k : std::as_const(m_spec.periods)) {
        ini.WriteString(QStringLiteral("EigyonendoKaishi%1").arg(k), m_starts[k]->storedText());
        ini.WriteString(QStringLiteral("EigyonendoShuryo%1").arg(k), m_ends[k]->storedText());
    }
    // The list is dropped and created again, so it ends up with one Item per spec row, in spec
    // order.
    ini.DeleteNode(m_spec.listName);
    ini.OpenNode(m_spec.section() + QLatin1Char('/') + m_spec.listName, true);
    const TXMLIniFile::Node list = ini.CurrentNode();
    for (const JissekiSummaryRow& row : m_spec.rows) {
        ini.CreateNode(QStringLiteral("Item"), list);
        // The just-created Item is the last child, and it serves as the explicit parent for its
        // values.
        const TXMLIniFile::Node item = list.last_child();
        // RowID is written only when the spec asks for it; read ignores it either way.
        if (m_spec.rowIds)
            ini.WriteString(QStringLiteral("RowID"), QString::number(row.n), item);
        for (int c = 0; c < m_spec.columns.size(); ++c) {
            // A missing edit writes an empty value, so each Item still carries every column key.
            const CalcEdit* edit = amountEdit(c, row.n);
            ini.WriteString(m_spec.columns[c].key,
                            edit ? amountValue(edit->storedText()) : QString(), item);
        }
    }
}
