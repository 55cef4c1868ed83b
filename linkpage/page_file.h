// The file a page is written to. A page already under the name is replaced
// whole or not at all: the new page goes to a new, hidden file in the same
// folder (".NAME.quorrin-XXXXXX", hidden on Windows too), which takes the
// page's name only once every byte of it is written and the file is closed.
// Until then, whatever happens (a full disk, a refused write, an unreadable
// list, the program killed), the older page stays as it was.
//
// Nothing is left behind: a failure or a cancel removes the new file, and so
// does an interrupt (see unfinished_pages.h). What a killed writer or a power
// cut left beside a page is removed by the next write of that page, unless a
// running writer still holds it: on Linux a writer holds an advisory lock
// (flock) on its new file, on Windows its handle lets nobody delete it.
//
// Some pages cannot be replaced that way and are written as they always
// were, in place, cut to length zero first:
//   - a page with more than one hard link: a new file would split its names;
//   - a page in a folder where no new file may be created, or whose owner a
//     new file could not keep.
// What is not a regular file (a FIFO, a device such as /dev/null or NUL) is
// written directly and never cut. A symbolic link to the page stays a link:
// the page lands in the file it points to. A replaced page keeps its
// permission bits and owner on Linux, and its attributes and security on
// Windows.
#pragma once

#include <string>
#include <system_error>

#include "native_file.h"

namespace linkpage {

class TPageFile {
 public:
  enum class TWay {
    kReplace,  // through a new file that takes the page's name when complete
    kInPlace,  // the page itself, cut first
    kDirect,   // not a regular file: written as it is
  };

  TPageFile() = default;
  TPageFile(TPageFile&& other) noexcept;
  TPageFile& operator=(TPageFile&& other) noexcept;
  TPageFile(const TPageFile&) = delete;
  TPageFile& operator=(const TPageFile&) = delete;
  // Discards whatever was not committed.
  ~TPageFile();

  // Finds the file under `path` (through symbolic links) and, when something
  // is there, opens it for writing; nothing is created or changed yet. Fails
  // as opening the page for writing fails: no permission, a folder, a
  // missing folder, a file another program holds without sharing.
  static TPageFile Open(const std::string& path, std::error_code& error);

  // What is under the name now, open for writing; not open when nothing is.
  // The caller can make sure that it is not the list it is about to read.
  const TNativeFile& Existing() const { return existing_; }

  // Makes ready for the page's bytes: creates the new file, or cuts the page
  // that is written in place. Nothing is written before this.
  std::error_code Begin();
  TWay Way() const { return way_; }
  // Where the page's bytes go, once begun.
  TNativeFile& Output() { return way_ == TWay::kReplace ? replacement_ : existing_; }

  // Once the page is complete: closes it and, for a replacement, gives the
  // new file the page's name. Whatever fails leaves the older page and
  // removes the new file; the error says why.
  std::error_code Commit();
  // Leaves the older page as it was: closes everything, removes the new file.
  void Discard();

  // The name of the new file for a page named `name` (the last part of its
  // path), with `tag` making it unique: hidden, recognisable, and short
  // enough for any file system however long `name` is.
  static std::string ReplacementName(const std::string& name, const std::string& tag);
  // True when `candidate` is a name ReplacementName gives for `name`.
  static bool IsReplacementName(const std::string& candidate, const std::string& name);

 private:
  // A few random letters and digits, so that two writers never meet.
  static std::string NewTag();
  // Creates the new file beside target_, or fails with the system's reason.
  std::error_code CreateReplacement();
  // Closes and removes the new file, if there is one.
  void DropReplacement();
  // Removes the new files beside target_ that no running writer holds.
  void RemoveLeftovers() const;

  std::string target_;           // the page's path, symbolic links followed
  std::string replacementPath_;  // the new file, while it exists
  TNativeFile existing_;
  TNativeFile replacement_;
  TNativeFile lock_;     // Linux: the new file's lock, held until it has the page's name
  int unfinished_ = -1;  // the new file's place on TUnfinishedPages' list
  TWay way_ = TWay::kReplace;
};

}  // namespace linkpage
