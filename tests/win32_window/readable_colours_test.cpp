// The addresses and the preview readable on the system's colours, and under
// a high-contrast theme.
#include <windows.h>

#include <gtest/gtest.h>

#include "control_ids.h"
#include "main_form.h"
#include "system_dialogs.h"
#include "window_colours.h"
#include "window_test_support.h"

namespace {

using linkpage::Utf8FromWide;
using linkpage::WideFromUtf8;
using testsupport::DataPath;
using testsupport::EntriesOf;
using testsupport::PathFromUtf8;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::Utf8;
using testsupport::WriteBytes;

// What a control's parent is told to draw it with: its text and background
// colours and the brush it is filled with.
struct TInk {
  COLORREF text, background;
  HBRUSH brush;
};
TInk InkOf(HWND form, HWND control) {
  const HDC screen = ::GetDC(control);
  const HDC dc = ::CreateCompatibleDC(screen);
  const auto brush = reinterpret_cast<HBRUSH>(  // NOLINT(performance-no-int-to-ptr): the brush comes as the result
      ::SendMessageW(form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
  const TInk ink{::GetTextColor(dc), ::GetBkColor(dc), brush};
  ::DeleteDC(dc);
  ::ReleaseDC(control, screen);
  return ink;
}

// On the system's usual light colours the addresses keep their own blue and
// green and 效果 its colour on the window; a colour picked that would vanish
// on the window is drawn on a backing, as a colour swatch is.
TEST_F(WindowsWindow, TheAddressesAndThePreviewStayReadable) {
  if (HighContrastOn()) GTEST_SKIP() << "a high-contrast theme is on";
  EXPECT_EQ(InkOf(form_->Handle(), Control(Label6)).text, RGB(0, 0, 255));
  EXPECT_EQ(InkOf(form_->Handle(), Control(Label5)).text, RGB(0, 128, 0));
  const TInk start = InkOf(form_->Handle(), Control(ShowLabel));
  EXPECT_EQ(start.text, ::GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(start.brush, ::GetSysColorBrush(COLOR_BTNFACE));

  colorAnswer = RGB(255, 255, 255);
  ClickLabel(ColorLabel);
  const TInk white = InkOf(form_->Handle(), Control(ShowLabel));
  EXPECT_EQ(white.text, RGB(255, 255, 255));
  EXPECT_EQ(white.background, RGB(0, 0, 0));
  EXPECT_EQ(white.brush, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));

  colorAnswer = RGB(255, 0, 0);
  ClickLabel(ColorLabel);
  EXPECT_EQ(InkOf(form_->Handle(), Control(ShowLabel)).brush, ::GetSysColorBrush(COLOR_BTNFACE));
}

// Under a high-contrast theme the addresses take the system's link colour.
TEST_F(WindowsWindow, UnderAHighContrastThemeTheAddressesTakeTheSystemsLinkColour) {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0));
  const HIGHCONTRASTW before = contrast;
  contrast.dwFlags |= HCF_HIGHCONTRASTON;
  if (!::SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof contrast, &contrast, 0) || !HighContrastOn()) {
    GTEST_SKIP() << "this system does not let a program turn a high-contrast theme on";
  }
  const COLORREF link = ::GetSysColor(COLOR_HOTLIGHT);
  EXPECT_EQ(InkOf(form_->Handle(), Control(Label6)).text, link);
  EXPECT_EQ(InkOf(form_->Handle(), Control(Label5)).text, link);
  ::SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof before, const_cast<HIGHCONTRASTW*>(&before), 0);
  EXPECT_FALSE(HighContrastOn());
}

}  // namespace
