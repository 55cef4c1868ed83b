// The page for today's browsers, phones and screen readers: HTML5 in UTF-8,
// always escaped, in the language of the settings, everything inside the
// page itself (one small style sheet, from 20 links on one small script).
//   - the title in <title> and in an <h1>, in <main>; under the heading,
//     for the target _blank, one sentence that links open in a new window;
//   - each line a link in a list (<ul><li><a>), its address and text taken
//     from the line (link_line.h); blank lines end a list and start the
//     next, and write nothing at the start or the end: no empty link;
//   - long addresses wrap, so nothing scrolls sideways on a phone; the
//     font's size above 12 points scales the reader's size, smaller sizes
//     keep it; the face, then a generic family; bold, italic, strike-out;
//     links stay underlined;
//   - a chosen colour is used as it is on the light scheme and, on the dark
//     one, lightened just enough to read at 4.5:1 (DarkSchemeColor); without
//     one, the browser's own link colours, which follow the scheme;
//   - from 20 links on, a filter: a labelled field in a <search> hidden in
//     the markup, shown by the script, which hides the links whose address
//     and text do not hold what is typed (any case) and the lists left
//     empty, and tells "shown / all" in a live count. Without script the
//     whole list stays and nothing is shown that does not work.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "colour_contrast.h"
#include "link_page_settings.h"
#include "page_kind.h"
#include "page_output.h"

namespace linkpage {

// The background of the modern page's dark scheme.
inline constexpr TRgb kDarkSchemeBackground{0x12, 0x12, 0x12};

// The links' colour on the dark scheme for a chosen colour.
TRgb DarkSchemeColor(TRgb chosen);

// The colour the settings choose for the links: nothing for a system colour
// (the default), which leaves the browser's own link colours.
std::optional<TRgb> ChosenLinkColor(const TPageFont& font);

// The heading and title for an empty title, in the language of the tag.
std::string_view UntitledHeading(std::string_view languageTag);

// The number of links from which the page has a filter.
inline constexpr std::size_t kFilterFromLinks = 20;

class TModernPage final : public TPageKindWriter {
 public:
  explicit TModernPage(const TLinkPageSettings& settings);

  void WriteHead(TPageOutput& out) override;
  void WriteLine(TPageOutput& out, std::string_view line, bool mayHoldMarkup) override;
  void WriteTail(TPageOutput& out) override;

 private:
  TLinkPageSettings settings_;
  std::size_t links_ = 0;
  bool inList_ = false;
  bool listEnded_ = false;  // a blank line came after the last link
  std::string linkStart_;   // each entry's start, up to the address
  std::string textBuffer_;  // a Markdown link's text, for SplitLinkLine
  std::string escaped_;     // an address escaped once, written twice
};

}  // namespace linkpage
