// The progress of a long write: a small window owned by the main window, with
// the share of the list read and a button that cancels. Shown half a second
// after a write starts, unless it has ended; while shown, the main window
// takes no input, as under any modal dialog, and goes on drawing itself.
// The box has no default button and takes the focus on its bar, so that
// only a deliberate act cancels: the button, Escape or the close box.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

class TProgressBox {
 public:
  // `cancel` is called by the cancel button, Escape and the close box alike.
  TProgressBox(HWND owner, std::function<void()> cancel);
  ~TProgressBox();
  TProgressBox(const TProgressBox&) = delete;
  TProgressBox& operator=(const TProgressBox&) = delete;

  HWND Handle() const { return handle_; }
  // The share of the list read, 0 to 100; the first call after Hide starts
  // the half second, with `page` named in the text.
  void Show(int percent, const std::string& page);
  void Hide();
  // The half second is up: shown when the write still runs.
  void DelayOver();

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

  HWND owner_;
  HWND handle_ = nullptr;
  std::function<void()> cancel_;
  bool waiting_ = false;  // the half second runs
  bool shown_ = false;
};

// The main window's timer that ends the half second; it calls DelayOver.
inline constexpr UINT_PTR kProgressDelayTimer = 1;
