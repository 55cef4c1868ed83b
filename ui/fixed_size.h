// Windows of one fixed size (the main window, the instructions, message
// boxes) offer no maximise, yet some window systems maximise them anyway:
// an X11 window manager that ignores the size hints, a Wayland compositor's
// own key (weston's Super+Shift+M) or Qt's Wayland title bar, which draws a
// maximise button on every window.
#pragma once

class QWidget;

// From now on, when `window` is maximised or made full screen while its
// size is fixed, it goes back to its own state and size, with its controls
// and what was typed in them as they were. Where the window system imposes
// a maximised size, the window is shown afresh at its own size: the one
// answer to a maximise that such a window system accepts from a window
// that cannot grow. A modal dialog put away so is shown again by its runner
// (modal_dialogs.h).
void KeepFixedSize(QWidget& window);

// True once when `window` was shown afresh since the last asking: its modal
// loop, which hiding it ended, is to be run again.
bool TakeShownAfresh(QWidget& window);
