// The instructions window: created hidden with the main window, which owns it,
// so that it stays above it while shown; closing it, by its close box, Escape
// or a double click in the text, only hides it.
#pragma once

#include <windows.h>

class TAboutBox {
 public:
  explicit TAboutBox(HWND owner);
  ~TAboutBox();
  TAboutBox(const TAboutBox&) = delete;
  TAboutBox& operator=(const TAboutBox&) = delete;

  HWND Handle() const { return handle_; }
  // Shows it, or brings it forward; the first time beside the main window
  // where the screen has room, else centred on the screen.
  void Show();
  void Memo1DblClick();

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK MemoProc(HWND memo, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self);

  HWND handle_ = nullptr;
  bool placed_ = false;
};
