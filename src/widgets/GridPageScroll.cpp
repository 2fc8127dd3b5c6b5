/*
 * Finds the page's scroll area by walking up the grid's parents, forwards both of its scroll bars'
 * changes as pageScrolled, and puts a saved scroll position back once the pending events have run.
 * watch rebinds only when the nearest area has changed, so it can be called each time the grid is
 * shown. keepPosition stops the viewport painting until the position is back.
 */
#include "widgets/GridPageScroll.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

GridPageScroll::GridPageScroll(QWidget* grid) : QObject(grid), m_grid(grid) {}

GridPageScroll::~GridPageScroll()
{
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
}

QScrollArea* GridPageScroll::area() const
{
    for (QWidget* w = m_grid->parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w))
            return area;
    }
    return nullptr;
}

void GridPageScroll::watch()
{
    QScrollArea* current = area();
    // The same area, or still none, keeps the present connections; m_watched is a QPointer, so a
    // destroyed area reads as none.
    if (current == m_watched)
        return;
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_watched = current;
    if (!current)
        return;
    m_connections.append(connect(current->verticalScrollBar(), &QScrollBar::valueChanged, this,
                                 &GridPageScroll::pageScrolled));
    m_connections.append(connect(current->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                                 &GridPageScroll::pageScrolled));
}

void GridPageScroll::keepPosition()
{
    QScrollArea* page = area();
    if (!page)
        return;
    const int h = page->horizontalScrollBar()->value();
    const int v = page->verticalScrollBar()->value();
    // Painting waits until the page is back, so it does not flicker to the grid and back.
    QPointer<QWidget> viewport = page->viewport();
    // Painting stays off until the queued call below turns it on again.
    viewport->setUpdatesEnabled(false);
    // With the page as the call's context it is dropped if the page is destroyed first; the
    // viewport is checked since it can go before.
    QTimer::singleShot(0, page, [page, viewport, h, v] {
        page->horizontalScrollBar()->setValue(h);
        page->verticalScrollBar()->setValue(v);
        if (viewport)
            viewport->setUpdatesEnabled(true);
    });
}
