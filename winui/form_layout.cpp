/*
 * Works out how many pixels the dialog manager gave a dialog unit, divides that out of each child
 * window's rectangle and of the dialog's own, and scales the recovered template numbers to the
 * screen. The frame comes last, sized around the scaled client area. It suits a newly created
 * dialog, once: a second pass would take scaled pixels for the manager's and scale them again.
 */
#include "form_layout.h"

namespace {

struct TUnits {
  int x;  // pixels of four horizontal dialog units
  int y;  // pixels of eight vertical dialog units
};

int Pixels(int units, int pixelsPerInch) { return ::MulDiv(units, pixelsPerInch, 96); }

}  // namespace

int ScreenPixelsPerInch() {
  static const int pixelsPerInch = [] {
    const HDC screen = ::GetDC(nullptr);
    const int value = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    // A reading of 0 would shrink each rectangle to nothing; 96 leaves the template's numbers
    // unscaled.
    return value > 0 ? value : 96;
  }();
  return pixelsPerInch;
}

void LayOutInPixels(HWND dialog, int pixelsPerInch, bool place) {
  RECT base{0, 0, 4, 8};
  ::MapDialogRect(dialog, &base);
  const TUnits units{base.right, base.bottom};
  // MapDialogRect rounds; the inverse is exact while a unit is a pixel or more.
  const auto backX = [&](LONG pixels) { return ::MulDiv(pixels, 4, units.x); };
  const auto backY = [&](LONG pixels) { return ::MulDiv(pixels, 8, units.y); };

  for (HWND child = ::GetWindow(dialog, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    RECT frame{};
    ::GetWindowRect(child, &frame);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&frame), 2);
    const int left = backX(frame.left);
    const int top = backY(frame.top);
    // With 7 pixels to four units, a width of 50 was created as 88 pixels; 88 * 4 / 7 rounds back
    // to 50, which becomes 75 at 144 pixels per inch.
    const int width = backX(frame.right - frame.left);
    const int height = backY(frame.bottom - frame.top);
    ::SetWindowPos(child, nullptr, Pixels(left, pixelsPerInch), Pixels(top, pixelsPerInch),
                   Pixels(width, pixelsPerInch), Pixels(height, pixelsPerInch),
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }

  RECT client{};
  ::GetClientRect(dialog, &client);
  RECT frame{0, 0, Pixels(backX(client.right), pixelsPerInch),
             Pixels(backY(client.bottom), pixelsPerInch)};
  const auto style = static_cast<DWORD>(::GetWindowLongPtrW(dialog, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(dialog, GWL_EXSTYLE));
  ::AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  int x = 0;
  int y = 0;
  if (place) {
    RECT window{};
    ::GetWindowRect(dialog, &window);
    x = Pixels(backX(window.left), pixelsPerInch);
    y = Pixels(backY(window.top), pixelsPerInch);
  } else {
    // The zeros in x and y are then ignored and the window stays where it is.
    flags |= SWP_NOMOVE;
  }
  ::SetWindowPos(dialog, nullptr, x, y, frame.right - frame.left, frame.bottom - frame.top, flags);
}
