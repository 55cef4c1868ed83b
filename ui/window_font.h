// A font as the windows hold it: face, height in pixels, styles, colour value
// and character set. The page font is one of these; the point size the page
// gets is derived from the height.
#pragma once

#include <cstdint>

#include <QColor>
#include <QFont>
#include <QString>

#include "link_page_settings.h"

class QPalette;

// Character set numbers as the fonts of the target systems know them.
inline constexpr int kAnsiCharset = 0;
inline constexpr int kDefaultCharset = 1;

struct TWindowFont {
  QString name = QStringLiteral("MS Sans Serif");
  // Pixels; a negative height is the character height, a positive one the
  // cell height with the internal leading.
  int height = -11;
  linkpage::TFontStyles style;
  linkpage::TColor color = linkpage::clWindowText;
  int charset = kDefaultCharset;

  friend bool operator==(const TWindowFont&, const TWindowFont&) = default;
};

// Whole points from a height: height × 72 / pixelsPerInch rounded to the
// nearest, halves away from zero, positive for a negative height.
std::int32_t PointSize(int height, int pixelsPerInch);

// The character height (negative) of a size in points, rounded as above.
int HeightOfPoints(double points, int pixelsPerInch);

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
