// The presses of 开工 as a user meets them, in every language, run against
// every main window through its scenario driver: a long write held between
// two blocks of its list, pressed again and cancelled, the older page kept;
// Space and Enter pressed during it; and a double-click.
#pragma once

#include <memory>
#include <string>

#include "generate_scenarios.h"

namespace testsupport {

// The keys a keyboard or screen-reader user presses a button with.
enum class TKey { kSpace, kEnter, kKeypadEnter };

// A main window with a keyboard, as a scenario drives it.
class TKeyboardWindowDriver : public TWindowDriver {
 public:
  // The window shown in front, the focus put on 开工.
  virtual void FocusGenerate() = 0;
  // `key` pressed and let go on whatever has the focus in the window in
  // front: the main window, or the progress shown over it.
  virtual void PressKey(TKey key) = 0;
  // The form name of what has the focus in the window in front ("Button4",
  // "ProgressBar"), or a description of what has it; empty when nothing has.
  virtual std::string FocusedControl() = 0;
};

using TKeyboardWindowMaker = std::function<std::unique_ptr<TKeyboardWindowDriver>()>;

// Runs the long write once for each way the window offers to cancel it,
// each on a fresh window from `makeWindow`.
void RunLongWriteScenarios(const TWindowMaker& makeWindow);

// Space and Enter on 开工 again during a long write, as a keyboard or
// screen-reader user presses it again: on the button before the progress
// shows, then on whatever the progress gives the focus to. They cancel
// nothing: the page is written whole and opened once.
void RunKeysDuringALongWriteScenario(const TKeyboardWindowMaker& makeWindow);

// A double-click on 开工 writes and opens the page once; a press after the
// double-click time is a press of its own.
void RunDoubleClickScenarios(const TWindowMaker& makeWindow);

}  // namespace testsupport
