#include <windows.h>

#include "system_error_win.h"
#include "unwritable_page.h"

namespace testsupport {

TUnwritablePage::TUnwritablePage(std::string_view olderPage) {
  page_ = dir_ / "page.html";
  WriteBytes(page_, olderPage);
  // Another program that opened the page without sharing it: every other
  // handle is refused until this one closes, in any process.
  const HANDLE holder = ::CreateFileW(page_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (holder == INVALID_HANDLE_VALUE) {
    unavailable_ = "cannot hold the page open without sharing";
    return;
  }
  holder_ = reinterpret_cast<std::intptr_t>(holder);
  reason_ = linkpage::ErrorFromWindows(ERROR_SHARING_VIOLATION);
  what_ = "a page another program holds open without sharing";
}

void TUnwritablePage::LetGo() {
  if (holder_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(holder_));  // NOLINT(performance-no-int-to-ptr)
  holder_ = -1;
}

TUnwritablePage::~TUnwritablePage() { LetGo(); }

}  // namespace testsupport
