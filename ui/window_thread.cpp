#include "window_thread.h"

#include <utility>

#include <QMetaObject>
#include <QObject>

void RunOnThreadOf(QObject& receiver, std::function<void()> task) {
  // Queued: the task waits for the receiver's event loop, and Qt drops it
  // with the receiver.
  QMetaObject::invokeMethod(&receiver, std::move(task), Qt::QueuedConnection);
}
