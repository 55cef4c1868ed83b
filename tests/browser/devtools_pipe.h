// Debian's chromium, headless, driven over its DevTools protocol through a
// pair of pipes (--remote-debugging-pipe: commands on its descriptor 3,
// answers and events on 4, each message ended by a zero byte). One page,
// one session; every wait has a deadline, and a browser that does not
// answer in time fails the call instead of stalling the test.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace browsertest {

class TDevToolsBrowser {
 public:
  // Starts the browser with a profile in `profile`; Ok() tells whether it
  // answers.
  explicit TDevToolsBrowser(const std::filesystem::path& profile);
  ~TDevToolsBrowser();
  TDevToolsBrowser(const TDevToolsBrowser&) = delete;
  TDevToolsBrowser& operator=(const TDevToolsBrowser&) = delete;

  bool Ok() const { return !session_.empty(); }
  // What went wrong last, for a failure message.
  const std::string& Failure() const { return failure_; }

  // A command to the page's session; its result, or a null value with
  // Failure() telling why.
  nlohmann::json Call(const std::string& method, const nlohmann::json& params = nlohmann::json::object());

  // Loads `url` and waits for its load event.
  bool Navigate(const std::string& url);

  // The value of `expression` in the page, promises awaited; a null value
  // and Failure() when it throws.
  nlohmann::json Evaluate(const std::string& expression);

 private:
  nlohmann::json Send(const std::string& method, const nlohmann::json& params, const std::string& session);
  // The next message, or null at the deadline or when the browser is gone.
  nlohmann::json Receive(std::chrono::steady_clock::time_point deadline);

  pid_t pid_ = -1;
  int toBrowser_ = -1;
  int fromBrowser_ = -1;
  std::string pending_;
  int nextId_ = 0;
  std::string session_;
  std::string failure_;
  bool loaded_ = false;  // a load event came since the last Navigate
};

}  // namespace browsertest
