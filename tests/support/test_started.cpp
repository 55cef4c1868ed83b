// Compiled into every test program: a note, as its start-up begins, that
// the program runs. Under Wine, scripts/wine.sh tells by it a program that
// Wine never started (then it starts it once more) from one that ran and
// failed (never started again). The note goes into the file that
// QUORRIN_TEST_STARTED names; without that variable, nothing happens.
#include <cstdio>
#include <cstdlib>

namespace {

bool NoteStarted() {
  const char* path = std::getenv("QUORRIN_TEST_STARTED");
  if (path == nullptr || *path == '\0') return false;
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  const bool written = std::fputs("started\n", file) >= 0;
  return std::fclose(file) == 0 && written;
}

[[maybe_unused]] const bool kStartNoted = NoteStarted();

}  // namespace
