/*
 * Runs a program to its end and returns its output and how it ended. The input is written to a
 * temporary file, the child is spawned with its three standard streams opened on files, and the
 * output is read back only after the wait, when the child has finished writing.
 */
#include "run_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "test_files.h"

extern char** environ;

namespace testsupport {

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input) {
  // Files rather than pipes: nothing can deadlock however much either side writes.
  TempDir dir;
  const std::string inPath = (dir / "stdin").string();
  const std::string outPath = (dir / "stdout").string();
  const std::string errPath = (dir / "stderr").string();
  WriteBytes(inPath, input);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  // The array must end with a null pointer. Its entries point into the strings of argv, which
  // outlive the call.
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  pid_t pid = 0;
  // The error number is the return value, not errno; pid means something only when it is zero.
  const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + argv[0]);

  int status = 0;
  // A signal handled by the test process can interrupt the wait, which is then taken up again.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  ProcessResult result;
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.out = ReadBytes(outPath);
  result.err = ReadBytes(errPath);
  return result;
}

std::string WrittenForAPerson(std::string_view utf8) { return std::string(utf8); }

}  // namespace testsupport
