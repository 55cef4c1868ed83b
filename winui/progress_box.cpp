#include "progress_box.h"

#include <commctrl.h>

#include <utility>

#include "common_dialogs.h"
#include "form_layout.h"
#include "resource.h"
#include "wide_text_win.h"
#include "words.h"

TProgressBox::TProgressBox(HWND owner, std::function<void()> cancel) : owner_(owner), cancel_(std::move(cancel)) {
  handle_ = ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ProgressBox), owner, DialogProc,
                                 reinterpret_cast<LPARAM>(this));
  if (handle_ == nullptr) return;
  ::SetWindowTextW(handle_, linkpage::WideFromUtf8(Word(TWord::kProgressTitle)).c_str());
  ::SetDlgItemTextW(handle_, IDCANCEL, linkpage::WideFromUtf8(Word(TWord::kProgressCancel)).c_str());
  ::SendDlgItemMessageW(handle_, ProgressBar, PBM_SETRANGE32, 0, 100);
}

TProgressBox::~TProgressBox() {
  if (handle_ != nullptr) ::DestroyWindow(handle_);
}

void TProgressBox::Show(int percent, const std::string& page) {
  if (handle_ == nullptr) return;
  // Only a run's first call sets the text and the timer; starting the timer again at each step
  // would keep putting off the box. The bar moves even while hidden, so the box opens at the
  // current percentage.
  if (!waiting_ && !shown_) {
    ::SetDlgItemTextW(handle_, ProgressText,
                      linkpage::WideFromUtf8(Filled(Word(TWord::kProgressText), {page})).c_str());
    waiting_ = true;
    ::SetTimer(owner_, kProgressDelayTimer, 500, nullptr);
  }
  ::SendDlgItemMessageW(handle_, ProgressBar, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
}

void TProgressBox::DelayOver() {
  ::KillTimer(owner_, kProgressDelayTimer);
  if (!waiting_ || handle_ == nullptr) return;
  waiting_ = false;
  shown_ = true;
  PlaceBesideOwner(handle_);
  ::EnableWindow(owner_, FALSE);
  ::ShowWindow(handle_, SW_SHOW);
  // On the bar, which a screen reader reads, not on 取消: a second Space or
  // Enter meant for 开工 cancels nothing.
  ::SetFocus(::GetDlgItem(handle_, ProgressBar));
}

void TProgressBox::Hide() {
  ::KillTimer(owner_, kProgressDelayTimer);
  waiting_ = false;
  // A run over in 300 ms ends here: the box never opened and the owner was never disabled.
  if (!shown_ || handle_ == nullptr) return;
  shown_ = false;
  // The owner takes input again before this one goes, so that it gets the focus back.
  ::EnableWindow(owner_, TRUE);
  ::ShowWindow(handle_, SW_HIDE);
}

INT_PTR CALLBACK TProgressBox::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    LayOutInPixels(dialog, ScreenPixelsPerInch(), false);
    return FALSE;
  }
  auto* box = reinterpret_cast<TProgressBox*>(::GetWindowLongPtrW(dialog, DWLP_USER));  // NOLINT(performance-no-int-to-ptr)
  if (box == nullptr) return FALSE;
  switch (message) {
    case DM_GETDEFID:
      // No default button: Enter presses 取消 only when it has the focus.
      ::SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
      return TRUE;
    case WM_COMMAND:
      // The button, and Escape as the dialog manager reports it.
      if (LOWORD(wParam) != IDCANCEL) return FALSE;
      box->cancel_();
      return TRUE;
    case WM_CLOSE:
      box->cancel_();
      return TRUE;
    case WM_DESTROY:
      box->handle_ = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}
