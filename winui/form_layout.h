// Dialog templates whose coordinates are pixels at 96 pixels per inch.
#pragma once

#include <windows.h>

// Lays `dialog` and its controls out in pixels: the dialog manager took the
// template's numbers for dialog units, so each rectangle is mapped back to
// them and scaled to the screen's pixels per inch. The client area becomes
// the template's size; `place` also moves the window to the template's place.
void LayOutInPixels(HWND dialog, int pixelsPerInch, bool place);

// The screen's pixels per inch, read once, at the first call.
int ScreenPixelsPerInch();
