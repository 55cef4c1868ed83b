// The system's common dialogs and message box, each behind a replaceable
// function, so that tests answer them as a user would.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <functional>
#include <string>

// What the user picked in the font dialog beyond what CHOOSEFONTW returns.
struct TFontPicks {
  bool color = false;   // an entry of the colour list
  bool script = false;  // an entry of the script list
};

struct TSystemDialogs {
  std::function<bool(OPENFILENAMEW&)> open;
  std::function<bool(OPENFILENAMEW&)> save;
  // The hook of `dialog` is ours and must stay: it records the picks.
  std::function<bool(CHOOSEFONTW& dialog, TFontPicks& picks)> font;
  std::function<bool(CHOOSECOLORW&)> color;
  std::function<int(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type)> messageBox;
  // A message that does not stop the user: the system's message box, on a
  // thread of its own so that the window goes on answering, kept above the
  // main window (which is itself above all others) until read.
  std::function<void(HWND owner, const std::wstring& text, const std::wstring& caption)> notice;
};

// The ones in use: the system's own until a test replaces them.
TSystemDialogs& SystemDialogs();
