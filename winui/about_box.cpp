#include "about_box.h"

#include <commctrl.h>

#include <string>

#include "common_dialogs.h"
#include "form_layout.h"
#include "resource.h"
#include "wide_text_win.h"
#include "words.h"

TAboutBox::TAboutBox(HWND owner) {
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  handle_ = ::CreateDialogParamW(instance, MAKEINTRESOURCEW(AboutBox), owner, DialogProc,
                                 reinterpret_cast<LPARAM>(this));
  if (handle_ == nullptr) return;
  ::SetWindowTextW(handle_, linkpage::WideFromUtf8(Word(TWord::kAboutCaption)).c_str());
  const HWND memo = ::GetDlgItem(handle_, Memo1);
  // An edit control ends its lines with CR LF.
  ::SetWindowTextW(memo, linkpage::WideFromUtf8(InstructionsText("\r\n")).c_str());
  // An edit control tells nobody of a double click: its own procedure does.
  ::SetWindowSubclass(memo, MemoProc, 1, reinterpret_cast<DWORD_PTR>(this));
}

TAboutBox::~TAboutBox() {
  if (handle_ != nullptr) ::DestroyWindow(handle_);
}

void TAboutBox::Show() {
  // Placed the first time: beside the main window where the screen has
  // room, else centred; later it opens where it was left.
  if (!placed_) {
    placed_ = true;
    PlaceBesideOwner(handle_);
  }
  ::ShowWindow(handle_, SW_SHOW);
  ::SetForegroundWindow(handle_);
}

void TAboutBox::Memo1DblClick() { ::ShowWindow(handle_, SW_HIDE); }

INT_PTR CALLBACK TAboutBox::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      LayOutInPixels(dialog, ScreenPixelsPerInch(), false);
      return FALSE;
    case WM_COMMAND:
      // Escape, as the dialog manager reports it.
      if (LOWORD(wParam) != IDCANCEL) return FALSE;
      ::ShowWindow(dialog, SW_HIDE);
      return TRUE;
    case WM_DESTROY:
      // Destroyed with its owner, before this object goes.
      if (auto* box = reinterpret_cast<TAboutBox*>(::GetWindowLongPtrW(dialog, DWLP_USER))) {  // NOLINT(performance-no-int-to-ptr)
        box->handle_ = nullptr;
      }
      return FALSE;
    case WM_CLOSE:
      // Only hidden: shown again, it keeps its place and its text.
      ::ShowWindow(dialog, SW_HIDE);
      return TRUE;
    default:
      return FALSE;
  }
}

LRESULT CALLBACK TAboutBox::MemoProc(HWND memo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR self) {
  if (message == WM_LBUTTONDBLCLK) {
    reinterpret_cast<TAboutBox*>(self)->Memo1DblClick();  // NOLINT(performance-no-int-to-ptr)
    return 0;
  }
  // The text is read, not edited: focus leaves it unselected, where the
  // dialog manager would select all of an edit control's text.
  if (message == WM_GETDLGCODE) {
    LRESULT code = ::DefSubclassProc(memo, message, wParam, lParam) & ~DLGC_HASSETSEL;
    // Escape is the dialog's, which hides the window, not the text's.
    const auto* key = reinterpret_cast<const MSG*>(lParam);  // NOLINT(performance-no-int-to-ptr)
    if (key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_ESCAPE) {
      code &= ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
    }
    return code;
  }
  if (message == WM_NCDESTROY) ::RemoveWindowSubclass(memo, MemoProc, 1);
  return ::DefSubclassProc(memo, message, wParam, lParam);
}
