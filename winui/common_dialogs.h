// The main window's dialogs over the system's common dialogs. Each keeps what
// it keeps between uses: the file dialogs the last name confirmed, the colour
// dialog its own last colour; the font dialog shows and changes the page font
// the window keeps.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "page_font.h"
#include "screen_place.h"

class TFileDialog {
 public:
  // `filter` is "description|patterns"; `defaultExt` is written "*.txt".
  TFileDialog(bool save, std::string_view filter, std::string_view defaultExt);

  // True when the user confirmed; FileName() is then the name, in UTF-8.
  bool Execute(HWND owner);
  const std::string& FileName() const { return fileName_; }

 private:
  bool save_;
  std::wstring filter_;
  std::wstring defaultExt_;
  std::string fileName_;
};

class TFontDialog {
 public:
  explicit TFontDialog(TPageFontState& pageFont) : pageFont_(pageFont) {}

  // Opens showing the page font; a confirmed choice changes it as
  // ApplyFontChoice says.
  bool Execute(HWND owner);
  const TWindowFont& Font() const { return pageFont_.Font(); }

 private:
  TPageFontState& pageFont_;
};

class TColorDialog {
 public:
  bool Execute(HWND owner);
  linkpage::TColor Color() const { return color_; }

 private:
  linkpage::TColor color_ = 0;  // black until the first choice
  COLORREF custom_[16] = {};
};

// The system font for `font` on the screen (the caller deletes it), and the
// screen colour of a colour value: a system colour resolved.
HFONT CreateScreenFont(const TWindowFont& font);
COLORREF ScreenColor(linkpage::TColor color);

// Moves `window` to its place on the screen's work area (the screen it is
// mostly on), as PlaceInArea says.
void PlaceOnScreen(HWND window, TVerticalPlace place);

// Moves `window` beside its owner, as PlaceBeside says, or centred on the
// work area when there is no room beside it.
void PlaceBesideOwner(HWND window);
