#include "system_dialogs.h"

TSystemDialogs& SystemDialogs() {
  static TSystemDialogs dialogs{
      [](OPENFILENAMEW& dialog) { return ::GetOpenFileNameW(&dialog) != FALSE; },
      [](OPENFILENAMEW& dialog) { return ::GetSaveFileNameW(&dialog) != FALSE; },
      [](CHOOSEFONTW& dialog, TFontPicks&) { return ::ChooseFontW(&dialog) != FALSE; },
      [](CHOOSECOLORW& dialog) { return ::ChooseColorW(&dialog) != FALSE; },
      [](HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) {
        return ::MessageBoxW(owner, text.c_str(), caption.c_str(), type);
      },
  };
  return dialogs;
}
