#include "converted_lines.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "page_encoding.h"

namespace linkpage {
namespace {

// A batch is handed over once it holds this many bytes of lines: large
// enough that handing it over costs nothing beside its conversion, small
// enough that the page's writing never waits long for the first one.
constexpr std::size_t kBatchBytes = std::size_t{128} * 1024;

struct TEntry {
  std::uint32_t at;  // in the batch's bytes, or in its converted bytes when `converted`
  std::uint32_t size;
  bool isAscii;
  bool mayHoldMarkup;
  bool converted;
};

// The threads that convert besides the one that writes the page and the
// output's own writing thread: a few, however many processors there are.
std::size_t WorkerCount() {
  const unsigned processors = std::max(std::thread::hardware_concurrency(), 2U);
  return std::min<std::size_t>(processors - 1, 3);
}

}  // namespace

struct TConvertedLines::TBatch {
  std::string bytes;
  std::string converted;
  std::vector<TEntry> entries;
  bool anyToConvert = false;
  bool done = false;  // converted, or nothing to convert; under the workers' mutex
  std::exception_ptr failure;  // what its conversion threw, for the writing thread

  void Clear() {
    bytes.clear();
    converted.clear();
    entries.clear();
    anyToConvert = false;
    done = false;
    failure = nullptr;
  }

  // Each line that is not ASCII, through `converter`; lines that stay as
  // they are keep their bytes in `bytes`.
  void Convert(TPageTextConverter& converter) {
    for (TEntry& entry : entries) {
      if (entry.isAscii) continue;
      const std::string_view line(bytes.data() + entry.at, entry.size);
      const std::string_view page = converter.Convert(line);
      if (page.data() == line.data()) continue;
      entry.at = static_cast<std::uint32_t>(converted.size());
      entry.size = static_cast<std::uint32_t>(page.size());
      entry.converted = true;
      converted.append(page);
    }
  }
};

struct TConvertedLines::TWorkers {
  explicit TWorkers(TPageCharset pageCharset) : charset(pageCharset) {
    const std::size_t count = WorkerCount();
    for (std::size_t i = 0; i < count * 2 + 1; ++i) {
      batches.push_back(std::make_unique<TBatch>());
      batches.back()->bytes.reserve(kBatchBytes + kLongestLine);
      spare.push_back(batches.back().get());
    }
    try {
      for (std::size_t i = 0; i < count; ++i) threads.emplace_back([this] { Run(); });
    } catch (const std::system_error&) {
      // Fewer threads, or none: the batches are then converted on the writing thread.
    }
    if (threads.empty()) here = std::make_unique<TPageTextConverter>(charset);
  }
  ~TWorkers() {
    {
      const std::lock_guard lock(mutex);
      stop = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
  }
  TWorkers(const TWorkers&) = delete;
  TWorkers& operator=(const TWorkers&) = delete;

  void Run() {
    std::unique_ptr<TPageTextConverter> converter;
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [this] { return stop || !queue.empty(); });
      if (stop) return;
      TBatch* const batch = queue.front();
      queue.pop_front();
      lock.unlock();
      // A failure (memory running out) is the page's, told where the batch
      // is written, as it would be had the batch been converted there.
      std::exception_ptr failure;
      try {
        if (!converter) converter = std::make_unique<TPageTextConverter>(charset);
        batch->Convert(*converter);
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      batch->failure = failure;
      batch->done = true;
      changed.notify_all();
    }
  }

  TPageCharset charset;
  std::vector<std::unique_ptr<TBatch>> batches;
  std::vector<TBatch*> spare;     // free to fill
  TBatch* filling = nullptr;      // taking lines
  std::deque<TBatch*> handedOver;  // in the list's order, each written once done
  std::unique_ptr<TPageTextConverter> here;  // without threads
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<TBatch*> queue;  // to convert
  bool stop = false;
  std::vector<std::thread> threads;  // last: started once the rest is set up
};

TConvertedLines::TConvertedLines(TPageCharset charset, TWriteLine writeLine)
    : writeLine_(std::move(writeLine)), workers_(std::make_unique<TWorkers>(charset)) {}

TConvertedLines::~TConvertedLines() = default;

void TConvertedLines::Add(std::string_view line, bool isAscii, bool mayHoldMarkup) {
  TWorkers& w = *workers_;
  if (w.filling == nullptr) {
    if (w.spare.empty()) WriteOldest();
    w.filling = w.spare.back();
    w.spare.pop_back();
  }
  TBatch& batch = *w.filling;
  batch.entries.push_back({static_cast<std::uint32_t>(batch.bytes.size()), static_cast<std::uint32_t>(line.size()),
                           isAscii, mayHoldMarkup, false});
  batch.bytes.append(line);
  batch.anyToConvert = batch.anyToConvert || !isAscii;
  if (batch.bytes.size() >= kBatchBytes) Submit();
}

void TConvertedLines::Submit() {
  TWorkers& w = *workers_;
  TBatch* const batch = std::exchange(w.filling, nullptr);
  if (batch == nullptr) return;
  if (batch->anyToConvert && w.here) batch->Convert(*w.here);
  {
    const std::lock_guard lock(w.mutex);
    w.handedOver.push_back(batch);
    if (batch->anyToConvert && !w.here) {
      w.queue.push_back(batch);
    } else {
      batch->done = true;
    }
  }
  w.changed.notify_all();
  // What is already converted goes to the page now, keeping the output busy.
  for (;;) {
    {
      const std::lock_guard lock(w.mutex);
      if (!w.handedOver.front()->done) return;
    }
    WriteOldest();
    if (w.handedOver.empty()) return;
  }
}

void TConvertedLines::WriteOldest() {
  TWorkers& w = *workers_;
  TBatch* const batch = w.handedOver.front();
  {
    std::unique_lock lock(w.mutex);
    w.changed.wait(lock, [batch] { return batch->done; });
  }
  if (batch->failure) std::rethrow_exception(batch->failure);
  w.handedOver.pop_front();
  for (const TEntry& entry : batch->entries) {
    const std::string& from = entry.converted ? batch->converted : batch->bytes;
    writeLine_(std::string_view(from.data() + entry.at, entry.size), entry.mayHoldMarkup);
  }
  batch->Clear();
  w.spare.push_back(batch);
}

void TConvertedLines::Drain() {
  Submit();
  while (!workers_->handedOver.empty()) WriteOldest();
}

}  // namespace linkpage
