#include "page_output.h"

#include <cstring>

namespace linkpage {
namespace {

constexpr std::size_t kLineModeBuffer = std::size_t{16} * 1024;
constexpr std::size_t kBulkModeBuffer = std::size_t{1024} * 1024;
constexpr std::string_view kLineEnd = "\r\n";

// memcpy wants real pointers even for no bytes, and an empty string_view
// may carry a null one.
char* CopyTo(char* at, std::string_view bytes) {
  if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
  return at + bytes.size();
}

}  // namespace

TPageOutput::TPageOutput(TNativeFile& file, TFlushMode mode)
    : file_(file),
      mode_(mode),
      capacity_(mode == TFlushMode::kEachLine ? kLineModeBuffer : kBulkModeBuffer),
      buffer_(std::make_unique<char[]>(capacity_)) {}

void TPageOutput::Append(std::string_view bytes) {
  if (used_ + bytes.size() > capacity_) {
    Flush();
    if (bytes.size() > capacity_) {
      // Longer than the whole buffer: straight to the file.
      if (!error_) error_ = file_.WriteAll(bytes.data(), bytes.size());
      return;
    }
  }
  CopyTo(buffer_.get() + used_, bytes);
  used_ += bytes.size();
}

void TPageOutput::LineEnd() {
  Append(kLineEnd);
  if (mode_ == TFlushMode::kEachLine) Flush();
}

void TPageOutput::Put(std::string_view text) {
  while (!error_ && !text.empty()) {
    const auto* newline = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
    if (newline == nullptr) {
      Append(text);
      return;
    }
    const auto length = static_cast<std::size_t>(newline - text.data());
    Append(text.substr(0, length));
    LineEnd();
    text.remove_prefix(length + 1);
  }
}

void TPageOutput::PutLine(std::initializer_list<std::string_view> pieces) {
  if (error_) return;
  std::size_t total = kLineEnd.size();
  for (const std::string_view piece : pieces) total += piece.size();
  if (used_ + total <= capacity_) {
    char* at = buffer_.get() + used_;
    for (const std::string_view piece : pieces) at = CopyTo(at, piece);
    CopyTo(at, kLineEnd);
    used_ += total;
    if (mode_ == TFlushMode::kEachLine) Flush();
    return;
  }
  for (const std::string_view piece : pieces) Append(piece);
  LineEnd();
}

void TPageOutput::Flush() {
  if (!error_ && used_ > 0) error_ = file_.WriteAll(buffer_.get(), used_);
  used_ = 0;
}

}  // namespace linkpage
