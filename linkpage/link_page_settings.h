// Everything a link page needs besides the two file names, and the
// conversions between the page font and page text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace linkpage {

// Where a link opens (the page's target attribute); kTargets (page_choices.h)
// holds each one's option word, page prefix and caption.
enum TLinkTarget : std::uint8_t { ltDefault = 0, ltSelf, ltBlank, ltParent, ltTop };

// Bits 0 to 3 of TFontStyles, in this order.
enum TFontStyle : std::uint8_t { fsBold = 0, fsItalic, fsUnderline, fsStrikeOut };

class TFontStyles {
 public:
  constexpr TFontStyles() = default;
  constexpr TFontStyles(std::initializer_list<TFontStyle> styles) {
    for (TFontStyle style : styles) Include(style);
  }

  constexpr bool Contains(TFontStyle style) const { return (bits_ >> style) & 1U; }
  constexpr void Include(TFontStyle style) { bits_ |= static_cast<std::uint8_t>(1U << style); }
  constexpr void Exclude(TFontStyle style) { bits_ &= static_cast<std::uint8_t>(~(1U << style)); }
  constexpr bool Empty() const { return bits_ == 0; }

  friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

 private:
  std::uint8_t bits_ = 0;
};

// 0x00BBGGRR for an explicit colour; a top byte of 0x80 names a system colour
// by the index in the low byte.
using TColor = std::uint32_t;
inline constexpr TColor clWindowText = 0x80000008;

inline constexpr std::string_view kDefaultTitle = "网页标题";
inline constexpr std::string_view kDefaultFace = "MS Sans Serif";

struct TPageFont {
  std::string face{kDefaultFace};
  std::int32_t size = 8;  // whole points
  TFontStyles styles;
  TColor color = clWindowText;
};

// The character set the page declares, and so the encoding of its text.
enum class TPageCharset : std::uint8_t {
  kGb2312,  // declared gb2312, written in GB18030: the pages the window writes
  kUtf8,
};

// The kind of page written: the page of old, byte for byte as it always was,
// or an HTML5 page for today's browsers, phones and screen readers, or a
// bookmark file that browsers import.
enum class TPageKind : std::uint8_t {
  kClassic,
  kModern,
  kBookmarks,
};

// The modern page's language when none is given; the command line gives the
// user's (user_languages.h).
inline constexpr std::string_view kDefaultLanguage = "zh-CN";

// Title and face are text as a person typed it, in UTF-8; the page format
// writes them in the page's charset.
struct TLinkPageSettings {
  std::string title{kDefaultTitle};
  TLinkTarget target = ltDefault;
  TPageFont font;
  TPageCharset charset = TPageCharset::kGb2312;
  // HTML-escape the text where it lands, so that every line is the link it
  // reads as. Off, the page holds the bytes as they stand, as pages of old did.
  bool escape = true;
  TPageKind kind = TPageKind::kClassic;
  // The modern page's language, a language tag ("zh-CN", "zh-TW", "en"):
  // its lang attribute and the words the page itself says. The modern page
  // is always UTF-8 and always escaped, whatever charset and escape say.
  std::string language{kDefaultLanguage};
  // The bookmark file's ADD_DATE, in seconds since 1970; nothing for the
  // time of writing, or SOURCE_DATE_EPOCH when it is set.
  std::optional<std::int64_t> bookmarkDate;
};

// Point size to the page's font size number, 1 to 7.
int HtmlFontSize(std::int32_t size);

// Six uppercase hex digits: bits 0-7, then 8-15, then 16-23. The top byte is
// ignored, so a system colour is written as its raw low bytes, not resolved.
std::string HtmlColorHex(TColor color);

// Six hex digits in either case, as HtmlColorHex writes them, back to the
// explicit colour value that writes them; nothing for any other text. A
// system colour cannot be named this way: "080000" is an explicit colour.
std::optional<TColor> ColorOfHtmlHex(std::string_view hex);

// Opening text of every entry for a target; a value outside the five targets
// gets the default target's text.
std::string_view EntryPrefix(TLinkTarget target);

}  // namespace linkpage
