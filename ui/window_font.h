// The page font on the screen: the screen's resolution its height is measured
// at, the Qt font and colours it is shown in.
#pragma once

#include <QColor>
#include <QFont>

#include "page_font.h"

class QPalette;

// The windows' own font (window_look.h).
QFont WindowFont();

// The screen's pixels per inch, read the first time it is asked for (at
// start-up) and the same for the rest of the run.
int ScreenPixelsPerInch();

// The font for showing text on the screen; the colour is not part of it.
QFont ScreenFont(const TWindowFont& font);

// A colour value on the screen: an explicit value as it is, a system colour
// as the window-text colour of `palette`.
QColor ScreenColor(linkpage::TColor color, const QPalette& palette);

// The explicit colour value (0x00BBGGRR) of a screen colour.
linkpage::TColor ColorValue(const QColor& color);
