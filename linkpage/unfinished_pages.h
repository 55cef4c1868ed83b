// The new files of the pages this process is writing (TPageFile's hidden
// ".NAME.quorrin-XXXXXX"), known so that none is left behind however the
// process ends: a failure or a cancel removes its own, and an interrupt
// (Ctrl+C, a terminal closed, a logout) removes them all before the program
// ends as the interrupt ends it.
//
// The list is made before any write, in fixed room: removing what it holds
// allocates nothing, takes no lock and is safe in a POSIX signal handler.
#pragma once

#include <cstdint>
#include <string>

namespace linkpage {

class TUnfinishedPages {
 public:
  // Notes a new file: its path and its open handle (a descriptor or a
  // Windows HANDLE). Gives its place on the list, or -1 when the list is
  // full or the path too long (the next write of the page removes it then).
  static int Add(const std::string& path, std::intptr_t handle);
  // Takes the file at `place` off the list (nothing for -1). Waits while an
  // interrupt is removing it.
  static void Drop(int place);
  // Removes every file on the list, once each: on Linux they are unlinked;
  // on Windows they are marked to go when their handle closes, which it does
  // as the process ends. Safe in a signal handler and on any thread.
  static void RemoveAll() noexcept;

 private:
  // The system's part of RemoveAll, for one file.
  static void Remove(const char* path, std::intptr_t handle) noexcept;
};

// Makes the program's interrupts remove the unfinished pages first. On Linux
// SIGINT, SIGTERM, SIGHUP and SIGPIPE, each then ending the program as it
// would have (the exit status tells the signal); a signal the program was
// started with ignored (nohup) stays ignored, and a SIGPIPE the program's
// own write to a closed pipe raises is left to the write, which fails with
// "Broken pipe". On Windows the console's Ctrl+C, Ctrl+Break and close,
// logoff and shutdown events.
void RemoveUnfinishedPagesWhenInterrupted();

}  // namespace linkpage
