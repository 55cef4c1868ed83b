#include "page_output.h"

#include <cstring>

namespace linkpage {
namespace {

constexpr std::size_t kLineModeBuffer = std::size_t{16} * 1024;
constexpr std::size_t kBulkModeBuffer = std::size_t{1024} * 1024;

}  // namespace

TPageOutput::TPageOutput(TNativeFile& file, TFlushMode mode)
    : file_(file),
      mode_(mode),
      capacity_(mode == TFlushMode::kEachLine ? kLineModeBuffer : kBulkModeBuffer) {
  buffer_.reserve(capacity_);
}

void TPageOutput::Append(std::string_view bytes) {
  if (buffer_.size() + bytes.size() > capacity_) {
    Flush();
    if (bytes.size() > capacity_) {
      // Longer than the whole buffer: straight to the file.
      if (!error_) error_ = file_.WriteAll(bytes.data(), bytes.size());
      return;
    }
  }
  buffer_.append(bytes);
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
    Append("\r\n");
    if (mode_ == TFlushMode::kEachLine) Flush();
    text.remove_prefix(length + 1);
  }
}

void TPageOutput::Flush() {
  if (!error_ && !buffer_.empty()) error_ = file_.WriteAll(buffer_.data(), buffer_.size());
  buffer_.clear();
}

}  // namespace linkpage
