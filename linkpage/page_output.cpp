#include "page_output.h"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "byte_search.h"
#include "page_escaping.h"

namespace linkpage {
namespace {

using output_detail::CopyTo;

constexpr std::string_view kLineEnd = "\r\n";

// The most of a text escaped at once: its room is well inside the buffer.
constexpr std::size_t kEscapedPiece = std::size_t{64} * 1024;

}  // namespace

// The second thread: writes each buffer it is handed, one at a time, and
// keeps the first failure.
struct TPageOutput::TWriter {
  explicit TWriter(TNativeFile& file, std::size_t capacity) : spare(capacity), thread([this, &file] { Run(file); }) {}
  TWriter(const TWriter&) = delete;
  TWriter& operator=(const TWriter&) = delete;
  ~TWriter() {
    {
      const std::lock_guard lock(mutex);
      stop = true;
    }
    changed.notify_all();
    thread.join();
  }

  void Run(TNativeFile& file) {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [this] { return pending != nullptr || stop; });
      if (pending == nullptr) return;
      const char* const bytes = pending;
      const std::size_t count = pendingSize;
      lock.unlock();
      const std::error_code failure = file.WriteAll(bytes, count);
      lock.lock();
      if (failure && !error) error = failure;
      pending = nullptr;
      changed.notify_all();
    }
  }

  TAlignedBytes spare;  // the buffer that is not being filled
  std::mutex mutex;
  std::condition_variable changed;
  const char* pending = nullptr;  // handed over and not yet written
  std::size_t pendingSize = 0;
  bool stop = false;
  std::error_code error;
  std::thread thread;  // last: started once the rest is set up
};

TPageOutput::TPageOutput(TNativeFile& file, std::size_t capacity)
    : file_(file), capacity_(capacity), buffer_(capacity_) {}

TPageOutput::~TPageOutput() = default;

void TPageOutput::WaitForWriter() {
  if (!writer_) return;
  std::unique_lock lock(writer_->mutex);
  writer_->changed.wait(lock, [this] { return writer_->pending == nullptr; });
  if (writer_->error && !error_) error_ = writer_->error;
}

void TPageOutput::HandOver() {
  if (!writer_) {
    try {
      writer_ = std::make_unique<TWriter>(file_, capacity_);
    } catch (const std::system_error&) {
      // No thread to be had: the buffer is written here, as it is at Flush.
      Flush();
      return;
    }
  }
  WaitForWriter();
  if (!error_ && used_ > 0) {
    {
      const std::lock_guard lock(writer_->mutex);
      writer_->pending = buffer_.data();
      writer_->pendingSize = used_;
    }
    writer_->changed.notify_all();
    std::swap(buffer_, writer_->spare);
  }
  used_ = 0;
}

void TPageOutput::Append(std::string_view bytes) {
  if (used_ + bytes.size() > capacity_) {
    HandOver();
    if (bytes.size() > capacity_) {
      // Longer than the whole buffer: straight to the file, once the writer is done.
      WaitForWriter();
      if (!error_) error_ = file_.WriteAll(bytes.data(), bytes.size());
      return;
    }
  }
  CopyTo(buffer_.data() + used_, bytes);
  used_ += bytes.size();
}

void TPageOutput::Put(std::string_view text) {
  while (!error_ && !text.empty()) {
    const char* newline = FindByte(text.data(), text.size(), '\n');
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

void TPageOutput::PutEscaped(std::string_view text, bool quote) {
  while (!error_ && !text.empty()) {
    const std::string_view piece = text.substr(0, kEscapedPiece);
    text.remove_prefix(piece.size());
    const std::size_t room = EscapedRoom(piece.size());
    if (room > capacity_) {
      // A buffer smaller than the piece's room: escaped aside, then copied.
      Append(EscapedInto(escaped_, piece, quote));
      continue;
    }
    if (used_ + room > capacity_) HandOver();
    if (error_) return;
    char* const start = buffer_.data() + used_;
    used_ += static_cast<std::size_t>(EscapeTo(start, piece, quote) - start);
  }
}

void TPageOutput::EndLine() {
  if (!error_) Append(kLineEnd);
}

void TPageOutput::Flush() {
  WaitForWriter();
  if (!error_ && used_ > 0) error_ = file_.WriteAll(buffer_.data(), used_);
  used_ = 0;
}

}  // namespace linkpage
