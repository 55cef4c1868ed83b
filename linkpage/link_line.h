// A line of a list as people keep them, taken apart into the address a link
// goes to and the text it shows. Tried in this order, the first that fits
// wins:
//   1. a Markdown link "[text](address)", after an optional list marker
//      ("- ", "* ", "+ ", "1. ", "1) "); a backslash before punctuation in
//      the text stands for that character;
//   2. a line holding " | " (space, bar, space) whose part before the first
//      " | " is an absolute address (the rest is the text, any later " | "
//      kept), or whose part after the last " | " is one (the title first);
//   3. exactly one TAB, with an absolute address on exactly one side of it;
//   4. otherwise the whole line is both the address and the text.
// An absolute address holds no white space and is a scheme (a letter, then
// letters, digits, "+", "-" or ".") and a colon followed by something, or a
// name starting with "www.". A bar with no spaces around it is part of an
// address. Spaces and TABs around the line and its parts are no text.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "byte_search.h"

namespace linkpage {

struct TLinkLine {
  std::string address;  // empty for a blank line
  std::string text;     // what the link shows: never empty for an address

  friend bool operator==(const TLinkLine&, const TLinkLine&) = default;
};

TLinkLine SplitLinkLine(std::string_view line);

// The same parts as views, for the writers, which take one line after
// another and copy none of them: into the line itself, or for a Markdown
// text with backslashes into `textBuffer`. Both stay valid while the line
// and the buffer do.
struct TLinkLineView {
  std::string_view address;
  std::string_view text;
};
// SplitLinkLine below for a line its quick look cannot settle.
TLinkLineView SplitLinkLineWithBlanks(std::string_view line, std::string& textBuffer);

// True when `text` holds a space or a TAB: eight bytes at a time, since most
// lines hold neither and this look is all that taking them apart costs.
inline bool HoldsBlank(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  auto zeroBytes = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    if ((zeroBytes(word ^ (' ' * kOnes)) | zeroBytes(word ^ ('\t' * kOnes))) != 0) return true;
  }
  for (; at < text.size(); ++at) {
    if (text[at] == ' ' || text[at] == '\t') return true;
  }
  return false;
}

// Here, to be inlined where the lines are written: without a blank there is
// nothing to trim, no " | " and no TAB, and a Markdown link starts with "["
// (a list marker has a blank after it), so the line is the address and the
// text, as most lines are.
inline TLinkLineView SplitLinkLine(std::string_view line, std::string& textBuffer) {
  if (!line.empty() && line.front() != '[' && !HoldsBlank(line)) return {line, line};
  return SplitLinkLineWithBlanks(line, textBuffer);
}

// True when the link's text is its address, short enough (64 KiB) to be
// escaped into a buffer and written twice, and without a '"': the only
// byte escaped in an address and not in a text.
inline bool IsEscapedOnce(const TLinkLineView& link) {
  return link.text.data() == link.address.data() && link.text.size() == link.address.size() &&
         link.address.size() <= std::size_t{64} * 1024 &&
         FindByte(link.address.data(), link.address.size(), '"') == nullptr;
}

// True when `address` starts with "www." (any case), which HrefOf writes
// with "https://" before it.
bool NeedsWebScheme(std::string_view address);

// True for an absolute address as above.
bool IsAbsoluteAddress(std::string_view text);

// What a link to `address` goes to: a "www." name is a web address without
// its scheme, which on its own would name a file beside the page, and gets
// "https://"; any other address is taken as it stands.
std::string HrefOf(std::string_view address);

}  // namespace linkpage
