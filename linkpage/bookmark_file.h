// The bookmark file that every browser imports (<!DOCTYPE
// NETSCAPE-Bookmark-file-1>), written so that the strictest importer takes
// it whole: one item a line, tags in capitals, attributes in double quotes.
//   - UTF-8, declared in a META line near the top; the doctype, <TITLE> and
//     <H1> as browsers' own exports write them;
//   - every link in one folder named after the title (the modern page's
//     words for an empty title), so that an import does not scatter them;
//   - each line a link, its address and text taken from the line
//     (link_line.h) and escaped as the pages escape them; blank lines end a
//     group, and groups are separated by <HR>;
//   - ADD_DATE is the settings' date: the time of writing, or
//     SOURCE_DATE_EPOCH when set, so that the same list and settings give
//     the same bytes;
//   - a line that browsers will not import (an address with no scheme,
//     which is never guessed: a "www." name gets no "https://" here; a line
//     of nothing but spaces) is left out, and told to the watcher.
// Font, colour and target mean nothing to bookmarks and are left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "link_page_settings.h"
#include "page_kind.h"
#include "page_output.h"

namespace linkpage {

// Why a line of the list is not in the bookmark file.
enum class TSkipReason : std::uint8_t {
  kNoScheme,    // its address names no scheme ("www.example.org/", "notes/a.html")
  kOnlySpaces,  // nothing but spaces and TABs: no address at all
};

// A line left out: its number in the list (the first is 1), its text in
// UTF-8, and why. The text is the writer's, valid while it tells the line:
// a line of any length is held once, and whoever keeps it copies it.
struct TSkippedLine {
  std::uint64_t number = 0;
  std::string_view line;
  TSkipReason reason = TSkipReason::kNoScheme;

  friend bool operator==(const TSkippedLine&, const TSkippedLine&) = default;
};

// Told of each line left out, as it is met, on the thread that writes.
class TSkippedLines {
 public:
  virtual ~TSkippedLines() = default;
  virtual void Skipped(const TSkippedLine& line) = 0;
};

// "no scheme, browsers skip it": the reason in the command line's words.
std::string_view SkipReasonText(TSkipReason reason);

// The seconds since 1970 that SOURCE_DATE_EPOCH gives, or nothing when it
// is not set or is not a number of seconds.
std::optional<std::int64_t> SourceDateEpoch();

// The date the bookmarks of `settings` carry: theirs, or SOURCE_DATE_EPOCH,
// or the time now.
std::int64_t BookmarkDate(const TLinkPageSettings& settings);

class TBookmarkFile final : public TPageKindWriter {
 public:
  // `skipped` may be null: the lines left out are then told to no one.
  TBookmarkFile(const TLinkPageSettings& settings, TSkippedLines* skipped);

  void WriteHead(TPageOutput& out) override;
  void WriteLine(TPageOutput& out, std::string_view line, bool mayHoldMarkup) override;
  void WriteTail(TPageOutput& out) override;

 private:
  TLinkPageSettings settings_;
  TSkippedLines* skipped_;
  std::string date_;
  std::string dateAttribute_;  // from the address's closing quote to the text
  std::uint64_t number_ = 0;
  bool anyLink_ = false;
  bool groupEnded_ = false;  // a blank line came after the last link
  std::string textBuffer_;   // a Markdown link's text, for SplitLinkLine
  std::string escaped_;      // an address escaped once, written twice
};

}  // namespace linkpage
