/*
 * Draws a heading band over a KvGrid in place of the grid's own header. refresh hides the grid's
 * header and asks for new geometry. Each paint rebuilds the list of heading cells from the grid's
 * current column widths and hidden columns. The setters keep group ranges, plus vertical flags and
 * colours keyed by column index. A setter that can change the band's height calls refresh; one
 * that only changes how it looks calls update.
 */
#include "pages/GridHeadingBand.h"

#include "widgets/KvGrid.h"

#include <QHeaderView>
#include <QPainter>

GridHeadingBand::GridHeadingBand(KvGrid* grid, QWidget* parent) : QWidget(parent), m_grid(grid)
{
    // The band's size comes from sizeHint alone (height from the two rows, width from the grid),
    // so the layout neither stretches nor squeezes it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    refresh();
}

void GridHeadingBand::setGroups(const QList<Group>& groups)
{
    m_groups = groups;
    refresh();
}

void GridHeadingBand::setVertical(int column, bool vertical)
{
    // A vertical title can need more lines, so the height is worked out again through refresh.
    m_vertical[column] = vertical;
    refresh();
}

void GridHeadingBand::setColor(int column, const QColor& color)
{
    m_colors[column] = color;
    update();
}

void GridHeadingBand::refresh()
{
    // updateGeometry is needed because sizeHint depends on the grid's columns and titles; update
    // repaints with the new cells.
    m_grid->setHeadingsVisible(false);
    updateGeometry();
    update();
}

// Drops existing line breaks and puts one between every character: "ab\nc" becomes "a\nb\nc", so
// it draws one character per line.
QString GridHeadingBand::verticalText(const QString& title)
{
    QString text;
    for (QChar c : title) {
        if (c == QLatin1Char('\n'))
            continue;
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += c == QChar(0x30FC) ? QChar(0xFF5C) : c;
    }
    return text;
}

int GridHeadingBand::lineHeight() const
{
    return fontMetrics().height();
}

// Gives one text line plus 6 pixels as soon as any group has titled columns below it; otherwise
// there is no group row, and groups fill the whole height.
int GridHeadingBand::groupRowHeight() const
{
    for (const Group& group : m_groups)
        if (groupHasTitles(group))
            return lineHeight() + 6;
    return 0;
}

// The tallest title sets the height. For titles "A" and "B\nC" that is 2 lines, so 2 × lineHeight
// + 6. Every column in the grid is counted here, hidden ones too.
int GridHeadingBand::titleRowHeight() const
{
    int lines = 1;
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        const QString title = m_grid->column(c).title;
        const QString shown = m_vertical.value(c) ? verticalText(title) : title;
        const int n = int(shown.count(QLatin1Char('\n'))) + 1;
        lines = qMax(lines, n);
    }
    return lines * lineHeight() + 6;
}

QPair<int, int> GridHeadingBand::columnSpan(int column) const
{
    if (m_grid->isColumnHidden(column))
        return {0, 0};
    // The offset starts at the grid's frame and adds the widths of the visible columns to the
    // left. Take frame 1 and widths 50 (hidden), 60 and 70: column 2 gives x = 61, w = 70.
    int x = m_grid->frameWidth();
    for (int c = 0; c < column; ++c)
        if (!m_grid->isColumnHidden(c))
            x += m_grid->columnWidth(c);
    return {x, m_grid->columnWidth(column)};
}

const GridHeadingBand::Group* GridHeadingBand::groupOf(int column) const
{
    // Where ranges overlap, the first group in the list wins; columns outside every range give
    // nullptr.
    for (const Group& group : m_groups)
        if (column >= group.first && column <= group.last)
            return &group;
    return nullptr;
}

bool GridHeadingBand::groupHasTitles(const Group& group) const
{
    // Stops at columnCount, so a group reaching past the last column only checks the columns that
    // exist.
    for (int c = group.first; c <= group.last && c < m_grid->columnCount(); ++c)
        if (!m_grid->column(c).title.isEmpty())
            return true;
    return false;
}

QList<GridHeadingBand::Cell> GridHeadingBand::cells() const
{
    QList<Cell> out;
    const int top = groupRowHeight();
    const int height = top + titleRowHeight();
    // Group cells come first and column cells after them, so paintEvent draws column headings over
    // any group they overlap. Each group spans from the left edge of its first visible column to
    // the right edge of its last. A group with no visible column is left out.
    for (const Group& group : m_groups) {
        int left = -1;
        int right = -1;
        for (int c = group.first; c <= group.last && c < m_grid->columnCount(); ++c) {
            const auto [x, w] = columnSpan(c);
            if (w <= 0)
                continue;
            if (left < 0)
                left = x;
            right = x + w;
        }
        if (left < 0)
            continue;
        Cell cell;
        // A group over titled columns takes only the group row; a group over untitled columns runs
        // down the whole band.
        cell.rect = QRect(left, 0, right - left, groupHasTitles(group) ? top : height);
        cell.text = group.text;
        out.append(cell);
    }
    for (int c = 0; c < m_grid->columnCount(); ++c) {
        const auto [x, w] = columnSpan(c);
        if (w <= 0)
            continue;
        const Group* group = groupOf(c);
        // Columns whose group has no titles are covered by that group's full-height cell.
        if (group && !groupHasTitles(*group))
            continue;
        Cell cell;
        // A column outside every group starts at the top and so fills both rows.
        const int y = group ? top : 0;
        cell.rect = QRect(x, y, w, height - y);
        cell.vertical = m_vertical.value(c);
        cell.text = cell.vertical ? verticalText(m_grid->column(c).title) : m_grid->column(c).title;
        cell.color = m_colors.value(c);
        out.append(cell);
    }
    return out;
}

QSize GridHeadingBand::sizeHint() const
{
    return QSize(m_grid->sizeHint().width(), groupRowHeight() + titleRowHeight());
}

void GridHeadingBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor line = palette().color(QPalette::Dark);
    for (const Cell& cell : cells()) {
        // Shrinking by one pixel keeps drawRect's outline inside the cell.
        const QRect r = cell.rect.adjusted(0, 0, -1, -1);
        painter.fillRect(r, palette().button());
        painter.setPen(line);
        painter.drawRect(r);
        // An invalid colour means the column has none set, and the palette's button text colour is
        // used.
        painter.setPen(cell.color.isValid() ? cell.color : palette().color(QPalette::ButtonText));
        painter.drawText(r, Qt::AlignCenter, cell.text);
    }
}
