#include "bookmark_file.h"

#include <charconv>
#include <chrono>
#include <cstdlib>

#include "link_line.h"
#include "modern_page.h"
#include "page_escaping.h"

namespace linkpage {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A scheme (a letter, then letters, digits, "+", "-" or ".") and a colon.
bool HasScheme(std::string_view address) {
  if (address.empty() || !IsLetter(address.front())) return false;
  std::size_t at = 1;
  while (at < address.size() && (IsLetter(address[at]) || (address[at] >= '0' && address[at] <= '9') ||
                                 address[at] == '+' || address[at] == '-' || address[at] == '.')) {
    ++at;
  }
  return at < address.size() && address[at] == ':';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

constexpr std::string_view kEntryStart = "        <DT><A HREF=\"";
constexpr std::string_view kEntryEnd = "</A>";

}  // namespace

std::string_view SkipReasonText(TSkipReason reason) {
  switch (reason) {
    case TSkipReason::kNoScheme:
      return "no scheme, browsers skip it";
    case TSkipReason::kOnlySpaces:
      return "nothing but spaces, browsers skip it";
  }
  return {};
}

std::optional<std::int64_t> SourceDateEpoch() {
  const char* value = std::getenv("SOURCE_DATE_EPOCH");  // NOLINT(concurrency-mt-unsafe): read, never set
  if (value == nullptr) return std::nullopt;
  const std::string_view text(value);
  std::int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || seconds < 0) return std::nullopt;
  return seconds;
}

std::int64_t BookmarkDate(const TLinkPageSettings& settings) {
  if (settings.bookmarkDate) return *settings.bookmarkDate;
  if (const std::optional<std::int64_t> epoch = SourceDateEpoch()) return *epoch;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TBookmarkFile::TBookmarkFile(const TLinkPageSettings& settings, TSkippedLines* skipped)
    : settings_(settings),
      skipped_(skipped),
      date_(std::to_string(BookmarkDate(settings))),
      dateAttribute_("\" ADD_DATE=\"" + date_ + "\">") {}

void TBookmarkFile::WriteHead(TPageOutput& out) {
  const std::string_view title = Trimmed(settings_.title);
  std::string head;
  head.append("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n");
  head.append("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n");
  head.append("<TITLE>Bookmarks</TITLE>\n");
  head.append("<H1>Bookmarks</H1>\n");
  head.append("<DL><p>\n");
  head.append("    <DT><H3 ADD_DATE=\"").append(date_).append("\">");
  AppendEscaped(head, title.empty() ? UntitledHeading(settings_.language) : title, /*quote=*/false);
  head.append("</H3>\n");
  head.append("    <DL><p>\n");
  out.Put(head);
}

void TBookmarkFile::WriteLine(TPageOutput& out, std::string_view line, bool mayHoldMarkup) {
  ++number_;
  const TLinkLineView link = SplitLinkLine(line, textBuffer_);
  if (link.address.empty()) {
    groupEnded_ = anyLink_;
    if (!line.empty() && skipped_ != nullptr) {
      skipped_->Skipped({number_, line, TSkipReason::kOnlySpaces});
    }
    return;
  }
  if (!HasScheme(link.address)) {
    if (skipped_ != nullptr) skipped_->Skipped({number_, line, TSkipReason::kNoScheme});
    return;
  }
  if (groupEnded_) out.Put("        <HR>\n");
  anyLink_ = true;
  groupEnded_ = false;
  // Neither the address nor the text holds any of & < > " when the line
  // holds none: most lines go as they stand, in one copy.
  if (!mayHoldMarkup) {
    out.PutLineOf(kEntryStart, link.address, dateAttribute_, link.text, kEntryEnd);
    return;
  }
  // A bare address is its own text: without a '"' both escape alike, once.
  if (IsEscapedOnce(link)) {
    const std::string_view escaped = EscapedInto(escaped_, link.address, /*quote=*/true);
    out.PutLineOf(kEntryStart, escaped, dateAttribute_, escaped, kEntryEnd);
    return;
  }
  out.PutPiece(kEntryStart);
  out.PutEscaped(link.address, /*quote=*/true);
  out.PutPiece(dateAttribute_);
  out.PutEscaped(link.text, /*quote=*/false);
  out.PutPiece(kEntryEnd);
  out.EndLine();
}

void TBookmarkFile::WriteTail(TPageOutput& out) { out.Put("    </DL><p>\n</DL><p>\n"); }

}  // namespace linkpage
