#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "unfinished_pages.h"

namespace linkpage {
namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

void OnInterrupt(int signal, siginfo_t* info, void* /*context*/) {
  const int saved = errno;
  // A write of ours to a pipe nobody reads: the write fails and says so.
  if (signal == SIGPIPE && info != nullptr && info->si_code == SI_USER && info->si_pid == ::getpid()) {
    errno = saved;
    return;
  }
  TUnfinishedPages::RemoveAll();
  // Then the signal again, as nobody caught it: it ends the program once this
  // handler returns, and the exit status tells it.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  ::sigemptyset(&plain.sa_mask);
  ::sigaction(signal, &plain, nullptr);
  ::raise(signal);
  errno = saved;
}

}  // namespace

void TUnfinishedPages::Remove(const char* path, std::intptr_t /*handle*/) noexcept { ::unlink(path); }

void RemoveUnfinishedPagesWhenInterrupted() {
  for (const int signal : kInterrupts) {
    struct sigaction before {};
    if (::sigaction(signal, nullptr, &before) != 0) continue;
    // Started under nohup, or in the background of a script: stays so.
    if (signal != SIGPIPE && before.sa_handler == SIG_IGN) continue;
    struct sigaction handler {};
    handler.sa_sigaction = OnInterrupt;
    handler.sa_flags = SA_SIGINFO | SA_RESTART;
    ::sigemptyset(&handler.sa_mask);
    for (const int other : kInterrupts) ::sigaddset(&handler.sa_mask, other);
    ::sigaction(signal, &handler, nullptr);
  }
}

}  // namespace linkpage
