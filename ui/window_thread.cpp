#include "window_thread.h"

#include <utility>

#include <QMetaObject>
#include <QObject>

namespace {

THandOverGate& Gate() {
  static THandOverGate gate;
  return gate;
}

}  // namespace

void RunOnThreadOf(QObject& receiver, std::function<void()> task) {
  if (const THandOverGate& gate = Gate()) gate();
  // Queued: the task waits for the receiver's event loop, and Qt drops it
  // with the receiver.
  QMetaObject::invokeMethod(&receiver, std::move(task), Qt::QueuedConnection);
}

THandOverGate SetHandOverGate(THandOverGate gate) {
  return std::exchange(Gate(), std::move(gate));
}
