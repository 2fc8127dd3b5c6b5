/*
 * Sizes the drop-down list from its item texts before it opens, adds room for the view's margins
 * and frame, and widens the popup window afterwards if it still came out narrower.
 */
#include "widgets/GridComboBox.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyle>

GridComboBox::GridComboBox(QWidget* parent) : QComboBox(parent)
{
    setMaxVisibleItems(8);
}

int GridComboBox::dropDownWidth() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(itemText(i)));
    // Example: a widest item of 120 pixels gives 126; with more than 8 items the scroll bar extent
    // is added.
    int width = widest + 6;
    if (count() > maxVisibleItems())
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return width;
}

void GridComboBox::showPopup()
{
    // The list view has item margins of its own; make room for them as well.
    const int margins = view()->contentsMargins().left() + view()->contentsMargins().right() +
                        2 * view()->frameWidth() + 8;
    const int needed = dropDownWidth() + margins;
    view()->setMinimumWidth(needed);
    QComboBox::showPopup();
    QWidget* popup = view()->window();
    // The list sits in a popup window of its own; only that window is resized, never the combo's
    // window.
    if (popup != window() && popup->width() < needed)
        popup->resize(needed, popup->height());
}
