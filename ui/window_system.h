// What the window system lets the program do with its windows. X11 and
// Windows let a program place its windows and tell it where they are;
// Wayland does neither: the compositor places every window, Qt reports
// made-up positions there, and a maximised window must take the size the
// compositor gives it, or the compositor ends the program's connection.
#pragma once

// True where a window's position can be read and set: only there are
// windows placed by the rules of app/screen_place.h. Elsewhere a secondary
// window is left to the compositor, beside or over the window it belongs to.
bool PositionsAreReal();

// True where a window that is maximised or made full screen must take the
// size the window system gives it.
bool MaximisedSizeIsImposed();
