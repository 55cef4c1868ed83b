// Lines converted into the page's charset on other threads while the page is
// written: the conversion is the costly part of a list that needs it (the
// system's converter takes several times as long as all the rest), and lines
// convert independently of each other.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "link_page_settings.h"

namespace linkpage {

class TConvertedLines {
 public:
  // Told each line in the page's charset, in the list's order, on the thread
  // that adds lines.
  using TWriteLine = std::function<void(std::string_view line, bool mayHoldMarkup)>;

  // The longest line taken: longer ones are for the caller to convert and
  // write itself, after Drain, so that no line is ever held twice.
  static constexpr std::size_t kLongestLine = std::size_t{64} * 1024;

  TConvertedLines(TPageCharset charset, TWriteLine writeLine);
  // Waits for the threads; lines not yet written are dropped (a cancelled page).
  ~TConvertedLines();
  TConvertedLines(const TConvertedLines&) = delete;
  TConvertedLines& operator=(const TConvertedLines&) = delete;

  // A line of at most kLongestLine bytes, copied: written once it and every
  // line before it are converted. `isAscii` lines need no conversion.
  void Add(std::string_view line, bool isAscii, bool mayHoldMarkup);
  // Writes every line added so far.
  void Drain();

 private:
  struct TBatch;
  struct TWorkers;
  void Submit();
  void WriteOldest();

  TWriteLine writeLine_;
  std::unique_ptr<TWorkers> workers_;
};

}  // namespace linkpage
