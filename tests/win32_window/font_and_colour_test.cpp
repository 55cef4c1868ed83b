// The page font and colour, chosen in the system's font and colour dialogs
// (answered here), as the page is written after each choice; the preview.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "control_ids.h"
#include "engine_page.h"
#include "main_form.h"
#include "system_dialogs.h"
#include "test_files.h"
#include "wide_text_win.h"
#include "window_test_support.h"

namespace {

using linkpage::Utf8FromWide;
using linkpage::WideFromUtf8;
using testsupport::DataPath;
using testsupport::EntriesOf;
using testsupport::FontTag;
using testsupport::PathFromUtf8;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::Utf8;
using testsupport::WriteBytes;

TEST_F(WindowsWindow, TheFontDialogChangesWhatItShouldAndThePageFollows) {
  TempDir dir;
  // Face, size, weight and a colour from its list.
  fontAnswer = [](CHOOSEFONTW& dialog, TFontPicks& picks) {
    LOGFONTW& font = *dialog.lpLogFont;
    std::wstring(L"Arial").copy(font.lfFaceName, LF_FACESIZE);
    font.lfFaceName[5] = L'\0';
    font.lfHeight = -16;
    font.lfWeight = FW_BOLD;
    dialog.rgbColors = RGB(255, 0, 0);
    picks.color = true;
    return true;
  };
  ClickLabel(FontLabel);
  EXPECT_EQ(shownColor, 0x80000008U) << "the colour value goes in unresolved";
  EXPECT_EQ(Utf8FromWide(shownFont.lfFaceName), "MS Sans Serif");
  EXPECT_EQ(shownFont.lfHeight, -11);
  EXPECT_NE(PageFromTheWindow(dir).find(FontTag({linkpage::fsBold}, 3, "Arial", "#FF0000")), std::string::npos);

  // Only the style changes, no colour is picked: the colour stays.
  fontAnswer = [](CHOOSEFONTW& dialog, TFontPicks&) {
    dialog.lpLogFont->lfWeight = FW_NORMAL;
    dialog.lpLogFont->lfItalic = TRUE;
    dialog.rgbColors = RGB(0, 0, 0);
    return true;
  };
  ClickLabel(FontLabel);
  EXPECT_EQ(shownColor, RGB(255, 0, 0));
  EXPECT_NE(PageFromTheWindow(dir).find(FontTag({linkpage::fsItalic}, 3, "Arial", "#FF0000")), std::string::npos);

  // Cancelled: nothing changes.
  fontAnswer = nullptr;
  ClickLabel(FontLabel);
  EXPECT_NE(PageFromTheWindow(dir).find(FontTag({linkpage::fsItalic}, 3, "Arial", "#FF0000")), std::string::npos);
}

TEST_F(WindowsWindow, TheColourDialogKeepsItsOwnColour) {
  TempDir dir;
  colorAnswer = RGB(0, 0x80, 0xFF);
  ClickLabel(ColorLabel);
  EXPECT_EQ(shownColor, 0U) << "black the first time";
  EXPECT_NE(PageFromTheWindow(dir).find("color=\"#0080FF\""), std::string::npos);

  // The font dialog changes the page colour; the colour dialog still starts
  // from its own last colour.
  fontAnswer = [](CHOOSEFONTW& dialog, TFontPicks& picks) {
    dialog.rgbColors = RGB(1, 2, 3);
    picks.color = true;
    return true;
  };
  ClickLabel(FontLabel);
  EXPECT_EQ(shownColor, RGB(0, 0x80, 0xFF)) << "the font dialog shows the new page colour";
  colorAnswer.reset();
  ClickLabel(ColorLabel);
  EXPECT_EQ(shownColor, RGB(0, 0x80, 0xFF));
  EXPECT_NE(PageFromTheWindow(dir).find("color=\"#010203\""), std::string::npos);
}

// "效果" in a font larger than its box is cut off on its one line, not
// wrapped: the second character still shows, in part.
TEST_F(WindowsWindow, ThePreviewDrawsBothCharactersOnOneLine) {
  fontAnswer = [](CHOOSEFONTW& dialog, TFontPicks&) {
    dialog.lpLogFont->lfHeight = -16;
    return true;
  };
  ClickLabel(FontLabel);
  const HWND preview = Control(ShowLabel);
  const TPicture picture = PictureOf(preview);
  // Where the first character ends, in the preview's own font.
  const HDC dc = ::GetDC(preview);
  const auto oldFont = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(preview, WM_GETFONT, 0, 0)));  // NOLINT(performance-no-int-to-ptr): WM_GETFONT answers with the handle
  SIZE first{};
  ::GetTextExtentPoint32W(dc, L"效", 1, &first);
  ::SelectObject(dc, oldFont);
  ::ReleaseDC(preview, dc);
  const COLORREF background = picture.At(picture.width - 1, 0);
  int inkRight = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y) != background) inkRight = std::max(inkRight, x);
    }
  }
  ASSERT_LT(first.cx, picture.width) << "the first character must leave room for part of the second";
  EXPECT_GE(inkRight, first.cx) << "nothing drawn right of \"效\" in a " << picture.width << "-pixel box";
}

}  // namespace
