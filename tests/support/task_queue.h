// The tasks a worker posts to a window's thread, in a queue, with no window
// toolkit: the stand-in window's event loop, and the benchmark's.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

namespace testsupport {

class TTaskQueue {
 public:
  // From any thread.
  void Post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    posted_.push_back(std::move(task));
    arrived_.notify_all();
  }

  // Runs the tasks posted, in order, on the calling thread, until `done`
  // holds: false when `timeout` passed first.
  bool RunUntil(const std::function<bool()>& done,
                std::chrono::steady_clock::duration timeout = std::chrono::minutes(1)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
      std::unique_lock lock(mutex_);
      if (!arrived_.wait_until(lock, deadline, [this] { return !posted_.empty(); })) return false;
      std::function<void()> task = std::move(posted_.front());
      posted_.pop_front();
      lock.unlock();
      task();
    }
    return true;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::function<void()>> posted_;
};

}  // namespace testsupport
