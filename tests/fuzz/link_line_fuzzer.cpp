// Fuzz target: arbitrary bytes as one line of a list, taken apart into the
// modern page's address and text, checked against what a second,
// deliberately simple reader expects of any line.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "link_line.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A line of the list never holds a line end.
  std::string line(reinterpret_cast<const char*>(data), size);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  const linkpage::TLinkLine link = linkpage::SplitLinkLine(line);
  const std::string_view whole = Trimmed(line);
  using fuzzcheck::Check;
  Check(link.address.empty() == whole.empty(), "a blank line, and only a blank line, has no address");
  Check(link.text.empty() == link.address.empty(), "every address has a text");
  Check(whole.find(link.address) != std::string_view::npos, "the address is taken from the line as it stands");
  Check(Trimmed(link.address) == link.address, "the address has no spaces around it");
  Check(Trimmed(link.text) == link.text || link.text == link.address, "the text has no spaces around it");
  const bool markdown = whole.find("](") != std::string_view::npos;
  if (!markdown) {
    Check(whole.find(link.text) != std::string_view::npos, "outside Markdown the text is part of the line");
  }
  // Without the marks of any form, the line is both address and text.
  if (!markdown && whole.find(" | ") == std::string_view::npos && whole.find('\t') == std::string_view::npos) {
    Check(link.address == whole && link.text == whole, "a plain line is both address and text");
  }
  // A line split into two names an absolute address.
  if (link.address != whole) {
    Check(markdown || linkpage::IsAbsoluteAddress(link.address), "only an absolute address splits a line");
  }
  return 0;
}
