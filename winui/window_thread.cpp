#include "window_thread.h"

#include <memory>
#include <utility>

namespace {

THandOverGate& Gate() {
  static THandOverGate gate;
  return gate;
}

}  // namespace

void HandOver(HWND window, std::function<void()> task) {
  if (const THandOverGate& gate = Gate()) gate();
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

THandOverGate SetHandOverGate(THandOverGate gate) {
  return std::exchange(Gate(), std::move(gate));
}
