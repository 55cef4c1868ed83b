// The free desktops' opener: xdg-open, started with an argument vector (no
// command interpreter), in a process of its own that we never wait for: only
// until it has been started, to know that it could be.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell_open.h"
#include "xdg_open.h"

extern char** environ;

namespace shell {
namespace {

bool IsSchemeChar(char c, bool first) {
  const bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (first) return alpha;
  return alpha || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// A one-letter scheme would be a drive letter, never an address.
bool HasScheme(std::string_view target) {
  const std::size_t colon = target.find(':');
  if (colon == std::string_view::npos || colon < 2) return false;
  for (std::size_t i = 0; i < colon; ++i) {
    if (!IsSchemeChar(target[i], i == 0)) return false;
  }
  return true;
}

bool Exists(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0;
}

std::string FileUrl(std::string_view absolutePath) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char c : absolutePath) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') || byte == '/' || byte == '-' ||
                       byte == '.' || byte == '_' || byte == '~';
    if (plain) {
      url += c;
    } else {
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0x0F];
    }
  }
  return url;
}

std::string CurrentDirectory() {
  std::string buffer(PATH_MAX, '\0');
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(std::char_traits<char>::length(buffer.c_str()));
  return buffer;
}

// Looked up before forking: the child may only make async-signal-safe calls.
std::string FindProgram(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const std::size_t end = dirs.find(':');
    const std::string_view dir = end == 0 || dirs.empty() ? std::string_view(".") : dirs.substr(0, end);
    std::string candidate;
    candidate.reserve(dir.size() + 1 + name.size());
    candidate.append(dir).append(1, '/').append(name);
    struct stat status {};
    if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    if (end == std::string_view::npos) return {};
    dirs.remove_prefix(end + 1);
  }
}

// The descriptor on which a child that could not start the opener reports
// why; closed by the start itself.
constexpr int kStartReport = 3;

void Report(int fd, int error) {
  while (::write(fd, &error, sizeof error) < 0 && errno == EINTR) {
  }
}

[[noreturn]] void ExecDetached(const char* program, char* const argv[], int report, long maxFd) {
  // Its own session, default signal handling and no inherited descriptors:
  // the opened program must outlive us and must not hold our display
  // connection or read our terminal.
  ::setsid();
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &standard, nullptr);
  const int null = ::open("/dev/null", O_RDONLY);
  if (null > 0) {
    ::dup2(null, STDIN_FILENO);
  }
  if (report != kStartReport && ::dup2(report, kStartReport) < 0) ::_exit(127);
  ::fcntl(kStartReport, F_SETFD, FD_CLOEXEC);
  if (::close_range(kStartReport + 1, ~0U, 0) != 0) {
    for (long fd = kStartReport + 1; fd < maxFd; ++fd) ::close(static_cast<int>(fd));
  }
  ::execve(program, argv, environ);
  Report(kStartReport, errno);
  ::_exit(127);
}

}  // namespace

std::string XdgOpenArgument(const std::string& target, const std::string& currentDir) {
  if (HasScheme(target) && !Exists(target)) return target;
  if (!target.empty() && target.front() == '/') return FileUrl(target);
  std::string absolute = currentDir;
  if (absolute.empty() || absolute.back() != '/') absolute += '/';
  absolute += target;
  return FileUrl(absolute);
}

std::error_code SystemShellOpen(TWindowHandle /*owner*/, const std::string& target) {
  if (target.empty()) return {};
  const std::string program = FindProgram("xdg-open");
  if (program.empty()) return TOpenError::kNoOpener;
  std::string argument = XdgOpenArgument(target, CurrentDirectory());
  if (argument.empty()) return std::make_error_code(std::errc::invalid_argument);

  char* argv[] = {const_cast<char*>("xdg-open"), argument.data(), nullptr};
  const long maxFd = ::sysconf(_SC_OPEN_MAX);
  // The opener's start reports on this pipe: nothing (its end closes as
  // xdg-open starts) or why it failed.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return {errno, std::generic_category()};

  // Double fork: the middle process ends at once and is reaped here, so the
  // opener is adopted by init and we neither wait for it nor leave a zombie,
  // without touching anyone's SIGCHLD handling.
  const pid_t middle = ::fork();
  if (middle == 0) {
    ::close(report[0]);
    const pid_t opener = ::fork();
    if (opener == 0) ExecDetached(program.c_str(), argv, report[1], maxFd);
    if (opener < 0) Report(report[1], errno);
    ::_exit(opener < 0 ? 1 : 0);
  }
  const int forkError = errno;
  ::close(report[1]);
  int error = 0;
  if (middle < 0) {
    error = forkError;
  } else {
    while (::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    ssize_t got = 0;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    if (got != sizeof error) error = 0;
  }
  ::close(report[0]);
  if (error == 0) return {};
  if (error == ENOENT) return TOpenError::kNoOpener;
  return {error, std::generic_category()};
}

}  // namespace shell
