// Every caption of every language fits its box on the Windows window, and
// the windows open on the screen, at the screen's resolution: run as it is
// and, by tests/win32_window/scale_test.sh, at 125, 150 and 200 %.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include "form_layout.h"
#include "main_form.h"
#include "main_form_description.h"
#include "control_ids.h"
#include "resource.h"
#include "system_dialogs.h"
#include "wide_text_win.h"
#include "words.h"

namespace {

using linkpage::WideFromUtf8;

// The width of `text` in `control`'s font.
int Width(HWND control, const std::string& text) {
  const std::wstring wide = WideFromUtf8(text);
  const HDC dc = ::GetDC(control);
  const auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));  // NOLINT(performance-no-int-to-ptr)
  const HGDIOBJ was = ::SelectObject(dc, font);
  SIZE extent{};
  ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
  ::SelectObject(dc, was);
  ::ReleaseDC(control, dc);
  return extent.cx;
}

// The room a control's text has, in pixels.
int Room(HWND control) {
  RECT client{};
  ::GetClientRect(control, &client);
  wchar_t name[32] = {};
  ::GetClassNameW(control, name, 32);
  const std::wstring_view kind(name);
  if (kind == L"Button") {
    // A push button's frame and its focus frame.
    return client.right - 2 * (::GetSystemMetrics(SM_CXEDGE) + 2);
  }
  if (kind == L"ComboBox") {
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    ::GetComboBoxInfo(control, &parts);
    return parts.rcItem.right - parts.rcItem.left;
  }
  if (kind == L"Edit") {
    RECT format{};
    ::SendMessageW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    return format.right - format.left;
  }
  return client.right;
}

// The resolution tests/win32_window/scale_test.sh set, where it set one.
TEST(Fit, TheScreenIsAtTheResolutionAsked) {
  const char* asked = std::getenv("QUORRIN_TEST_PIXELS_PER_INCH");
  if (asked == nullptr) GTEST_SKIP() << "run as the screen is";
  EXPECT_EQ(ScreenPixelsPerInch(), std::atoi(asked));
}

TEST(Fit, EveryCaptionOfEveryLanguageFitsItsBox) {
  SCOPED_TRACE(ScreenPixelsPerInch());
  for (const TLanguage language : testsupport::kLanguages) {
    SCOPED_TRACE(LanguageName(language));
    const testsupport::TLanguageInUse speaking(language);
    TForm1 form;
    for (const testsupport::TFormControl& expected : testsupport::kMainFormControls) {
      const HWND control = ::GetDlgItem(form.Handle(), IdOf(expected.name));
      ASSERT_NE(control, nullptr) << expected.name;
      const std::string caption = expected.caption.In(language);
      EXPECT_LE(Width(control, caption), Room(control)) << expected.name << ": " << caption;
    }
    const HWND combo = ::GetDlgItem(form.Handle(), ComboBox1);
    for (const linkpage::TTargetRow& row : linkpage::kTargets) {
      const std::string caption(TargetCaption(row));
      EXPECT_LE(Width(combo, caption), Room(combo)) << caption;
    }
    const HWND kinds = ::GetDlgItem(form.Handle(), ComboBox2);
    for (const linkpage::TPageKindRow& row : linkpage::kPageKinds) {
      const std::string caption(PageKindCaption(row));
      EXPECT_LE(Width(kinds, caption), Room(kinds)) << caption;
    }
  }
}

TEST(Fit, TheInstructionsFitTheirWindowLineByLine) {
  SCOPED_TRACE(ScreenPixelsPerInch());
  for (const TLanguage language : testsupport::kLanguages) {
    SCOPED_TRACE(LanguageName(language));
    const testsupport::TLanguageInUse speaking(language);
    TForm1 form;
    const HWND memo = ::GetDlgItem(form.About().Handle(), Memo1);
    // The text's room, less the scroll bar it keeps.
    const int room = Room(memo) - ::GetSystemMetrics(SM_CXVSCROLL);
    const std::string text = InstructionsText("\n");
    for (std::size_t at = 0; at <= text.size();) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      const std::string line = text.substr(at, end - at);
      EXPECT_LE(Width(memo, line), room) << line;
      at = end + 1;
    }
  }
}

// Both windows lie wholly on the screen's work area, the instructions
// beside the main window where there is room.
TEST(Fit, TheWindowsOpenOnTheScreen) {
  SCOPED_TRACE(ScreenPixelsPerInch());
  for (const TLanguage language : testsupport::kLanguages) {
    SCOPED_TRACE(LanguageName(language));
    const testsupport::TLanguageInUse speaking(language);
    TForm1 form;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(::GetMonitorInfoW(::MonitorFromWindow(form.Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor));
    const RECT& work = monitor.rcWork;
    const auto inside = [&](HWND window) {
      RECT frame{};
      ::GetWindowRect(window, &frame);
      return frame.left >= work.left && frame.top >= work.top && frame.right <= work.right &&
             frame.bottom <= work.bottom;
    };
    EXPECT_TRUE(inside(form.Handle())) << "the main window is off the screen";
    form.About().Show();
    EXPECT_TRUE(inside(form.About().Handle())) << "the instructions are off the screen";
  }
}

// The window's own font is 8 points at every resolution: the font dialog
// is handed it so, and the preview describes it so.
TEST(Fit, TheFontDialogShowsTheStartingFontAsEightPoints) {
  const int ppi = ScreenPixelsPerInch();
  SCOPED_TRACE(ppi);
  const TSystemDialogs saved = SystemDialogs();
  LONG shownHeight = 0;
  SystemDialogs().font = [&](CHOOSEFONTW& dialog, TFontPicks&) {
    shownHeight = dialog.lpLogFont->lfHeight;
    return false;
  };
  {
    TForm1 form;
    form.FontLabelClick();
    EXPECT_EQ(PointSize(shownHeight, ppi), 8) << shownHeight;
    EXPECT_NE(FontDescription(form.PageFont(), ppi).find("，8 磅，"), std::string::npos);
  }
  SystemDialogs() = saved;
}

}  // namespace
