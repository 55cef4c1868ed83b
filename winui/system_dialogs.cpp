/*
 * Binds each replaceable dialog function to its Win32 call, in one table shared by all callers.
 */
#include "system_dialogs.h"

#include <thread>

TSystemDialogs& SystemDialogs() {
  // Built on the first call, with the initialisers matched to the struct's fields by position, so
  // both must keep the same order. Callers get a reference: a function replaced through it stays
  // replaced for later calls.
  static TSystemDialogs dialogs{
      [](OPENFILENAMEW& dialog) { return ::GetOpenFileNameW(&dialog) != FALSE; },
      [](OPENFILENAMEW& dialog) { return ::GetSaveFileNameW(&dialog) != FALSE; },
      [](CHOOSEFONTW& dialog, TFontPicks&) { return ::ChooseFontW(&dialog) != FALSE; },
      [](CHOOSECOLORW& dialog) { return ::ChooseColorW(&dialog) != FALSE; },
      [](HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) {
        return ::MessageBoxW(owner, text.c_str(), caption.c_str(), type);
      },
      [](HWND, const std::wstring& text, const std::wstring& caption) {
        // Owned by no window: an owner on another thread would take its input.
        std::thread([text, caption] {
          ::MessageBoxW(nullptr, text.c_str(), caption.c_str(), MB_OK | MB_ICONINFORMATION | MB_TOPMOST | MB_SETFOREGROUND);
        }).detach();
      },
  };
  return dialogs;
}
