/*
 * Places one boxed label per caption at the pixel offset and width of the grid columns it covers.
 * Positions are taken from the grid's column widths at the moment setCaptions runs; the labels are
 * not moved by later column changes.
 */
#include "pages/StaffCaptionStrip.h"

#include "widgets/KvGrid.h"

#include <QLabel>

StaffCaptionStrip::StaffCaptionStrip(KvGrid* grid, QWidget* parent) : QWidget(parent), m_grid(grid)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int StaffCaptionStrip::columnLeft(int column) const
{
    // The grid's frame comes first; hidden (zero-width) columns take no room.
    int x = m_grid->frameWidth();
    for (int c = 0; c < column && c < m_grid->columnCount(); ++c)
        if (!m_grid->isColumnHidden(c))
            x += m_grid->columnWidth(c);
    return x;
}

int StaffCaptionStrip::columnsWidth(int column, int span) const
{
    int width = 0;
    for (int c = column; c < column + span && c < m_grid->columnCount(); ++c)
        if (!m_grid->isColumnHidden(c))
            width += m_grid->columnWidth(c);
    return width;
}

void StaffCaptionStrip::setCaptions(const QList<Caption>& captions)
{
    qDeleteAll(m_labels);
    m_labels.clear();
    QFont font = this->font();
    font.setPixelSize(12);
    const int lineHeight = QFontMetrics(font).height();
    // Two text lines plus padding, so a caption split by "\n" fits. For example, a 15-pixel line
    // height gives a strip 38 pixels tall.
    m_height = 2 * lineHeight + 8;
    for (const Caption& caption : captions) {
        auto* label = new QLabel(caption.text, this);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, QColor(0xec, 0xec, 0xec));
        label->setPalette(pal);
        // Adjacent boxes share their border line, as the grid's cells do.
        const int x = columnLeft(caption.column);
        const int w = columnsWidth(caption.column, caption.span);
        label->setGeometry(x, 0, w + 1, m_height);
        label->show();
        m_labels.append(label);
    }
    updateGeometry();
}

QSize StaffCaptionStrip::sizeHint() const
{
    // The total width of the visible columns, plus the frame on both sides, plus one pixel for the
    // last box's extra border column.
    return QSize(columnLeft(m_grid->columnCount()) + m_grid->frameWidth() + 1, m_height);
}
