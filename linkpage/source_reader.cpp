#include "source_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>

#include "byte_search.h"
#include "page_encoding.h"
#include "utf16_decoder.h"

namespace linkpage {
namespace {

constexpr std::size_t kReadSize = std::size_t{256} * 1024;
constexpr char kEndOfText = '\x1A';
constexpr std::size_t kUnknown = SIZE_MAX;
constexpr std::size_t kLongestMark = 3;
// An empty line still points at bytes: a default string_view's null data()
// would reach memcpy and memchr further on.
constexpr std::string_view kEmptyLine = "";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool StartsWith(const TAlignedBytes& bytes, std::size_t size, std::string_view mark) {
  return size >= mark.size() && std::memcmp(bytes.data(), mark.data(), mark.size()) == 0;
}

// True when `bytes` hold an LF or CR with a byte after it: a line end of
// UTF-16 text, in either byte order, if there is one.
bool HoldsLineEnd(std::string_view bytes) {
  if (bytes.empty()) return false;
  bytes.remove_suffix(1);
  return bytes.find_first_of("\n\r") != std::string_view::npos;
}

}  // namespace

// Grown with realloc, which moves a large block's pages instead of copying
// them: a line of any length is held once, not once more while it grows.
struct TSourceLineReader::TCarry {
  TCarry() = default;
  TCarry(const TCarry&) = delete;
  TCarry& operator=(const TCarry&) = delete;
  ~TCarry() { std::free(data); }

  void clear() { size = 0; }
  void append(const char* bytes, std::size_t count) {
    if (count == 0) return;
    if (capacity - size < count) {
      const std::size_t wanted = std::max(size + count, std::max(capacity * 2, std::size_t{4096}));
      void* grown = std::realloc(data, wanted);
      if (grown == nullptr) throw std::bad_alloc();
      data = static_cast<char*>(grown);
      capacity = wanted;
    }
    std::memcpy(data + size, bytes, count);
    size += count;
  }
  void append(std::string_view bytes) { append(bytes.data(), bytes.size()); }
  operator std::string_view() const { return size == 0 ? kEmptyLine : std::string_view(data, size); }

