// Work handed to a window's thread from another thread: the page writer's
// progress and its outcome, as messages the window runs.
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
