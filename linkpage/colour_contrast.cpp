#include "colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace linkpage {
namespace {

double Linear(std::uint8_t channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The point `share` (0 to 1) of the way from `from` to `to`.
TRgb Toward(TRgb from, TRgb to, double share) {
  const auto mix = [share](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
  };
  return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

}  // namespace

TRgb RgbOfColor(TColor color) {
  return {static_cast<std::uint8_t>(color & 0xFFU), static_cast<std::uint8_t>((color >> 8) & 0xFFU),
          static_cast<std::uint8_t>((color >> 16) & 0xFFU)};
}

TColor ColorOfRgb(TRgb rgb) {
  return static_cast<TColor>(rgb.red) | static_cast<TColor>(rgb.green) << 8 | static_cast<TColor>(rgb.blue) << 16;
}

double RelativeLuminance(TRgb colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(TRgb a, TRgb b) {
  const double lighter = std::max(RelativeLuminance(a), RelativeLuminance(b));
  const double darker = std::min(RelativeLuminance(a), RelativeLuminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

TRgb FurthestExtreme(TRgb colour) {
  return ContrastRatio(colour, kWhite) >= ContrastRatio(colour, kBlack) ? kWhite : kBlack;
}

TRgb ReadableOn(TRgb colour, TRgb background, double ratio) {
  if (ContrastRatio(colour, background) >= ratio) return colour;
  // Every background stands at least 4.58:1 from one of white and black, so
  // the way ends there at the latest. Along it the contrast may first fall
  // (a dark colour passing a dark background) but, once it reaches the
  // ratio, keeps it: the least share that does is found by halving, and
  // `high` always reaches it.
  const TRgb extreme = FurthestExtreme(background);
  double low = 0;
  double high = 1;
  for (int step = 0; step < 16; ++step) {
    const double middle = (low + high) / 2;
    (ContrastRatio(Toward(colour, extreme, middle), background) >= ratio ? high : low) = middle;
  }
  return Toward(colour, extreme, high);
}

}  // namespace linkpage
