#include "source_reader.h"

#include <cstring>

#include "page_encoding.h"

namespace linkpage {
namespace {

constexpr std::size_t kReadSize = std::size_t{256} * 1024;
constexpr char kEndOfText = '\x1A';

}  // namespace

// Until it is opened, the reader has nothing to read.
TSourceLineReader::TSourceLineReader()
    : buffer_(kReadSize), eof_(true), error_(std::make_error_code(std::errc::bad_file_descriptor)) {}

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

bool TSourceLineReader::Refill() {
  begin_ = end_ = 0;
  if (textEnded_) return false;
  const std::ptrdiff_t got = file_.Read(buffer_.data(), buffer_.size(), error_);
  if (got <= 0) {
    textEnded_ = true;
    return false;
  }
  end_ = static_cast<std::size_t>(got);
  if (const void* stop = std::memchr(buffer_.data(), kEndOfText, end_)) {
    end_ = static_cast<std::size_t>(static_cast<const char*>(stop) - buffer_.data());
    textEnded_ = true;
  }
  const std::string_view block(buffer_.data(), end_);
  blockHasZero_ = block.find('\0') != std::string_view::npos;
  blockIsAscii_ = IsAscii(block);
  return true;
}

void TSourceLineReader::SetLine(std::string_view raw, bool fromBlock) {
  if (!fromBlock || blockHasZero_) raw = raw.substr(0, raw.find('\0'));
  line_ = raw;
  lineIsAscii_ = (fromBlock && blockIsAscii_) || IsAscii(raw);
}

void TSourceLineReader::ReadLine() {
  if (eof_) {
    line_ = {};
    lineIsAscii_ = true;
    return;
  }
  carry_.clear();
  bool spans = false;
  for (;;) {
    if (begin_ == end_ && !Refill()) {
      // End of the text (or a read error): whatever was taken is the last line.
      eof_ = true;
      SetLine(carry_, false);
      return;
    }
    const char* start = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', available));
    if (newline == nullptr) {
      carry_.append(start, available);
      spans = true;
      begin_ = end_;
      continue;
    }
    const auto length = static_cast<std::size_t>(newline - start);
    begin_ += length + 1;
    std::string_view raw;
    if (spans) {
      carry_.append(start, length);
      raw = carry_;
    } else {
      raw = std::string_view(start, length);
    }
    // CR LF is one line end; only the CR right before the LF belongs to it.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    SetLine(raw, !spans);
    return;
  }
}

}  // namespace linkpage
