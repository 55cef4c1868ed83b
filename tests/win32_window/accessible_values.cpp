// accessible_values.exe CAPTION SECONDS: waits up to SECONDS for the top-level
// window captioned CAPTION and prints, as UTF-8, what a screen reader in
// another process gets through the system's accessibility layer (MSAA) of
// the font and colour labels and the preview: "FontLabel.name=字体",
// "FontLabel.value=...", "FontLabel.description=...", and so on.
// Exit status 1 when no such window showed in time, 3 when the system gives
// no accessible object of another program's control.
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "control_ids.h"
#include "wide_text_win.h"

namespace {

// One text of an accessible object, as UTF-8; empty when it has none.
std::string TextOf(IAccessible* accessible, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  const HRESULT result = (accessible->*get)(self, &text);
  std::string utf8 = SUCCEEDED(result) && text != nullptr ? linkpage::Utf8FromWide(text) : std::string();
  ::SysFreeString(text);
  return utf8;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const int seconds = std::wcstol(argv[2], nullptr, 10);
  HWND form = nullptr;
  for (int waited = 0; form == nullptr && waited < seconds * 10; ++waited) {
    form = ::FindWindowW(nullptr, argv[1]);
    if (form == nullptr) ::Sleep(100);
  }
  if (form == nullptr) return 1;
  // Let the window finish its start-up before it is read.
  ::Sleep(500);
  if (FAILED(::CoInitialize(nullptr))) return 3;
  int status = 0;
  for (const char* name : {"FontLabel", "ColorLabel", "ShowLabel"}) {
    // The other program answers once it handles its messages again.
    IAccessible* accessible = nullptr;
    for (int tries = 0; tries < 20 && accessible == nullptr; ++tries) {
      if (FAILED(::AccessibleObjectFromWindow(::GetDlgItem(form, IdOf(name)), OBJID_CLIENT, __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&accessible)))) {
        accessible = nullptr;
        ::Sleep(250);
      }
    }
    if (accessible == nullptr) {
      status = 3;
      break;
    }
    std::printf("%s.name=%s\n", name, TextOf(accessible, &IAccessible::get_accName).c_str());
    std::printf("%s.value=%s\n", name, TextOf(accessible, &IAccessible::get_accValue).c_str());
    std::printf("%s.description=%s\n", name, TextOf(accessible, &IAccessible::get_accDescription).c_str());
    accessible->Release();
  }
  ::CoUninitialize();
  return status;
}
