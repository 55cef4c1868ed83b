// Colours that stay readable on whatever the window is drawn in: the
// contrast of two colours as the Web Content Accessibility Guidelines
// measure it, the colours of the two addresses, and the backing that a
// preview of the page colour needs on the window. Both windows use these;
// each reads its window's colours from its own toolkit.
#pragma once

#include <cstdint>
#include <optional>

#include "link_page_settings.h"

// A colour on the screen, eight bits a channel.
struct TRgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(const TRgb&, const TRgb&) = default;
};

// An explicit colour value (0x00BBGGRR) on the screen.
TRgb RgbOfColor(linkpage::TColor color);

// Relative luminance, from 0 (black) to 1 (white).
double RelativeLuminance(TRgb colour);
// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(TRgb a, TRgb b);

// The contrast text needs against what it is drawn on.
inline constexpr double kTextContrast = 4.5;
// Below this against the window, a preview of a colour is drawn on a backing.
inline constexpr double kPreviewContrast = 3.0;

// The addresses' own colours: pure blue for the home page, dark green for
// the mail address.
inline constexpr TRgb kHomePageColor{0, 0, 255};
inline constexpr TRgb kMailColor{0, 128, 0};

// A dark palette: its text lighter than its window.
bool IsDarkPalette(TRgb window, TRgb windowText);

// `colour` when it reaches `ratio` against `background`; else the colour
// nearest to it on its way to white or black (whichever `background` stands
// further from) that does. Any ratio up to 4.5 is reached.
TRgb ReadableOn(TRgb colour, TRgb background, double ratio = kTextContrast);

// The colour an address is drawn in: its own (`fixed`) on a light palette,
// where the form was drawn for; on a dark one, ReadableOn() the window.
TRgb AddressColor(TRgb fixed, TRgb window, TRgb windowText);

// What a preview of `ink` (效果, the font dialog's sample) is drawn on:
// nothing (the window) where `ink` stands out from the window at
// kPreviewContrast, else white or black, whichever stands further from
// `ink`, as a colour swatch is.
std::optional<TRgb> PreviewBacking(TRgb ink, TRgb window);
