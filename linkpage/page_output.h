// The page's output stream, in the text mode of the system the pages are made
// for: every line feed written becomes CR LF, no other byte changes.
#pragma once

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "aligned_bytes.h"
#include "native_file.h"

namespace linkpage {

namespace output_detail {

// The pieces of an entry are short, and a call of the C library's memcpy for
// each costs more than the copy: up to 32 bytes go as two fixed-size copies
// that overlap, which the compiler makes a few moves, and never read or
// write outside the piece. memcpy wants real pointers even for no bytes,
// and an empty string_view may carry a null one.
template <std::size_t N>
void CopyEnds(char* at, const char* from, std::size_t size) {
  char head[N];
  char tail[N];
  std::memcpy(head, from, N);
  std::memcpy(tail, from + size - N, N);
  std::memcpy(at, head, N);
  std::memcpy(at + size - N, tail, N);
}

// Inline at every piece: a call costs more than most pieces' copies.
[[gnu::always_inline]] inline char* CopyTo(char* at, std::string_view bytes) {
  const std::size_t size = bytes.size();
  const char* const from = bytes.data();
  if (size > 32) {
    std::memcpy(at, from, size);
  } else if (size >= 16) {
    CopyEnds<16>(at, from, size);
  } else if (size >= 8) {
    CopyEnds<8>(at, from, size);
  } else if (size >= 4) {
    CopyEnds<4>(at, from, size);
  } else {
    for (std::size_t i = 0; i < size; ++i) at[i] = from[i];
  }
  return at + size;
}

}  // namespace output_detail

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
  // The same, inline where the entries are written: the pieces are copied
  // from where they are, with no list of them built first.
  template <class... TPieces>
  void PutLineOf(const TPieces&... pieces) {
    const std::size_t total = (std::size_t{2} + ... + std::string_view(pieces).size());
    if (error_ || used_ + total > capacity_) {
      PutLine({std::string_view(pieces)...});
      return;
    }
    char* at = buffer_.data() + used_;
    ((at = output_detail::CopyTo(at, std::string_view(pieces))), ...);
    at[0] = '\r';
    at[1] = '\n';
    used_ += total;
  }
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
