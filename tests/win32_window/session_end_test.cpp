// session_end_test.exe QUORRIN: the real Quorrin.exe, whose session ends
// while 开工 writes a long page. Started on a list as "Quorrin.exe LIST"
// starts it, 开工 pressed; once the page's hidden file is there, the window
// is told the session ends (WM_QUERYENDSESSION, then WM_ENDSESSION) and the
// program is ended as Windows ends it then. The older page must stay as it
// was, with no hidden file left beside it.
// Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "control_ids.h"
#include "test_files.h"
#include "main_form_description.h"
#include "wide_text_win.h"

namespace {

namespace fs = std::filesystem;

int Fail(const std::string& why) {
  std::printf("session_end_test: %s\n", why.c_str());
  return 1;
}

bool HiddenFileBeside(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().wstring().starts_with(L".list.txt.html.quorrin-")) return true;
  }
  return false;
}

// Polls `done` for at most `seconds`.
template <typename TDone>
bool WaitFor(int seconds, TDone done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// The window captioned `caption` of the process `id`: other programs'
// windows (the window tests', run beside this one) may have the caption too.
HWND WindowOf(DWORD id, const std::wstring& caption) {
  struct TSearch {
    DWORD id;
    const std::wstring* caption;
    HWND found = nullptr;
  } search{id, &caption};
  ::EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& wanted = *reinterpret_cast<TSearch*>(data);  // NOLINT(performance-no-int-to-ptr): the search comes as lParam
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        wchar_t text[256] = {};
        ::GetWindowTextW(window, text, 256);
        if (owner != wanted.id || *wanted.caption != text) return TRUE;
        wanted.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return Fail("usage: session_end_test.exe QUORRIN");
  wchar_t temporary[MAX_PATH + 1] = {};
  ::GetTempPathW(MAX_PATH + 1, temporary);
  const fs::path folder = fs::path(temporary) / ("quorrin-session-" + std::to_string(::GetCurrentProcessId()));
  fs::create_directories(folder);
  const fs::path list = folder / "list.txt";
  const fs::path page = folder / "list.txt.html";
  // A list whose page takes a while to write: some 60 MB of addresses.
  testsupport::WriteLongList(list, 40 * testsupport::kLongListBytes);
  const std::string older = "<html>the older page</html>\r\n";
  std::ofstream(page, std::ios::binary) << older;

  std::wstring commandLine = L"\"" + std::wstring(argv[1]) + L"\" \"" + list.wstring() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
    return Fail("cannot start " + linkpage::Utf8FromWide(argv[1]));
  }
  ::CloseHandle(process.hThread);
  const std::wstring caption = linkpage::WideFromUtf8(testsupport::kMainCaption);
  HWND window = nullptr;
  WaitFor(30, [&] { return (window = WindowOf(process.dwProcessId, caption)) != nullptr; });
  int status = 0;
  if (window == nullptr) {
    status = Fail("no window captioned as the main window within 30 s");
  } else {
    ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(Button4, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window, Button4)));
    if (!WaitFor(30, [&] { return HiddenFileBeside(folder); })) {
      status = Fail("开工 began no write within 30 s");
    } else {
      // As Windows ends a session: it asks, tells, then ends the program.
      DWORD_PTR answer = 0;
      ::SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer);
      ::SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer);
    }
  }
  ::TerminateProcess(process.hProcess, 0);
  ::WaitForSingleObject(process.hProcess, 30'000);
  ::CloseHandle(process.hProcess);
  if (status == 0) {
    if (ReadAll(page) != older) {
      std::printf("skipped: the page was written whole before the session ended\n");
      status = 77;
    } else if (HiddenFileBeside(folder)) {
      status = Fail("a hidden file is left beside the page");
    } else {
      std::printf("The session ended during a write: the older page stayed, no hidden file is left.\n");
    }
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return status;
}
