/*
 * Pins down how page settings turn into HTML: point sizes into the numbers 1 to 7, colours into
 * six hex digits and back, and link targets into the start of an entry. HtmlColorHex and
 * ColorOfHtmlHex reverse each other except for a colour's top byte, which six digits cannot hold.
 */
#include <gtest/gtest.h>

#include "link_page_settings.h"

namespace {

using namespace linkpage;

TEST(HtmlFontSize, MapsPointSizesToSizeNumbers) {
  // A new number starts at 10, 12, 14, 18, 24 and 36 points, so 17 gives 4 and 18 gives 5. Sizes
  // outside the range, even the extreme integers, are held to 1 or 7.
  const struct {
    std::int32_t points;
    int number;
  } cases[] = {
      {-3, 1}, {0, 1},  {8, 1},  {9, 1},  {10, 2}, {11, 2}, {12, 3}, {13, 3},  {14, 4},
      {17, 4}, {18, 5}, {23, 5}, {24, 6}, {35, 6}, {36, 7}, {72, 7}, {INT32_MIN, 1}, {INT32_MAX, 7},
  };
  for (const auto& c : cases) EXPECT_EQ(HtmlFontSize(c.points), c.number) << "points " << c.points;
}

TEST(HtmlColorHex, WritesLowByteFirstAndIgnoresTheTopByte) {
  const struct {
    TColor color;
    const char* hex;
  } cases[] = {
      {0x00FF8000, "0080FF"}, {0x000000FF, "FF0000"}, {0, "000000"},
      {0x80000008, "080000"},  // the window-text system colour, not resolved
      {0x00ABCDEF, "EFCDAB"}, {0xFFFFFFFF, "FFFFFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(HtmlColorHex(c.color), c.hex) << std::hex << c.color;
}

TEST(ColorOfHtmlHex, ReadsBackWhatThePageWrites) {
  const struct {
    const char* hex;
    TColor color;
  } cases[] = {
      {"0080FF", 0x00FF8000}, {"FF0000", 0x000000FF}, {"000000", 0}, {"FFFFFF", 0x00FFFFFF},
      {"efcdab", 0x00ABCDEF},  // either case
      {"080000", 0x00000008},  // an explicit colour, not the system colour written the same way
  };
  for (const auto& c : cases) EXPECT_EQ(ColorOfHtmlHex(c.hex), c.color) << c.hex;
  // The window-text colour 0x80000008 is written 080000 and read back as 0x00000008, so the
  // comparison masks the top byte.
  for (const TColor color : {0x00123456U, 0x00FF8000U, clWindowText}) {
    EXPECT_EQ(ColorOfHtmlHex(HtmlColorHex(color)), color & 0x00FFFFFFU) << std::hex << color;
  }
}

TEST(ColorOfHtmlHex, RefusesAnythingButSixHexDigits) {
  // Several of these are six characters long, so checking the length is not enough; common number
  // parsers would also accept the sign, the leading space or the 0x.
  for (const char* hex : {"", "12345", "1234567", "GG0000", "#12345", "+12345", " 12345", "0x1234", "12 456"}) {
    EXPECT_EQ(ColorOfHtmlHex(hex), std::nullopt) << '"' << hex << '"';
  }
}

TEST(EntryPrefix, OnePerTargetAndTheDefaultForAnythingElse) {
  const struct {
    TLinkTarget target;
    const char* prefix;
  } cases[] = {
      {ltDefault, R"(<p><a href=")"},
      {ltSelf, R"(<p><a target="_self" href=")"},
      {ltBlank, R"(<p><a target="_blank" href=")"},
      {ltParent, R"(<p><a target="_parent" href=")"},
      {ltTop, R"(<p><a target="_top" href=")"},
      {static_cast<TLinkTarget>(5), R"(<p><a href=")"},
      {static_cast<TLinkTarget>(255), R"(<p><a href=")"},
  };
  // The target is printed as a number, since the values 5 and 255 have no name.
  for (const auto& c : cases) EXPECT_EQ(EntryPrefix(c.target), c.prefix) << int(c.target);
}

TEST(TLinkPageSettings, DefaultsAreTheWindowsStartUpValues) {
  const TLinkPageSettings settings;
  EXPECT_EQ(settings.title, "网页标题");
  EXPECT_EQ(settings.target, ltDefault);
  EXPECT_EQ(settings.font.face, "MS Sans Serif");
  EXPECT_EQ(settings.font.size, 8);
  EXPECT_TRUE(settings.font.styles.Empty());
  // The top byte marks a system colour, so the default differs from an explicit 080000 although
  // the page writes them alike.
  EXPECT_EQ(settings.font.color, 0x80000008U);
  EXPECT_EQ(settings.charset, TPageCharset::kGb2312);
  EXPECT_TRUE(settings.escape);
}

TEST(TFontStyles, HoldsEachStyleIndependently) {
  TFontStyles styles{fsItalic, fsStrikeOut};
  EXPECT_FALSE(styles.Contains(fsBold));
  EXPECT_TRUE(styles.Contains(fsItalic));
  EXPECT_FALSE(styles.Contains(fsUnderline));
  EXPECT_TRUE(styles.Contains(fsStrikeOut));
  styles.Exclude(fsItalic);
  styles.Include(fsBold);
  // The extra parentheses keep the comma inside the braces from splitting the macro's argument.
  EXPECT_EQ(styles, (TFontStyles{fsBold, fsStrikeOut}));
}

}  // namespace
