// Quorrin.exe: the window that turns a list of addresses into a page of links.
#include <windows.h>
#include <commctrl.h>

#include <exception>

#include "main_form.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  try {
    TForm1 form;
    ::ShowWindow(form.Handle(), show);
    // The program ends when the main window closes.
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
      if (form.IsDialogMessage(message)) continue;
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
  } catch (const std::exception& error) {
    ShowException(nullptr, error.what());
  } catch (...) {
    ShowException(nullptr, {});
  }
  return 1;
}
