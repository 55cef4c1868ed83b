#include <windows.h>

#include <utility>

#include "page_file.h"
#include "system_error_win.h"
#include "unfinished_pages.h"
#include "wide_text_win.h"

namespace linkpage {
namespace {

// Others may read and write the page meanwhile, but not delete or rename it.
constexpr DWORD kShareMode = FILE_SHARE_READ | FILE_SHARE_WRITE;

std::intptr_t Value(HANDLE handle) { return reinterpret_cast<std::intptr_t>(handle); }

std::error_code LastError() { return ErrorFromWindows(::GetLastError()); }

std::size_t NameStart(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  if (separator != std::string::npos) return separator + 1;
  // "C:page.html" is page.html in drive C's current folder.
  return path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The path of the file an open handle reaches, links followed.
std::string FinalPath(HANDLE handle) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                                     FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return Utf8FromWide(path);
    }
    path.resize(length);
  }
}

}  // namespace

TPageFile TPageFile::Open(const std::string& path, std::error_code& error) {
  error.clear();
  TPageFile page;
  page.target_ = path;
  if (NameStart(path) == path.size()) {
    // No name to give a file: nothing at all, or a folder's ("dir\").
    error = std::make_error_code(path.empty() ? std::errc::no_such_file_or_directory
                                              : std::errc::is_a_directory);
    return {};
  }
  const std::wstring name = WideFilePath(path);
  // Not created here: only once the new file beside it is complete.
  const HANDLE handle =
      ::CreateFileW(name.c_str(), GENERIC_WRITE, kShareMode, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD code = ::GetLastError();
    // A missing folder is told when the new file is made.
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return page;
    error = code == ERROR_ACCESS_DENIED && IsFolder(name) ? std::make_error_code(std::errc::is_a_directory)
                                                          : ErrorFromWindows(code);
    return {};
  }
  page.existing_ = TNativeFile(Value(handle), true);
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info)) {
    page.way_ = TWay::kDirect;
    return page;
  }
  if (info.nNumberOfLinks > 1) page.way_ = TWay::kInPlace;
  // A symbolic link stays one: the page replaces the file it points to.
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    std::string final = FinalPath(handle);
    if (!final.empty()) page.target_ = std::move(final);
  }
  return page;
}

std::error_code TPageFile::CreateReplacement() {
  const std::size_t nameStart = NameStart(target_);
  const std::string folder = target_.substr(0, nameStart);
  const std::string name = target_.substr(nameStart);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = folder + ReplacementName(name, NewTag());
    // Held from its making by a handle that lets nobody else delete it, so
    // that a writer of the same page that cleans up leaves it alone; the
    // handle itself may delete it, for an interrupt.
    const HANDLE handle = ::CreateFileW(WideFilePath(path).c_str(), GENERIC_WRITE | DELETE, kShareMode, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      replacement_ = TNativeFile(Value(handle), true);
      unfinished_ = TUnfinishedPages::Add(path, Value(handle));
      replacementPath_ = std::move(path);
      return {};
    }
    const DWORD code = ::GetLastError();
    if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) return ErrorFromWindows(code);
  }
  return std::make_error_code(std::errc::file_exists);
}

void TPageFile::RemoveLeftovers() const {
  const std::size_t nameStart = NameStart(target_);
  const std::string folder = target_.substr(0, nameStart);
  const std::string name = target_.substr(nameStart);
  // The pattern matches short (8.3) names too: each name found is checked.
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileExW(WideFilePath(folder + ReplacementName(name, "??????")).c_str(),
                                           FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string candidate = Utf8FromWide(found.cFileName);
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0 ||
        !IsReplacementName(candidate, name)) {
      continue;
    }
    // A writer still at work holds it open without sharing its deletion:
    // then this fails, and the file stays.
    ::DeleteFileW(WideFilePath(folder + candidate).c_str());
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

std::error_code TPageFile::Begin() {
  if (way_ == TWay::kDirect) return {};
  RemoveLeftovers();
  if (way_ == TWay::kReplace) {
    const std::error_code error = CreateReplacement();
    if (!error) return {};
    // A folder the user may not create files in still holds a page the
    // user may write.
    if (!existing_.IsOpen() || error != std::errc::permission_denied) return error;
    way_ = TWay::kInPlace;
  }
  return existing_.Truncate();
}

std::error_code TPageFile::Commit() {
  if (way_ != TWay::kReplace) return existing_.Close();
  // Off the list before its handle closes: an interrupt must never reach a
  // handle that has gone.
  TUnfinishedPages::Drop(std::exchange(unfinished_, -1));
  std::error_code error = replacement_.Close();
  const std::wstring page = WideFilePath(target_);
  const std::wstring replacement = WideFilePath(replacementPath_);
  if (!error && !existing_.IsOpen()) {
    // No older page: the new file only takes the name, shown as any file is.
    if (!::SetFileAttributesW(replacement.c_str(), FILE_ATTRIBUTE_NORMAL) ||
        !::MoveFileExW(replacement.c_str(), page.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      error = LastError();
    }
  } else if (!error) {
    // ReplaceFileW keeps the older page's security and identity; its
    // attributes are given to the new file first, which also shows it. The
    // older page goes to a backup name on the way, so that a replacement
    // stopped halfway can put it back. The backup's name is not one a new
    // page gets, so that no writer's cleaning takes it for a leftover: after
    // a power cut halfway, it may be the only copy of the older page.
    existing_.Close();
    const DWORD attributes = ::GetFileAttributesW(page.c_str());
    const std::size_t nameStart = NameStart(target_);
    const std::wstring backup =
        WideFilePath(target_.substr(0, nameStart) + ReplacementName(target_.substr(nameStart), "old-" + NewTag()));
    const DWORD kept = attributes == INVALID_FILE_ATTRIBUTES || attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
    if (!::SetFileAttributesW(replacement.c_str(), kept) ||
        !::ReplaceFileW(page.c_str(), replacement.c_str(), backup.c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS,
                        nullptr, nullptr)) {
      error = LastError();
      if (!Exists(page) && Exists(backup)) ::MoveFileExW(backup.c_str(), page.c_str(), MOVEFILE_WRITE_THROUGH);
    }
    ::DeleteFileW(backup.c_str());
  }
  if (!error) replacementPath_.clear();
  Discard();
  return error;
}

void TPageFile::DropReplacement() {
  TUnfinishedPages::Drop(std::exchange(unfinished_, -1));
  replacement_.Close();
  if (!replacementPath_.empty()) ::DeleteFileW(WideFilePath(replacementPath_).c_str());
  replacementPath_.clear();
}

}  // namespace linkpage
