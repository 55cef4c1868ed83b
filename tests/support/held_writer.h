// A page writer held on its way to the window, for the windows' tests of a
// long write.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "page_generation.h"

namespace testsupport {

// Holds the page writer's thread where it hands its progress to the window,
// between two blocks of the list, until released.
class THeldWriter {
 public:
  THeldWriter() {
    previous_ = SetHandOverGate([this] {
      std::unique_lock lock(mutex_);
      ++held_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return released_; });
    });
  }
  ~THeldWriter() {
    Release();
    SetHandOverGate(previous_);
  }
  THeldWriter(const THeldWriter&) = delete;
  THeldWriter& operator=(const THeldWriter&) = delete;

  bool Held() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::minutes(1), [this] { return held_ > 0; });
  }
  void Release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int held_ = 0;
  bool released_ = false;
  THandOverGate previous_;
};

}  // namespace testsupport
