/*
 * Subclasses a static control so that keyboard input ends in the same WM_COMMAND a mouse click
 * sends its parent. The dialog manager first asks which keys the label wants, then the key press
 * arrives and is turned into the notification, while painting adds the focus frame over the
 * control's own drawing.
 */
#include "pressable_label.h"

#include <commctrl.h>

namespace {

constexpr UINT_PTR kSubclassId = 0x9E55;

bool IsPressKey(WPARAM key) { return key == VK_SPACE || key == VK_RETURN; }

void Press(HWND label) {
  ::SendMessageW(::GetParent(label), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(label), STN_CLICKED),
                 reinterpret_cast<LPARAM>(label));
}

LRESULT CALLBACK PressableProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  switch (message) {
    case WM_GETDLGCODE: {
      // Enter is the label's, not the dialog's default button's.
      const auto* key = reinterpret_cast<const MSG*>(lParam);  // NOLINT(performance-no-int-to-ptr)
      const LRESULT code = ::DefSubclassProc(label, message, wParam, lParam);
      if (key != nullptr && key->message == WM_KEYDOWN && IsPressKey(key->wParam)) return code | DLGC_WANTMESSAGE;
      return code;
    }
    case WM_KEYDOWN:
      // Bit 30 is set when the key was already down, so holding Space or Enter presses once and
      // its repeats go to the default handling.
      if (IsPressKey(wParam) && (lParam & (1 << 30)) == 0) {
        Press(label);
        return 0;
      }
      break;
    case WM_SETFOCUS:
    // The frame is drawn only while painting, so a focus change has to force a repaint to add or
    // erase it.
    case WM_KILLFOCUS:
      ::InvalidateRect(label, nullptr, TRUE);
      break;
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      // The control paints first, as its text and background would otherwise cover the frame.
      const LRESULT result = ::DefSubclassProc(label, message, wParam, lParam);
      const bool cuesHidden = (::SendMessageW(label, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0;
      if (::GetFocus() == label && !cuesHidden) {
        RECT box{};
        ::GetClientRect(label, &box);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): WM_PRINTCLIENT's device context comes as wParam
        const HDC dc = message == WM_PRINTCLIENT ? reinterpret_cast<HDC>(wParam) : ::GetDC(label);
        ::DrawFocusRect(dc, &box);
        if (message != WM_PRINTCLIENT) ::ReleaseDC(label, dc);
      }
      return result;
    }
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(label, PressableProc, kSubclassId);
      break;
    default:
      break;
  }
  return ::DefSubclassProc(label, message, wParam, lParam);
}

}  // namespace

void MakePressable(HWND label) {
  ::SetWindowSubclass(label, PressableProc, kSubclassId, 0);
}
