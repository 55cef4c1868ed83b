// Fuzz target: arbitrary text as the command line's --color, checked against
// a second, deliberately simple reader: six hexadecimal digits in either
// case, RRGGBB as the page writes it, and nothing else; what is taken is
// written back to the page as the same digits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "link_page_settings.h"

using fuzzcheck::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<linkpage::TColor> colour = linkpage::ColorOfHtmlHex(text);

  bool hex = text.size() == 6;
  std::string upper;
  for (const char c : text) {
    const char u = (c >= 'a' && c <= 'f') ? static_cast<char>(c - 'a' + 'A') : c;
    hex = hex && ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F'));
    upper += u;
  }
  Check(colour.has_value() == hex, "colour text is taken exactly when it is six hexadecimal digits");
  if (!colour) return 0;
  Check(linkpage::HtmlColorHex(*colour) == upper, "the page writes the colour as it was given");
  Check((*colour & 0xFF000000U) == 0, "colour text names an explicit colour, never a system colour");
  // RRGGBB: the first pair is red, the low byte of the value.
  const auto digit = [](char c) { return static_cast<std::uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10); };
  const auto pair = [&](std::size_t at) { return digit(text[at]) * 16 + digit(text[at + 1]); };
  Check((*colour & 0xFFU) == pair(0) && ((*colour >> 8) & 0xFFU) == pair(2) && ((*colour >> 16) & 0xFFU) == pair(4),
        "red, green and blue land in their bytes");
  return 0;
}
