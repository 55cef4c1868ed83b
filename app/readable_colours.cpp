#include "readable_colours.h"

using linkpage::FurthestExtreme;

bool IsDarkPalette(TRgb window, TRgb windowText) {
  return RelativeLuminance(windowText) > RelativeLuminance(window);
}

TRgb AddressColor(TRgb fixed, TRgb window, TRgb windowText) {
  return IsDarkPalette(window, windowText) ? ReadableOn(fixed, window) : fixed;
}

std::optional<TRgb> PreviewBacking(TRgb ink, TRgb window) {
  if (ContrastRatio(ink, window) >= kPreviewContrast) return std::nullopt;
  return FurthestExtreme(ink);
}
