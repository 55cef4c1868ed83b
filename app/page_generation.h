// The generate command (Button4Click, "开工"), written once for every window
// toolkit. The page is written on a worker thread, so that the window goes
// on answering however long the list: after half a second a progress
// dialog shows how much of the list is read, with a button that cancels.
//
// Without an existing source the source dialog opens and the command ends;
// without an output name the output dialog opens, and cancelling it ends the
// command. Otherwise the page is written and opened with the shell, once; a
// page that could not be written is reported, naming the file and the
// reason, and nothing is opened; a page the shell would not open is reported
// as written but not opened. The lines a bookmark file left out are told
// in a notice (left_out_lines.h). A cancelled write leaves any older page as it
// was, and a notice says so. Both names are taken as typed or pasted, without
// the double quotes around them (TypedName); a relative output name is the
// list's folder's (OutputBesideSource), and the output field then shows the
// page's whole name. While a write runs, pressing the button again does
// nothing, and so does a press within the system's double-click time of the
// one that started a write: a double-click writes and opens the page once.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "main_window_commands.h"

class TPageGeneration {
 public:
  explicit TPageGeneration(TMainWindowControls& window);
  // A write still running is cancelled and waited for: the older page stays.
  ~TPageGeneration();
  TPageGeneration(const TPageGeneration&) = delete;
  TPageGeneration& operator=(const TPageGeneration&) = delete;

  // The button was pressed.
  void Press();
  // The progress dialog's cancel button, or its closing: the write stops.
  void Cancel();
  // True from the start of a write until its outcome has been shown.
  bool Running() const;

 private:
  struct TWork;
  // On the window's thread, once the worker is done.
  void Finished();

  TMainWindowControls& window_;
  std::shared_ptr<TWork> work_;  // the write running, if any
  // When the last write was started, by a press.
  std::optional<std::chrono::steady_clock::time_point> lastWrite_;
};

// Called on the writer's thread before each hand-over to the window's
// thread (progress, outcome); empty for none. Gives the gate it replaces.
// Set it while no write runs. A test holds the writer there, between two
// blocks of a list however fast the machine, as it answers dialogs in place
// of a person.
using THandOverGate = std::function<void()>;
THandOverGate SetHandOverGate(THandOverGate gate);
