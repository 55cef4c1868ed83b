// Work handed to a window's thread from another thread: the page writer's
// progress and its outcome. Every hand-over goes through here, so that a
// test can hold the handing thread (between two blocks of a list, however
// fast the machine), as it answers dialogs in place of a person.
#pragma once

#include <functional>

class QObject;

// Runs `task` on `receiver`'s thread once what runs there now is done; may
// be called from any thread. A task for a receiver that has gone is dropped.
void RunOnThreadOf(QObject& receiver, std::function<void()> task);

// Called on the handing thread before each hand-over; empty for none. Gives
// the gate it replaces. Set it while no other thread hands anything over.
using THandOverGate = std::function<void()>;
THandOverGate SetHandOverGate(THandOverGate gate);
