// Work handed to a window's thread from another thread: the page writer's
// progress and its outcome.
#pragma once

#include <functional>

class QObject;

// Runs `task` on `receiver`'s thread once what runs there now is done; may
// be called from any thread. A task for a receiver that has gone is dropped.
void RunOnThreadOf(QObject& receiver, std::function<void()> task);
