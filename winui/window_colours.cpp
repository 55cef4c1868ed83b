/*
 * Reads the system's colours afresh on each call and keeps none, so a change of theme shows at the
 * next drawing.
 */
#include "window_colours.h"

namespace {

TRgb RgbOf(COLORREF colour) {
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

}  // namespace

bool HighContrastOn() {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  // The call needs cbSize set beforehand; if it fails, high contrast counts as off.
  return ::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

COLORREF AddressInk(TRgb fixed) {
  if (HighContrastOn()) return ::GetSysColor(COLOR_HOTLIGHT);
  const TRgb ink = AddressColor(fixed, RgbOf(::GetSysColor(COLOR_BTNFACE)), RgbOf(::GetSysColor(COLOR_BTNTEXT)));
  return RGB(ink.red, ink.green, ink.blue);
}

// The text background is set to the colour of the returned brush, so that no box of another colour
// shows behind the letters. The brushes are the system's own, and the caller must not delete them.
HBRUSH PreviewInk(HDC dc, COLORREF ink) {
  ::SetTextColor(dc, ink);
  const std::optional<TRgb> backing = PreviewBacking(RgbOf(ink), RgbOf(::GetSysColor(COLOR_BTNFACE)));
  if (!backing) {
    ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
    return ::GetSysColorBrush(COLOR_BTNFACE);
  }
  // The backing is white or black, which the system has brushes of.
  const bool white = backing->red == 255;
  ::SetBkColor(dc, white ? RGB(255, 255, 255) : RGB(0, 0, 0));
  return static_cast<HBRUSH>(::GetStockObject(white ? WHITE_BRUSH : BLACK_BRUSH));
}
