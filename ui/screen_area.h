// The screen as the program's own windows are placed on it: the work area of
// the screen a window is on, and the size of a window with its frame.
#pragma once

#include <QSize>

#include "screen_place.h"

class QWidget;

// The work area (without panels) of the screen `window` is on, in Qt's
// device-independent pixels, as the window is placed in them.
TScreenArea WorkArea(const QWidget& window);

// The window with its frame. Before the desktop has framed it, the frame is
// reckoned as the style draws one: a title bar above and a border round it.
QSize FrameSize(const QWidget& window);
TScreenRect FrameRect(const QWidget& window);
