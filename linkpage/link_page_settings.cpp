#include "link_page_settings.h"

#include "page_choices.h"

namespace linkpage {

// Each limit belongs to the next step: 11 gives 2, 12 gives 3. Anything below 10, even zero or
// negative, gives 1.
int HtmlFontSize(std::int32_t size) {
  if (size < 10) return 1;
  if (size < 12) return 2;
  if (size < 14) return 3;
  if (size < 18) return 4;
  if (size < 24) return 5;
  if (size < 36) return 6;
  return 7;
}

std::string HtmlColorHex(TColor color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (unsigned shift = 0; shift < 24; shift += 8) {
    const unsigned byte = (color >> shift) & 0xFFU;
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xFU];
  }
  return hex;
}

std::optional<TColor> ColorOfHtmlHex(std::string_view hex) {
  if (hex.size() != 6) return std::nullopt;
  TColor color = 0;
  for (std::size_t i = 0; i < hex.size(); ++i) {
    const char c = hex[i];
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else {
      return std::nullopt;
    }
    // Digit pairs go from the low byte up, the high digit of each pair first.
    const unsigned shift = (i / 2) * 8 + (i % 2 == 0 ? 4 : 0);
    // In "1A0000" the 1 is shifted by 4 and the A by 0, giving 0x0000001A.
    color |= static_cast<TColor>(digit) << shift;
  }
  return color;
}

std::string_view EntryPrefix(TLinkTarget target) {
  return TargetRow(target).prefix;
}

}  // namespace linkpage
