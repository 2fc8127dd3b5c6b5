#pragma once

class QWidget;

// Routes the program's message seam (Messages.h) to real message boxes, parented to
// the active window so that they are modal to it and carry its title bar.
void installGuiMessageHandler();
