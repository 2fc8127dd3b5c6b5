#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where the main window opens: at its wanted size, centred in the screen's available
// area (the screen less panels and task bars), with room for the title bar and borders
// that the window system adds around it. Where the area cannot hold the window and its
// frame, the window is fitted into the area and maximised instead.
struct StartGeometry
{
    QRect geometry; // of the window's contents, without the frame
    bool maximised = false;
};

// Title bar and borders of a usual desktop, before the window is shown and the real
// frame is known.
inline const QMargins kUsualWindowFrame(4, 30, 4, 4);

StartGeometry startGeometry(const QRect& available, const QSize& wanted,
                            const QMargins& frame = kUsualWindowFrame);
