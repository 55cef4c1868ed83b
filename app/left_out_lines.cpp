#include "left_out_lines.h"

#include "words.h"

namespace {

std::size_t IndexOf(linkpage::TSkipReason reason) { return reason == linkpage::TSkipReason::kNoScheme ? 0 : 1; }

// The first `characters` characters of UTF-8 `text`, then "…" when it goes on.
std::string Shortened(const std::string& text, std::size_t characters) {
  std::size_t seen = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A byte that starts a character, not one that continues it.
    if ((static_cast<unsigned char>(text[at]) & 0xC0U) != 0x80U && seen++ == characters) {
      return text.substr(0, at) + "…";
    }
  }
  return text;
}

}  // namespace

void TLeftOutLines::Skipped(const linkpage::TSkippedLine& line) {
  TReason& reason = reasons_.at(IndexOf(line.reason));
  if (reason.count++ == 0) reason.first = {line.number, std::string(line.line), line.reason};
}

const TLeftOutLines::TReason& TLeftOutLines::Of(linkpage::TSkipReason reason) const {
  return reasons_.at(IndexOf(reason));
}

std::uint64_t TLeftOutLines::Count() const { return reasons_[0].count + reasons_[1].count; }

std::string LeftOutNotice(const TLeftOutLines& lines) {
  if (lines.Count() == 0) return {};
  std::string notice = Filled(Word(TWord::kBookmarksLeftOut), {std::to_string(lines.Count())});
  if (const TLeftOutLines::TReason& noScheme = lines.Of(linkpage::TSkipReason::kNoScheme); noScheme.count > 0) {
    notice.append("\n").append(Filled(Word(TWord::kBookmarksNoScheme),
                                      {std::to_string(noScheme.count), std::to_string(noScheme.first.number),
                                       Shortened(noScheme.first.line, kLeftOutLineShown)}));
  }
  if (const TLeftOutLines::TReason& spaces = lines.Of(linkpage::TSkipReason::kOnlySpaces); spaces.count > 0) {
    notice.append("\n").append(Filled(Word(TWord::kBookmarksOnlySpaces),
                                      {std::to_string(spaces.count), std::to_string(spaces.first.number)}));
  }
  return notice;
}
