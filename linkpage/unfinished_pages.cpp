#include "unfinished_pages.h"

#include <array>
#include <atomic>
#include <cstring>
#include <thread>

namespace linkpage {
namespace {

// One process writes a page or two at a time; the room for a path is the
// longest a Linux path may be.
constexpr std::size_t kPlaces = 16;
constexpr std::size_t kPathRoom = 4096;

enum TState : int {
  kFree,     // nobody's
  kBusy,     // being filled, or being removed
  kHeld,     // a new file that is being written
  kRemoved,  // removed by an interrupt, still to be dropped by its writer
};

struct TPlace {
  std::atomic<int> state{kFree};
  std::intptr_t handle = -1;
  std::array<char, kPathRoom> path{};
};

static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only use lock-free atomics");

// Made before main: a signal handler finds it ready.
std::array<TPlace, kPlaces> places;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

int TUnfinishedPages::Add(const std::string& path, std::intptr_t handle) {
  if (path.size() >= kPathRoom) return -1;
  for (std::size_t at = 0; at < places.size(); ++at) {
    TPlace& place = places[at];
    int expected = kFree;
    if (!place.state.compare_exchange_strong(expected, kBusy)) continue;
    std::memcpy(place.path.data(), path.c_str(), path.size() + 1);
    place.handle = handle;
    place.state.store(kHeld);
    return static_cast<int>(at);
  }
  return -1;
}

void TUnfinishedPages::Drop(int at) {
  if (at < 0 || static_cast<std::size_t>(at) >= places.size()) return;
  std::atomic<int>& state = places[static_cast<std::size_t>(at)].state;
  for (;;) {
    int expected = state.load();
    if (expected == kFree) return;
    if (expected != kBusy && state.compare_exchange_strong(expected, kFree)) return;
    // An interrupt on another thread is removing it, for a moment.
    std::this_thread::yield();
  }
}

void TUnfinishedPages::RemoveAll() noexcept {
  for (TPlace& place : places) {
    int expected = kHeld;
    if (!place.state.compare_exchange_strong(expected, kBusy)) continue;
    Remove(place.path.data(), place.handle);
    place.state.store(kRemoved);
  }
}

}  // namespace linkpage
