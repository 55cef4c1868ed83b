#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "page_file.h"
#include "unfinished_pages.h"

namespace linkpage {
namespace {

// As many links in a row as the kernel follows before it gives up.
constexpr int kMostLinks = 40;

std::error_code LastError() { return {errno, std::generic_category()}; }

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

std::size_t NameStart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

// `path` with the symbolic links on its last part followed, as open() follows
// them; a link to nothing gives the name it points to, which open() would
// create.
std::string FollowLinks(std::string path, std::error_code& error) {
  for (int hops = 0; hops < kMostLinks; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    // The size lstat gives may be stale (or 0, for /proc): grow until it fits.
    std::string target(static_cast<std::size_t>(info.st_size) + 1, '\0');
    for (;;) {
      const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
      if (length < 0) {
        error = LastError();
        return {};
      }
      if (static_cast<std::size_t>(length) < target.size()) {
        target.resize(static_cast<std::size_t>(length));
        break;
      }
      target.resize(target.size() * 2);
    }
    path = target.starts_with('/') ? target : path.substr(0, NameStart(path)) + target;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return {};
}

bool SameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// True when the descriptor is still the file `path` names.
bool StillNamed(int fd, const std::string& path) {
  struct stat held {};
  struct stat named {};
  return ::fstat(fd, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(held, named);
}

// Opens a file only to lock it, whatever its permission bits allow.
int OpenToLock(const std::string& path) {
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const int fd = ::open(path.c_str(), O_RDONLY | flags);
  return fd >= 0 || errno != EACCES ? fd : ::open(path.c_str(), O_WRONLY | flags);
}

bool MayNotCreate(const std::error_code& error) {
  return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

}  // namespace

TPageFile TPageFile::Open(const std::string& path, std::error_code& error) {
  error.clear();
  TPageFile page;
  page.target_ = FollowLinks(path, error);
  if (error) return {};
  if (NameStart(page.target_) == page.target_.size()) {
    // No name to give a file: nothing at all, or a folder's ("dir/").
    error = std::make_error_code(page.target_.empty() ? std::errc::no_such_file_or_directory
                                                      : std::errc::is_a_directory);
    return {};
  }
  // Not created here: only once the new file beside it is complete. A FIFO
  // with no reader waits here, as any writer to it does.
  const int fd = ::open(page.target_.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return page;  // a missing folder is told when the new file is made
    error = LastError();
    return {};
  }
  page.existing_ = TNativeFile(fd, true);
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    error = LastError();
    return {};
  }
  if (!S_ISREG(info.st_mode)) {
    page.way_ = TWay::kDirect;
  } else if (info.st_nlink > 1) {
    page.way_ = TWay::kInPlace;
  }
  return page;
}

std::error_code TPageFile::CreateReplacement() {
  const std::size_t nameStart = NameStart(target_);
  const std::string folder = target_.substr(0, nameStart);
  const std::string name = target_.substr(nameStart);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = folder + ReplacementName(name, NewTag());
    // 0666 less the umask, as any new page gets.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno != EEXIST) return LastError();
      continue;
    }
    TNativeFile file(fd, true);
    // Locked at once, so that a writer of the same page that cleans up
    // leaves it alone. The lock is on a second descriptor, which keeps it
    // from the moment the file is closed until it has the page's name. A
    // file system without locks has no cleaning either.
    const int lock = ::dup(fd);
    if (lock < 0) {
      const std::error_code error = LastError();
      ::unlink(path.c_str());
      return error;
    }
    TNativeFile held(lock, true);
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) continue;  // being cleaned away
    // Cleaned away before the lock was taken: try another name.
    if (!StillNamed(fd, path)) continue;
    replacement_ = std::move(file);
    lock_ = std::move(held);
    unfinished_ = TUnfinishedPages::Add(path, fd);
    replacementPath_ = std::move(path);
    return {};
  }
  return std::make_error_code(std::errc::file_exists);
}

void TPageFile::RemoveLeftovers() const {
  const std::size_t nameStart = NameStart(target_);
  const std::string folder = target_.substr(0, nameStart);
  const std::string name = target_.substr(nameStart);
  DIR* const entries = ::opendir(folder.empty() ? "." : folder.c_str());
  if (entries == nullptr) return;
  while (const dirent* entry = ::readdir(entries)) {
    const std::string candidate = entry->d_name;
    if (!IsReplacementName(candidate, name)) continue;
    const std::string path = folder + candidate;
    const int fd = OpenToLock(path);
    if (fd < 0) continue;
    // A writer still at work holds its lock; once we hold it, no writer
    // can take the file back.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        StillNamed(fd, path)) {
      ::unlink(path.c_str());
    }
    ::close(fd);
  }
  ::closedir(entries);
}

std::error_code TPageFile::Begin() {
  if (way_ == TWay::kDirect) return {};
  RemoveLeftovers();
  if (way_ == TWay::kReplace) {
    if (const std::error_code error = CreateReplacement()) {
      // A folder the user may not create files in still holds a page the
      // user may write.
      if (!existing_.IsOpen() || !MayNotCreate(error)) return error;
      way_ = TWay::kInPlace;
    } else if (!existing_.IsOpen()) {
      return {};
    } else {
      // The page keeps its permission bits and its owner; where a new file
      // cannot have the owner, the page is written in place instead.
      const int fd = Descriptor(replacement_.handle_);
      struct stat older {};
      struct stat newer {};
      if (::fstat(Descriptor(existing_.handle_), &older) != 0 || ::fstat(fd, &newer) != 0) {
        return LastError();
      }
      const bool sameOwner = older.st_uid == newer.st_uid && older.st_gid == newer.st_gid;
      if (sameOwner || ::fchown(fd, older.st_uid, older.st_gid) == 0) {
        return ::fchmod(fd, older.st_mode & 07777) == 0 ? std::error_code{} : LastError();
      }
      DropReplacement();
      way_ = TWay::kInPlace;
    }
  }
  return existing_.Truncate();
}

std::error_code TPageFile::Commit() {
  if (way_ != TWay::kReplace) return existing_.Close();
  std::error_code error = replacement_.Close();
  if (!error && ::rename(replacementPath_.c_str(), target_.c_str()) != 0) error = LastError();
  if (!error) {
    replacementPath_.clear();
    TUnfinishedPages::Drop(std::exchange(unfinished_, -1));
    lock_.Close();
  }
  Discard();
  return error;
}

void TPageFile::DropReplacement() {
  replacement_.Close();
  if (!replacementPath_.empty()) ::unlink(replacementPath_.c_str());
  replacementPath_.clear();
  TUnfinishedPages::Drop(std::exchange(unfinished_, -1));
  lock_.Close();
}

}  // namespace linkpage
