/*
 * Places captions and CalcEdit total fields under the grid by absolute geometry, with no layout,
 * using the grid's column widths. addCaption and addTotal both append to one placement list and
 * then call relayout. relayout puts each caption in a top band tall enough for the caption with
 * the most lines, and each field below that band. A caption names only totals added after it.
 */
#include "pages/KibogyoshuKojiTotals.h"

#include "widgets/CalcEdit.h"
#include "widgets/KvGrid.h"

#include <QLabel>

KibogyoshuKojiTotals::KibogyoshuKojiTotals(KvGrid* grid, QWidget* parent)
    : QWidget(parent), m_grid(grid)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

CalcEdit* KibogyoshuKojiTotals::addTotal(const QString& key, int column)
{
    auto* field = new CalcEdit(this);
    field->setObjectName(QStringLiteral("plKEdt") + key);
    m_totals.insert(key, field);
    m_order.append(key);
    // A total covers exactly one column: first and last are both that column.
    m_placed.append({field, column, column, false});
    // A caption placed before speaks for the first field under it.
    for (const Placed& p : m_placed) {
        auto* label = qobject_cast<QLabel*>(p.widget);
        // Each caption without a buddy whose span holds the column takes this field, so the first
        // total under a caption gets its name.
        if (p.caption && label && !label->buddy() && p.first <= column && column <= p.last) {
            label->setBuddy(field);
            field->setAccessibleName(label->text().remove(QLatin1Char('\n')));
        }
    }
    relayout();
    return field;
}

QLabel* KibogyoshuKojiTotals::addCaption(const QString& text, int first, int last)
{
    auto* label = new QLabel(text, this);
    label->setAlignment(Qt::AlignCenter);
    m_placed.append({label, first, last, true});
    relayout();
    return label;
}

QPair<int, int> KibogyoshuKojiTotals::span(int first, int last) const
{
    // Starts from the grid's frame and skips hidden columns. With a frame of 1 and widths 30 and
    // 100, column 2 starts at 131.
    int x = m_grid->frameWidth();
    for (int c = 0; c < first; ++c)
        if (!m_grid->isColumnHidden(c))
            x += m_grid->columnWidth(c);
    int width = 0;
    for (int c = first; c <= last; ++c)
        if (!m_grid->isColumnHidden(c))
            width += m_grid->columnWidth(c);
    return {x, width};
}

int KibogyoshuKojiTotals::captionHeight() const
{
    int lines = 1;
    for (const Placed& p : m_placed)
        if (auto* label = qobject_cast<QLabel*>(p.widget))
            lines = qMax(lines, int(label->text().count(QLatin1Char('\n'))) + 1);
    return lines * fontMetrics().height() + 4;
}

int KibogyoshuKojiTotals::fieldHeight() const
{
    for (const Placed& p : m_placed)
        if (!p.caption)
            return p.widget->sizeHint().height();
    return 0;
}

void KibogyoshuKojiTotals::relayout()
{
    const int top = captionHeight();
    const int height = fieldHeight();
    for (const Placed& p : m_placed) {
        const auto [x, width] = span(p.first, p.last);
        if (p.caption)
            p.widget->setGeometry(x, 0, width, top);
        else
            p.widget->setGeometry(x, top, width, height);
    }
    updateGeometry();
}

QSize KibogyoshuKojiTotals::sizeHint() const
{
    // The width follows the grid, so the strip lines up under it.
    return QSize(m_grid->sizeHint().width(), captionHeight() + fieldHeight());
}

void KibogyoshuKojiTotals::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}
