#include <windows.h>

#include "unfinished_pages.h"

namespace linkpage {
namespace {

// On the console's own thread; the process ends once the handlers are done.
BOOL WINAPI OnConsoleEvent(DWORD /*event*/) {
  TUnfinishedPages::RemoveAll();
  return FALSE;  // then the system's handler ends the program, as before
}

}  // namespace

void TUnfinishedPages::Remove(const char* /*path*/, std::intptr_t handle) noexcept {
  // The writer's handle may delete the file (others may not, by its sharing
  // mode): the file goes when the handle closes, however the process ends.
  FILE_DISPOSITION_INFO remove{};
  remove.DeleteFile = TRUE;
  ::SetFileInformationByHandle(reinterpret_cast<HANDLE>(handle),  // NOLINT(performance-no-int-to-ptr)
                               FileDispositionInfo, &remove, sizeof remove);
}

void RemoveUnfinishedPagesWhenInterrupted() { ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE); }

}  // namespace linkpage
