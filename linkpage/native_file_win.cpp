/*
 * Implements files over Windows handles, which are kept as integers and turned back into HANDLE
 * for the system calls. Opening refuses whatever is not a disk file, then folders; IsRegularFile
 * repeats both tests for an open handle, and Size and Truncate rely on it. Reads and writes are
 * capped in size because the system's byte counts are 32 bits wide.
 */
#include <windows.h>

#include <algorithm>
#include <utility>

#include "native_file.h"
#include "system_error_win.h"
#include "wide_text_win.h"

namespace linkpage {
namespace {

// Others may read and write the file meanwhile, but not delete or rename it.
constexpr DWORD kShareMode = FILE_SHARE_READ | FILE_SHARE_WRITE;

// The largest piece one ReadFile or WriteFile call is given.
constexpr std::size_t kMaxTransfer = std::size_t{1} << 30;

std::error_code LastError() { return ErrorFromWindows(::GetLastError()); }

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }  // NOLINT(performance-no-int-to-ptr)

std::intptr_t Value(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

}  // namespace

TNativeFile TNativeFile::OpenForReading(const std::string& path, std::error_code& error) {
  const std::wstring name = WideFilePath(path);
  // Backup semantics let a folder open too, so that it can be told apart from
  // a file that may not be read. Opening a device or a pipe never waits.
  const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ, kShareMode, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error = LastError();
    return {};
  }
  TNativeFile file(Value(handle), true);
  // Checked first, so that a device or pipe is reported as not regular instead of with whatever
  // error the information call below gives for it.
  if (::GetFileType(handle) != FILE_TYPE_DISK) {
    error = TFileError::kNotRegularFile;
    return {};
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(handle, &info)) {
    error = LastError();
    return {};
  }
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    error = std::make_error_code(std::errc::is_a_directory);
    return {};
  }
  error.clear();
  return file;
}

// The name is looked up without opening the file for reading, so one that may not be read can
// still count; an unknown name gives false.
bool TNativeFile::IsFileName(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesW(WideFilePath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

TNativeFile TNativeFile::StandardInput() { return {Value(::GetStdHandle(STD_INPUT_HANDLE)), false}; }
TNativeFile TNativeFile::StandardOutput() { return {Value(::GetStdHandle(STD_OUTPUT_HANDLE)), false}; }

bool TNativeFile::IsRegularFile() const {
  if (!IsOpen() || ::GetFileType(Handle(handle_)) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  return ::GetFileInformationByHandle(Handle(handle_), &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<TFileIdentity> TNativeFile::Identity() const {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!IsOpen() || !::GetFileInformationByHandle(Handle(handle_), &info)) return std::nullopt;
  // The index comes in halves: high 1 and low 2 join to 0x100000002. Widening to 64 bits must come
  // before the shift, as a 32-bit value cannot be shifted by 32.
  return TFileIdentity{info.dwVolumeSerialNumber,
                       (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

std::optional<std::uint64_t> TNativeFile::Size() const {
  LARGE_INTEGER size{};
  if (!IsRegularFile() || !::GetFileSizeEx(Handle(handle_), &size)) return std::nullopt;
  return static_cast<std::uint64_t>(size.QuadPart);
}

std::ptrdiff_t TNativeFile::Read(char* buffer, std::size_t size, std::error_code& error) {
  DWORD got = 0;
  // The cap comes before the cast: 4 GiB cast straight to DWORD would become 0. A request above
  // the cap is met in part, and the count returned tells how much arrived.
  if (::ReadFile(Handle(handle_), buffer, static_cast<DWORD>(std::min(size, kMaxTransfer)), &got,
                 nullptr)) {
    return static_cast<std::ptrdiff_t>(got);
  }
  // A pipe whose writer has gone is at its end.
  const DWORD code = ::GetLastError();
  if (code == ERROR_BROKEN_PIPE || code == ERROR_HANDLE_EOF) return 0;
  error = ErrorFromWindows(code);
  return -1;
}

std::error_code TNativeFile::WriteAll(const char* data, std::size_t size) {
  // When each call writes its whole piece, 2.5 GiB goes out as 1, 1 and 0.5 GiB.
  while (size > 0) {
    DWORD put = 0;
    if (!::WriteFile(Handle(handle_), data, static_cast<DWORD>(std::min(size, kMaxTransfer)), &put,
                     nullptr)) {
      return LastError();
    }
    data += put;
    size -= put;
  }
  return {};
}

std::error_code TNativeFile::Truncate() {
  if (!IsRegularFile()) return {};
  const HANDLE handle = Handle(handle_);
  // SetEndOfFile cuts at the current position, so the pointer must go to the start first; the next
  // write then begins at 0 too.
  if (!::SetFilePointerEx(handle, LARGE_INTEGER{}, nullptr, FILE_BEGIN) || !::SetEndOfFile(handle)) {
    return LastError();
  }
  return {};
}

std::error_code TNativeFile::Close() {
  // Cleared first, so that closing twice cannot hit a handle value the system has given out again.
  const std::intptr_t handle = std::exchange(handle_, kNoHandle);
  if (handle == kNoHandle || !owned_) return {};
  return ::CloseHandle(Handle(handle)) ? std::error_code{} : LastError();
}

}  // namespace linkpage
