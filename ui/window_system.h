// What the window system lets the program do with its windows. X11 and
// Windows let a program place its windows and tell it where they are;
// Wayland does neither: the compositor places every window, Qt reports
// made-up positions there, and a maximised window must take the size the
// compositor gives it, or the compositor ends the program's connection.
#pragma once

class QWidget;

// True where a window's position can be read and set: only there are
// windows placed by the rules of app/screen_place.h. Elsewhere a secondary
// window is left to the compositor, beside or over the window it belongs to.
bool PositionsAreReal();

// True where a window that is maximised or made full screen must take the
// size the window system gives it.
bool MaximisedSizeIsImposed();

// True where the window system may give the keyboard meant for a window
// the user chose to the last shown of the windows that belong to it: a
// Wayland compositor may (weston's desktop shell does).
bool OwnedWindowsTakeTheKeyboard();

// Called once on a window that does not block the window it belongs to
// (the instructions, a notice). Where OwnedWindowsTakeTheKeyboard(), it is
// shown from then on as a window of its own, placed by the compositor, and
// the window it belongs to can still be typed at; elsewhere it stays that
// window's, kept above it. Either way, left open, it does not keep the
// program running once that window is closed.
void LetOwnerKeepTheKeyboard(QWidget& window);

// Ends the process at once with STATUS, its streams flushed, where Qt's own
// teardown of the connection to the window system can hang for ever (its
// Wayland client: an event thread left waiting in wl_display_read_events
// for a reader that never reads, seen after a maximise); elsewhere returns.
// Called when every window is gone and the program has nothing left to do:
// that teardown holds nothing of the user's.
void EndAtOnceWhereTeardownHangs(int status);
