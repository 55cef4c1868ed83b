#include "page_output.h"

#include <cstring>

namespace linkpage {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// memcpy wants real pointers even for no bytes, and an empty string_view
// may carry a null one.
char* CopyTo(char* at, std::string_view bytes) {
  if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
  return at + bytes.size();
}

}  // namespace

TPageOutput::TPageOutput(TNativeFile& file, std::size_t capacity)
    : file_(file), capacity_(capacity), buffer_(capacity_) {}

void TPageOutput::Append(std::string_view bytes) {
  if (used_ + bytes.size() > capacity_) {
    Flush();
    if (bytes.size() > capacity_) {
      // Longer than the whole buffer: straight to the file.
      if (!error_) error_ = file_.WriteAll(bytes.data(), bytes.size());
      return;
    }
  }
  CopyTo(buffer_.data() + used_, bytes);
  used_ += bytes.size();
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
    Append(kLineEnd);
    text.remove_prefix(length + 1);
  }
}

void TPageOutput::PutLine(std::initializer_list<std::string_view> pieces) {
  if (error_) return;
  std::size_t total = kLineEnd.size();
  for (const std::string_view piece : pieces) total += piece.size();
  if (used_ + total <= capacity_) {
    char* at = buffer_.data() + used_;
    for (const std::string_view piece : pieces) at = CopyTo(at, piece);
    CopyTo(at, kLineEnd);
    used_ += total;
    return;
  }
  for (const std::string_view piece : pieces) Append(piece);
  Append(kLineEnd);
}

void TPageOutput::Flush() {
  if (!error_ && used_ > 0) error_ = file_.WriteAll(buffer_.data(), used_);
  used_ = 0;
}

}  // namespace linkpage
