// The page's output stream, in the text mode of the system the pages are made
// for: every line feed written becomes CR LF, no other byte changes.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <system_error>

#include "native_file.h"

namespace linkpage {

enum class TFlushMode {
  kEachLine,  // each finished line of the page is in the file at once
  kAtEnd,     // one large buffer, flushed when full and at the end: for bulk use
};

class TPageOutput {
 public:
  TPageOutput(TNativeFile& file, TFlushMode mode);

  // After the first failure nothing more is written; Error() keeps the reason.
  void Put(std::string_view text);
  // The same as Put of the pieces followed by "\n", for pieces known to hold
  // no line feed: the page's entries, written many times over.
  void PutLine(std::initializer_list<std::string_view> pieces);
  // Writes out whatever is still buffered.
  void Flush();

  const std::error_code& Error() const { return error_; }

 private:
  void Append(std::string_view bytes);
  void LineEnd();

  TNativeFile& file_;
  TFlushMode mode_;
  std::size_t capacity_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  std::error_code error_;
};

}  // namespace linkpage