  char* data = nullptr;
  std::size_t size = 0;
  std::size_t capacity = 0;
};

std::error_code CheckListFile(const std::string& path) {
  std::error_code error;
  TNativeFile file = TNativeFile::OpenForReading(path, error);
  if (error) return error;
  // Enough to tell text from the files people keep beside their lists:
  // pictures, documents and archives all hold zero bytes near their start.
  std::string start(std::size_t{64} * 1024, '\0');
  std::size_t got = 0;
  bool whole = false;
  while (got < start.size()) {
    const std::ptrdiff_t n = file.Read(start.data() + got, start.size() - got, error);
    if (n < 0) return error;
    if (n == 0) {
      whole = true;
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  const std::string_view bytes(start.data(), got);
  const bool marked = bytes.starts_with(kUtf8Mark) || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  if (marked || bytes.find('\0') == std::string_view::npos || Utf16WithoutMark(bytes, whole)) return {};
  return TFileError::kNotText;
}

// Until it is opened, the reader has nothing to read.
TSourceLineReader::TSourceLineReader()
    : buffer_(kReadSize),
      eof_(true),
      error_(std::make_error_code(std::errc::bad_file_descriptor)),
      carry_(std::make_unique<TCarry>()) {}

TSourceLineReader::~TSourceLineReader() = default;

bool TSourceLineReader::Open(const std::string& path) {
  path_ = path;
  file_ = TNativeFile::OpenForReading(path, error_);
  eof_ = static_cast<bool>(error_);
  return !error_;
}

void TSourceLineReader::OpenStandardInput() {
  path_ = std::string(1, '-');  // not a plain assignment: GCC 12 warns falsely (-Wrestrict)
  file_ = TNativeFile::StandardInput();
  error_.clear();
  eof_ = false;
}

// The list's first bytes, after a read that gave `got` of them: drops a
// byte-order mark and sets up what the rest of the list needs.
std::size_t TSourceLineReader::TakeMark(std::size_t got) {
  markTaken_ = true;
  TByteOrder order;
  std::size_t mark = 2;
  if (StartsWith(buffer_, got, kUtf8Mark)) {
    std::memmove(buffer_.data(), buffer_.data() + 3, got - 3);
    return got - 3;
  } else if (StartsWith(buffer_, got, "\xFF\xFE")) {
    order = TByteOrder::kLittleEndian;
  } else if (StartsWith(buffer_, got, "\xFE\xFF")) {
    order = TByteOrder::kBigEndian;
  } else if (const std::optional<TByteOrder> unmarked = Utf16WithoutMark({buffer_.data(), got}, inputEnded_)) {
    order = *unmarked;
    mark = 0;
  } else {
    return got;
  }
  decoder_ = std::make_unique<TUtf16Decoder>(order);
  raw_.assign(buffer_.begin() + static_cast<std::ptrdiff_t>(mark), buffer_.begin() + static_cast<std::ptrdiff_t>(got));
  raw_.resize(kReadSize);
  buffer_.resize(TUtf16Decoder::MaxOutput(kReadSize) + TUtf16Decoder::kMaxFinishOutput);
  std::size_t decoded = decoder_->Decode({raw_.data(), got - mark}, buffer_.data());
  if (inputEnded_) decoded += decoder_->Finish(buffer_.data() + decoded);
  return decoded;
}

// Puts the next text into buffer_ and returns its size, which may be zero
// while the input goes on (a pipe handing over one byte of a UTF-16 unit).
std::size_t TSourceLineReader::ReadBlock() {
  if (!markTaken_) {
    // A pipe may hand over the mark one byte at a time, and a list without
    // one is told by its first line end: both are waited for, within the
    // first block.
    std::size_t got = 0;
    bool lineEnd = false;
    while (got < kLongestMark || (!lineEnd && got < kReadSize)) {
      const std::ptrdiff_t n = file_.Read(buffer_.data() + got, kReadSize - got, error_);
      if (n <= 0) {
        inputEnded_ = true;
        break;
      }
      // Only the new bytes are looked at, and the one before them.
      const std::size_t from = got == 0 ? 0 : got - 1;
      got += static_cast<std::size_t>(n);
      bytesRead_ += static_cast<std::uint64_t>(n);
      lineEnd = lineEnd || HoldsLineEnd({buffer_.data() + from, got - from});
    }
    return TakeMark(got);
  }
  char* const into = decoder_ ? raw_.data() : buffer_.data();
  const std::ptrdiff_t n = file_.Read(into, kReadSize, error_);
  if (n <= 0) {
    inputEnded_ = true;
    return decoder_ ? decoder_->Finish(buffer_.data()) : 0;
  }
  bytesRead_ += static_cast<std::uint64_t>(n);
  const auto got = static_cast<std::size_t>(n);
  return decoder_ ? decoder_->Decode({raw_.data(), got}, buffer_.data()) : got;
}

bool TSourceLineReader::Refill() {
  begin_ = end_ = 0;
  nextLf_ = nextCr_ = kUnknown;
  for (std::size_t& next : nextMarkup_) next = kUnknown;
  crRunStart_ = crRunEnd_ = 0;
  if (textEnded_) return false;
  std::size_t got = 0;
  while (got == 0 && !inputEnded_) got = ReadBlock();
  textEnded_ = inputEnded_;
  if (got == 0) return false;
  end_ = got;
  if (const char* stop = FindByte(buffer_.data(), end_, kEndOfText)) {
    end_ = static_cast<std::size_t>(stop - buffer_.data());
    textEnded_ = true;
  }
  const std::string_view block(buffer_.data(), end_);
  blockHasZero_ = FindByte(block.data(), block.size(), '\0') != nullptr;
  blockIsAscii_ = IsAscii(block);
  return true;
}

std::size_t TSourceLineReader::Next(char c, std::size_t& cached) {
  if (cached == kUnknown || cached < begin_) {
    const char* at = FindByte(buffer_.data() + begin_, end_ - begin_, c);
    cached = at != nullptr ? static_cast<std::size_t>(at - buffer_.data()) : end_;
  }
  return cached;
}

std::size_t TSourceLineReader::CrRunEnd(std::size_t cr) {
  if (cr >= crRunStart_ && cr < crRunEnd_) return crRunEnd_;
  std::size_t after = cr;
  while (after < end_ && buffer_[after] == '\r') ++after;
  crRunStart_ = cr;
  crRunEnd_ = after;
  return after;
}

// Each of the four is looked for once per block, with the system's fast
// search, not once per line.
bool TSourceLineReader::MarkupBefore(std::size_t lineEnd) {
  static constexpr char kMarkup[] = {'&', '<', '>', '"'};
  for (std::size_t i = 0; i < 4; ++i) {
    if (Next(kMarkup[i], nextMarkup_[i]) < lineEnd) return true;
  }
  return false;
}

void TSourceLineReader::SetLine(std::string_view raw, bool fromBlock) {
  // A mark where a line starts is another list's, joined on ("cat a.txt
  // b.txt"): not part of the address.
  if (raw.starts_with(kUtf8Mark)) raw.remove_prefix(kUtf8Mark.size());
  if ((!fromBlock || blockHasZero_) && FindByte(raw.data(), raw.size(), '\0') != nullptr) {
    // Zero bytes are no text: left out, and the rest of the line kept.
    withoutZeros_.clear();
    for (const char c : raw) {
      if (c != '\0') withoutZeros_ += c;
    }
    raw = withoutZeros_;
  }
  line_ = raw;
  lineIsAscii_ = (fromBlock && blockIsAscii_) || IsAscii(raw);
  // A line from the block has been looked at already; any other may hold anything.
  if (!fromBlock) lineMayHoldMarkup_ = true;
}

void TSourceLineReader::ReadLine() {
  if (eof_) {
    line_ = kEmptyLine;
    lineIsAscii_ = true;
    return;
  }
  if (blankLinesDue_ > 0) {
    --blankLinesDue_;
    SetLine(kEmptyLine, false);
    return;
  }
  carry_->clear();
  bool spans = false;
  for (;;) {
    if (begin_ == end_ && !Refill()) {
      if (heldCrs_ > 0 && !error_) {
        // CRs at the very end of the text: each ends a line, the first this one.
        blankLinesDue_ = heldCrs_ - 1;
        heldCrs_ = 0;
      } else {
        // End of the text (or a read error): whatever was taken is the last line.
        eof_ = true;
      }
      SetLine(*carry_, false);
      return;
    }
    if (heldCrs_ > 0) {
      // The CRs that ended the last block end this line: with an LF after
      // them, all of them together; otherwise one line each.
      while (begin_ < end_ && buffer_[begin_] == '\r') {
        ++heldCrs_;
        ++begin_;
      }
      if (begin_ == end_) continue;
      if (buffer_[begin_] == '\n') {
        ++begin_;
      } else {
        blankLinesDue_ = heldCrs_ - 1;
      }
      heldCrs_ = 0;
      SetLine(*carry_, false);
      return;
    }

    const char* start = buffer_.data() + begin_;
    const std::size_t lf = Next('\n', nextLf_);
    const std::size_t cr = Next('\r', nextCr_);
    std::size_t lineEnd;
    std::size_t resume;
    if (lf < cr) {
      lineEnd = lf;
      resume = lf + 1;
    } else if (cr < end_) {
      const std::size_t run = CrRunEnd(cr);
      if (run < end_) {
        lineEnd = cr;
        resume = buffer_[run] == '\n' ? run + 1 : cr + 1;
      } else if (textEnded_) {
        lineEnd = cr;
        resume = cr + 1;
      } else {
        carry_->append(start, cr - begin_);
        spans = true;
        heldCrs_ = run - cr;
        begin_ = end_;
        continue;
      }
    } else {
      carry_->append(start, end_ - begin_);
      spans = true;
      begin_ = end_;
      continue;
    }
    const std::size_t length = lineEnd - begin_;
    lineMayHoldMarkup_ = spans || MarkupBefore(lineEnd);
    begin_ = resume;
    std::string_view raw(start, length);
    if (spans) {
      carry_->append(raw);
      raw = *carry_;
    }
    SetLine(raw, !spans);
    return;
  }
}

}  // namespace linkpage
