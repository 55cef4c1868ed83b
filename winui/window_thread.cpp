#include "window_thread.h"

#include <memory>
#include <utility>

void HandOver(HWND window, std::function<void()> task) {
  auto carried = std::make_unique<std::function<void()>>(std::move(task));
  // Once posted, the window's to run and free.
  if (::PostMessageW(window, kHandedOverTask, 0, reinterpret_cast<LPARAM>(carried.get()))) {
    static_cast<void>(carried.release());
  }
}

void RunHandedOver(LPARAM task, bool run) {
  const std::unique_ptr<std::function<void()>> carried(reinterpret_cast<std::function<void()>*>(task));  // NOLINT(performance-no-int-to-ptr): the task comes as lParam
  if (run && carried && *carried) (*carried)();
}
