// The contrast of two colours as the Web Content Accessibility Guidelines
// measure it, and the nearest colour that reaches a contrast. The modern
// page's dark scheme and the windows' readable colours both use it.
#pragma once

#include <cstdint>

#include "link_page_settings.h"

namespace linkpage {

// A colour on the screen, eight bits a channel.
struct TRgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(const TRgb&, const TRgb&) = default;
};

// An explicit colour value (0x00BBGGRR) on the screen.
TRgb RgbOfColor(TColor color);
// The explicit colour value of a colour on the screen.
TColor ColorOfRgb(TRgb rgb);

// Relative luminance, from 0 (black) to 1 (white).
double RelativeLuminance(TRgb colour);
// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(TRgb a, TRgb b);

// The contrast text needs against what it is drawn on.
inline constexpr double kTextContrast = 4.5;

inline constexpr TRgb kWhite{255, 255, 255};
inline constexpr TRgb kBlack{0, 0, 0};

// Of white and black, the one further from `colour`.
TRgb FurthestExtreme(TRgb colour);

// `colour` when it reaches `ratio` against `background`; else the colour
// nearest to it on its way to white or black (whichever `background` stands
// further from) that does. Any ratio up to 4.5 is reached.
TRgb ReadableOn(TRgb colour, TRgb background, double ratio = kTextContrast);

}  // namespace linkpage
