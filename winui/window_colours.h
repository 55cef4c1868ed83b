// The colours of the text the main window draws in colours of its own (the
// addresses, 效果), kept readable on the system's colours as app/'s
// readable_colours says, and the system's link colour where a high-contrast
// theme is on.
#pragma once

#include <windows.h>

#include "readable_colours.h"

// True while a high-contrast theme is on.
bool HighContrastOn();

// The text colour of an address whose own colour is `fixed`: the system's
// link colour under a high-contrast theme; else AddressColor() on the
// window's colours.
COLORREF AddressInk(TRgb fixed);

// Sets `dc` to draw 效果 in `ink` and gives the brush it is drawn on: the
// window's, or the backing PreviewBacking() says, as a colour swatch is.
HBRUSH PreviewInk(HDC dc, COLORREF ink);
