// Work handed to a window's thread from another thread: the page writer's
// progress and its outcome, as messages the window runs. Every hand-over goes
// through here, so that a test can hold the handing thread (between two
// blocks of a list, however fast the machine), as it answers dialogs in
// place of a person.
#pragma once

#include <windows.h>

#include <functional>

// The message a window gets for a task; it calls RunHandedOver with it.
inline constexpr UINT kHandedOverTask = WM_APP + 1;

// Posts `task` to `window`, whose thread runs it once what runs there now is
// done; may be called from any thread. A task for a window that has gone is
// dropped.
void HandOver(HWND window, std::function<void()> task);
// Runs the task a kHandedOverTask message carries, or only frees it when
// `run` is false (the window is going).
void RunHandedOver(LPARAM task, bool run = true);

// Called on the handing thread before each hand-over; empty for none. Gives
// the gate it replaces. Set it while no other thread hands anything over.
using THandOverGate = std::function<void()>;
THandOverGate SetHandOverGate(THandOverGate gate);
