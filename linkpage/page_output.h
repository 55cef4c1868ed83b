// The page's output stream, in the text mode of the system the pages are made
// for: every line feed written becomes CR LF, no other byte changes.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "aligned_bytes.h"
#include "native_file.h"

namespace linkpage {

// Buffered: the bytes go to the file when the buffer is full and at Flush.
// A full buffer is written by a second thread while the next one fills, so
// that making the page and the system's copy of it overlap; at Flush, and
// when the output is destroyed, every write has ended.
class TPageOutput {
 public:
  static constexpr std::size_t kDefaultCapacity = std::size_t{1024} * 1024;

  // `capacity` is the buffer's size; the default suits pages of any length.
  explicit TPageOutput(TNativeFile& file, std::size_t capacity = kDefaultCapacity);
  ~TPageOutput();
  TPageOutput(const TPageOutput&) = delete;
  TPageOutput& operator=(const TPageOutput&) = delete;

  // After the first failure nothing more is written; Error() keeps the reason.
  void Put(std::string_view text);
  // The same as Put of the pieces followed by "\n", for pieces known to hold
  // no line feed: the page's entries, written many times over.
  void PutLine(std::initializer_list<std::string_view> pieces);
  // Bytes known to hold no line feed, as they stand.
  void PutPiece(std::string_view bytes) {
    if (!error_) Append(bytes);
  }
  // `text`, known to hold no line feed, HTML-escaped (see page_escaping.h)
  // straight into the buffer, a piece at a time however long it is.
  void PutEscaped(std::string_view text, bool quote);
  // The line end, CR LF.
  void EndLine();
  // Writes out whatever is still buffered.
  void Flush();

  const std::error_code& Error() const { return error_; }

 private:
  void Append(std::string_view bytes);
  // Hands the full buffer to the writing thread and takes the other one.
  void HandOver();
  // Until the writing thread has written what it was handed.
  void WaitForWriter();

  struct TWriter;

  TNativeFile& file_;
  std::size_t capacity_;
  TAlignedBytes buffer_;
  std::size_t used_ = 0;
  std::error_code error_;
  std::unique_ptr<TWriter> writer_;  // started with the first full buffer
  std::string escaped_;  // a piece escaped, for a buffer too small to take it
};

}  // namespace linkpage
