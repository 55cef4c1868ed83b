#include "devtools_pipe.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace browsertest {
namespace {

using Clock = std::chrono::steady_clock;

// Generous: a loaded machine may take long to start a browser or run axe,
// but never forever.
constexpr auto kCallTimeout = std::chrono::seconds(90);

}  // namespace

TDevToolsBrowser::TDevToolsBrowser(const std::filesystem::path& profile) {
  int commands[2];
  int answers[2];
  if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) {
    failure_ = "no pipes";
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, commands[0], 3);
  posix_spawn_file_actions_adddup2(&actions, answers[1], 4);
  // The browser's own complaints (no system bus, say) go to a log beside its
  // profile, not into the test's output.
  std::filesystem::create_directories(profile);
  const std::string log = (profile / "chromium.log").string();
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  const std::string profileOption = "--user-data-dir=" + profile.string();
  std::vector<std::string> arguments = {
      "chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--disable-extensions", "--hide-scrollbars", "--force-device-scale-factor=1",
      "--remote-debugging-pipe", profileOption, "about:blank",
  };
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int spawned = posix_spawnp(&pid_, "chromium", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(commands[0]);
  close(answers[1]);
  toBrowser_ = commands[1];
  fromBrowser_ = answers[0];
  if (spawned != 0) {
    pid_ = -1;
    failure_ = "chromium cannot be started";
    return;
  }
  const nlohmann::json target = Send("Target.createTarget", {{"url", "about:blank"}}, "");
  if (!target.is_object() || !target.contains("targetId")) return;
  const nlohmann::json attached =
      Send("Target.attachToTarget", {{"targetId", target["targetId"]}, {"flatten", true}}, "");
  if (!attached.is_object() || !attached.contains("sessionId")) return;
  session_ = attached["sessionId"].get<std::string>();
  if (Call("Page.enable").is_null() || Call("Runtime.enable").is_null()) session_.clear();
}

TDevToolsBrowser::~TDevToolsBrowser() {
  if (toBrowser_ >= 0) close(toBrowser_);
  if (fromBrowser_ >= 0) close(fromBrowser_);
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // A browser that does not end in five seconds is killed.
    for (int tries = 0; tries < 50; ++tries) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      usleep(100000);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

nlohmann::json TDevToolsBrowser::Receive(Clock::time_point deadline) {
  for (;;) {
    if (const std::size_t end = pending_.find('\0'); end != std::string::npos) {
      const std::string message = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return nlohmann::json::parse(message, nullptr, /*allow_exceptions=*/false);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      failure_ = "the browser did not answer in time";
      return nullptr;
    }
    pollfd ready{fromBrowser_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
    char block[65536];
    const ssize_t got = read(fromBrowser_, block, sizeof block);
    if (got <= 0) {
      failure_ = "the browser is gone";
      return nullptr;
    }
    pending_.append(block, static_cast<std::size_t>(got));
  }
}

nlohmann::json TDevToolsBrowser::Send(const std::string& method, const nlohmann::json& params,
                                      const std::string& session) {
  const int id = ++nextId_;
  nlohmann::json command = {{"id", id}, {"method", method}, {"params", params}};
  if (!session.empty()) command["sessionId"] = session;
  const std::string text = command.dump() + '\0';
  for (std::size_t written = 0; written < text.size();) {
    const ssize_t put = write(toBrowser_, text.data() + written, text.size() - written);
    if (put <= 0) {
      failure_ = "the browser takes no more commands";
      return nullptr;
    }
    written += static_cast<std::size_t>(put);
  }
  const auto deadline = Clock::now() + kCallTimeout;
  for (;;) {
    nlohmann::json message = Receive(deadline);
    if (message.is_null()) return nullptr;
    if (message.value("method", "") == "Page.loadEventFired") loaded_ = true;
    if (message.value("id", 0) != id) continue;
    if (message.contains("error")) {
      failure_ = method + ": " + message["error"].dump();
      return nullptr;
    }
    return message["result"];
  }
}

nlohmann::json TDevToolsBrowser::Call(const std::string& method, const nlohmann::json& params) {
  return Send(method, params, session_);
}

bool TDevToolsBrowser::Navigate(const std::string& url) {
  loaded_ = false;
  if (Call("Page.navigate", {{"url", url}}).is_null()) return false;
  const auto deadline = Clock::now() + kCallTimeout;
  while (!loaded_) {
    const nlohmann::json message = Receive(deadline);
    if (message.is_null()) return false;
    if (message.value("method", "") == "Page.loadEventFired") loaded_ = true;
  }
  return true;
}

nlohmann::json TDevToolsBrowser::Evaluate(const std::string& expression) {
  const nlohmann::json result =
      Call("Runtime.evaluate", {{"expression", expression}, {"awaitPromise", true}, {"returnByValue", true}});
  if (result.is_null()) return nullptr;
  if (result.contains("exceptionDetails")) {
    failure_ = "script failed: " + result["exceptionDetails"].dump();
    return nullptr;
  }
  return result["result"].value("value", nlohmann::json());
}

}  // namespace browsertest
