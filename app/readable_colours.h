// Colours that stay readable on whatever the window is drawn in: the
// colours of the two addresses, and the backing that a preview of the page
// colour needs on the window (the contrast itself is the engine's). Both windows use these;
// each reads its window's colours from its own toolkit.
#pragma once

#include <optional>

#include "colour_contrast.h"

using linkpage::ContrastRatio;
using linkpage::kTextContrast;
using linkpage::ReadableOn;
using linkpage::RelativeLuminance;
using linkpage::RgbOfColor;
using linkpage::TRgb;

// Below this against the window, a preview of a colour is drawn on a backing.
inline constexpr double kPreviewContrast = 3.0;

// The addresses' own colours: pure blue for the home page, dark green for
// the mail address.
inline constexpr TRgb kHomePageColor{0, 0, 255};
inline constexpr TRgb kMailColor{0, 128, 0};

// A dark palette: its text lighter than its window.
bool IsDarkPalette(TRgb window, TRgb windowText);

// The colour an address is drawn in: its own (`fixed`) on a light palette,
// where the form was drawn for; on a dark one, ReadableOn() the window.
TRgb AddressColor(TRgb fixed, TRgb window, TRgb windowText);

// What a preview of `ink` (效果, the font dialog's sample) is drawn on:
// nothing (the window) where `ink` stands out from the window at
// kPreviewContrast, else white or black, whichever stands further from
// `ink`, as a colour swatch is.
std::optional<TRgb> PreviewBacking(TRgb ink, TRgb window);
