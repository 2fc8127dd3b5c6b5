/*
 * Removes the frame from the available area, caps the wanted size to what is left, centres it
 * there, and maximises when either side had to shrink.
 */
#include "wizard/StartGeometry.h"

StartGeometry startGeometry(const QRect& available, const QSize& wanted, const QMargins& frame)
{
    StartGeometry start;
    const QRect room = available.marginsRemoved(frame);
    start.maximised = room.width() < wanted.width() || room.height() < wanted.height();
    QRect geometry(QPoint(0, 0), wanted.boundedTo(room.size()));
    geometry.moveCenter(room.center());
    start.geometry = geometry;
    return start;
}
