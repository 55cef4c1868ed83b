// The engine's only access to files: a thin handle over the system's own
// calls, so that text-mode rules are ours and identical everywhere, and
// every failure comes back with the system's reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

namespace linkpage {

// Tells whether two names or handles reach the same file, whatever the spelling.
struct TFileIdentity {
  std::uint64_t device = 0;
  std::uint64_t file = 0;
  friend bool operator==(const TFileIdentity&, const TFileIdentity&) = default;
};

class TNativeFile {
 public:
  TNativeFile() = default;
  TNativeFile(TNativeFile&& other) noexcept;
  TNativeFile& operator=(TNativeFile&& other) noexcept;
  TNativeFile(const TNativeFile&) = delete;
  TNativeFile& operator=(const TNativeFile&) = delete;
  ~TNativeFile();

  // Opens an existing regular file for reading; anything else (a folder, a
  // pipe, a device) is refused without blocking.
  static TNativeFile OpenForReading(const std::string& path, std::error_code& error);
  // True when something that is not a folder exists under `path`.
  static bool IsFileName(const std::string& path);
  // The process's standard streams; closing them leaves the stream open.
  static TNativeFile StandardInput();
  static TNativeFile StandardOutput();

  bool IsOpen() const { return handle_ != kNoHandle; }
  bool IsRegularFile() const;
  std::optional<TFileIdentity> Identity() const;
  // The size of a regular file; nothing for any other kind.
  std::optional<std::uint64_t> Size() const;

  // Bytes read, 0 at the end of the file, or -1 with `error` set.
  std::ptrdiff_t Read(char* buffer, std::size_t size, std::error_code& error);
  std::error_code WriteAll(const char* data, std::size_t size);
  // Cuts a regular file to length zero; other kinds of file are left alone.
  std::error_code Truncate();
  std::error_code Close();

 private:
  // Opens and makes the files a page is written to, with the system's calls.
  friend class TPageFile;

  // A file descriptor, or a Windows HANDLE, whose "none" is also -1.
  using THandle = std::intptr_t;
  static constexpr THandle kNoHandle = -1;

  TNativeFile(THandle handle, bool owned) : handle_(handle), owned_(owned) {}

  THandle handle_ = kNoHandle;
  bool owned_ = false;
};

// Errors of our own, next to the system's.
enum class TFileError { kOutputIsSource = 1, kNotRegularFile, kNotText };
const std::error_category& FileErrorCategory();
std::error_code make_error_code(TFileError error);

}  // namespace linkpage

template <>
struct std::is_error_code_enum<linkpage::TFileError> : std::true_type {};
