#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "native_file.h"

namespace linkpage {
namespace {

// Call this straight after the failing call, since a later one may overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

// The page output's buffer, and the largest pipe the system gives without privileges.
constexpr int kLargestPipe = 1024 * 1024;

}  // namespace

TNativeFile TNativeFile::OpenForReading(const std::string& path, std::error_code& error) {
  // Non-blocking, so that naming a pipe with no writer cannot hang the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = LastError();
    return {};
  }
  TNativeFile file(fd, true);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = LastError();
    return {};
  }
  // A folder opens for reading without complaint, so it is turned away here, ahead of the general
  // check, to get its own error.
  if (S_ISDIR(info.st_mode)) {
    error = std::make_error_code(std::errc::is_a_directory);
    return {};
  }
  if (!S_ISREG(info.st_mode)) {
    error = TFileError::kNotRegularFile;
    return {};
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  error.clear();
  return file;
}

// stat follows links: a link to a folder or to nothing is false, while a FIFO or device counts as
// a file name.
bool TNativeFile::IsFileName(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

TNativeFile TNativeFile::StandardInput() { return {STDIN_FILENO, false}; }
TNativeFile TNativeFile::StandardOutput() {
  // A page into a pipe goes in the page output's large blocks, not in the
  // pipe's default 64 KiB: the pipe is made as large as the system lets an
  // ordinary process make it (1 MiB by default). Where it may not grow, it
  // stays as it is.
  struct stat info {};
  if (::fstat(STDOUT_FILENO, &info) == 0 && S_ISFIFO(info.st_mode)) {
    ::fcntl(STDOUT_FILENO, F_SETPIPE_SZ, kLargestPipe);
  }
  return {STDOUT_FILENO, false};
}

bool TNativeFile::IsRegularFile() const {
  struct stat info {};
  return IsOpen() && ::fstat(Descriptor(handle_), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<TFileIdentity> TNativeFile::Identity() const {
  struct stat info {};
  if (!IsOpen() || ::fstat(Descriptor(handle_), &info) != 0) return std::nullopt;
  return TFileIdentity{static_cast<std::uint64_t>(info.st_dev),
                       static_cast<std::uint64_t>(info.st_ino)};
}

std::optional<std::uint64_t> TNativeFile::Size() const {
  struct stat info {};
  if (!IsOpen() || ::fstat(Descriptor(handle_), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

std::ptrdiff_t TNativeFile::Read(char* buffer, std::size_t size, std::error_code& error) {
  for (;;) {
    const ssize_t got = ::read(Descriptor(handle_), buffer, size);
    if (got >= 0) return got;
    if (errno != EINTR) {
      error = LastError();
      return -1;
    }
  }
}

std::error_code TNativeFile::WriteAll(const char* data, std::size_t size) {
  // write may take only part: if it takes 4 of 10 bytes, the next round starts at the fifth with 6
  // left.
  while (size > 0) {
    const ssize_t put = ::write(Descriptor(handle_), data, size);
    if (put < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    data += put;
    size -= static_cast<std::size_t>(put);
  }
  return {};
}

std::error_code TNativeFile::Truncate() {
  if (!IsRegularFile()) return {};
  return ::ftruncate(Descriptor(handle_), 0) == 0 ? std::error_code{} : LastError();
}

std::error_code TNativeFile::Close() {
  // The handle is forgotten before closing, so a second Close does nothing rather than close a
  // descriptor number reused meanwhile.
  const std::intptr_t handle = std::exchange(handle_, kNoHandle);
  if (handle == kNoHandle || !owned_) return {};
  return ::close(Descriptor(handle)) == 0 ? std::error_code{} : LastError();
}

}  // namespace linkpage
