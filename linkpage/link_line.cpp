#include "link_line.h"

#include <algorithm>

namespace linkpage {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPunctuation(char c) {
  return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

bool StartsWithWww(std::string_view text) {
  if (text.size() <= 4) return false;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return lower(text[0]) == 'w' && lower(text[1]) == 'w' && lower(text[2]) == 'w' && text[3] == '.';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

TLinkLineView Link(std::string_view address, std::string_view text) {
  return {address, text.empty() ? address : text};
}

// What follows a Markdown list marker, or the line itself without one.
std::string_view WithoutListMarker(std::string_view line) {
  if (line.size() >= 2 && (line[0] == '-' || line[0] == '*' || line[0] == '+') && IsBlank(line[1])) {
    return Trimmed(line.substr(2));
  }
  std::size_t digits = 0;
  while (digits < line.size() && IsDigit(line[digits])) ++digits;
  if (digits > 0 && digits + 1 < line.size() && (line[digits] == '.' || line[digits] == ')') &&
      IsBlank(line[digits + 1])) {
    return Trimmed(line.substr(digits + 2));
  }
  return line;
}

// "[text](address)" as the whole of `line`.
bool MarkdownLink(std::string_view line, std::string& textBuffer, TLinkLineView& link) {
  line = WithoutListMarker(line);
  if (line.size() < 4 || line.front() != '[' || line.back() != ')') return false;
  // The text is the line's own bytes until a backslash drops one of them.
  bool copied = false;
  std::size_t at = 1;
  for (; at < line.size() && line[at] != ']'; ++at) {
    if (line[at] == '\\' && at + 1 < line.size() && IsPunctuation(line[at + 1])) {
      if (!copied) textBuffer.assign(line.substr(1, at - 1));
      copied = true;
      ++at;
    }
    if (copied) textBuffer += line[at];
  }
  if (at + 1 >= line.size() || line[at + 1] != '(') return false;
  const std::string_view text = copied ? std::string_view(textBuffer) : line.substr(1, at - 1);
  std::string_view address = Trimmed(line.substr(at + 2, line.size() - at - 3));
  // A title after the address: (address "title").
  if (const std::size_t space = address.find_first_of(" \t");
      space != std::string_view::npos && address.back() == '"') {
    address = Trimmed(address.substr(0, space));
  }
  if (address.size() >= 2 && address.front() == '<' && address.back() == '>') {
    address = address.substr(1, address.size() - 2);
  }
  if (address.empty() || std::ranges::any_of(address, IsBlank)) return false;
  link = Link(address, Trimmed(text));
  return true;
}

bool BarLink(std::string_view line, TLinkLineView& link) {
  constexpr std::string_view kBar = " | ";
  const std::size_t first = line.find(kBar);
  if (first == std::string_view::npos) return false;
  if (const std::string_view before = Trimmed(line.substr(0, first)); IsAbsoluteAddress(before)) {
    link = Link(before, Trimmed(line.substr(first + kBar.size())));
    return true;
  }
  const std::size_t last = line.rfind(kBar);
  if (const std::string_view after = Trimmed(line.substr(last + kBar.size())); IsAbsoluteAddress(after)) {
    link = Link(after, Trimmed(line.substr(0, last)));
    return true;
  }
  return false;
}

bool TabLink(std::string_view line, TLinkLineView& link) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos) return false;
  const std::string_view left = Trimmed(line.substr(0, tab));
  const std::string_view right = Trimmed(line.substr(tab + 1));
  const bool leftIsAddress = IsAbsoluteAddress(left);
  if (leftIsAddress == IsAbsoluteAddress(right)) return false;
  link = leftIsAddress ? Link(left, right) : Link(right, left);
  return true;
}

}  // namespace

bool IsAbsoluteAddress(std::string_view text) {
  if (text.empty() || std::ranges::any_of(text, IsBlank)) return false;
  if (StartsWithWww(text)) return true;
  if (!IsLetter(text.front())) return false;
  std::size_t at = 1;
  while (at < text.size() && (IsLetter(text[at]) || IsDigit(text[at]) || text[at] == '+' || text[at] == '-' ||
                              text[at] == '.')) {
    ++at;
  }
  return at + 1 < text.size() && text[at] == ':';
}

bool NeedsWebScheme(std::string_view address) { return StartsWithWww(address); }

std::string HrefOf(std::string_view address) {
  return StartsWithWww(address) ? "https://" + std::string(address) : std::string(address);
}

TLinkLineView SplitLinkLineWithBlanks(std::string_view line, std::string& textBuffer) {
  line = Trimmed(line);
  if (line.empty()) return {};
  TLinkLineView link;
  if (MarkdownLink(line, textBuffer, link) || BarLink(line, link) || TabLink(line, link)) return link;
  return Link(line, line);
}

TLinkLine SplitLinkLine(std::string_view line) {
  std::string textBuffer;
  const TLinkLineView link = SplitLinkLine(line, textBuffer);
  return {std::string(link.address), std::string(link.text)};
}

}  // namespace linkpage
