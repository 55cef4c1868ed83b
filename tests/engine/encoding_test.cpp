/*
 * Checks how text becomes the bytes of a GB2312 or UTF-8 page, and how valid UTF-8 is told from
 * other bytes. One table runs both through the single call Utf8ToPageText and through a converter
 * kept across lines, so the two must agree. Text that cannot be converted is expected back whole,
 * not half converted. CoversAllOfUnicode decides which of two tests runs on a system and which is
 * skipped.
 */
#include <gtest/gtest.h>

#include "page_encoding.h"

namespace {

using namespace linkpage;

struct EncodingCase {
  const char* name;
  std::string in;
  std::string out;
};

// One bad byte holds back the whole text: in ValidThenInvalid the 中 stays E4 B8 AD instead of
// becoming D6 D0, because FF follows it.
const EncodingCase kCases[] = {
    {"Ascii", "http://example.com/a?b=c", "http://example.com/a?b=c"},
    {"DefaultTitle", "网页标题", "\xCD\xF8\xD2\xB3\xB1\xEA\xCC\xE2"},
    {"MixedAsciiAndChinese", "http://例子.example/中文", "http://\xC0\xFD\xD7\xD3.example/\xD6\xD0\xCE\xC4"},
    {"ChinesePunctuation", "，。", "\xA3\xAC\xA1\xA3"},
    // Bytes that are not UTF-8 (here GB2312 text) are the user's own: kept.
    {"Gb2312Bytes", "\xD6\xD0\xCE\xC4", "\xD6\xD0\xCE\xC4"},
    {"TruncatedSequence", "abc\xE4\xB8", "abc\xE4\xB8"},
    {"Overlong", "\xC0\xAF", "\xC0\xAF"},
    {"Surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
    {"ValidThenInvalid", "中\xFF", "\xE4\xB8\xAD\xFF"},
    {"Empty", "", ""},
};

TEST(PageEncoding, Utf8ToPageText) {
  for (const auto& c : kCases) EXPECT_EQ(Utf8ToPageText(c.in, TPageCharset::kGb2312), c.out) << c.name;
}

// GBK has no emoji and writes the euro sign as 0x80; only GB18030 proper
// gives the bytes below.
TEST(PageEncoding, CharactersBeyondGbk) {
  if (!TPageTextConverter::CoversAllOfUnicode()) {
    GTEST_SKIP() << "this system has no GB18030 converter (Windows code page 54936), only GBK";
  }
  EXPECT_EQ(Utf8ToPageText("€😀", TPageCharset::kGb2312), "\xA2\xE3\x94\x39\xFC\x36");
}

TEST(PageEncoding, ALineWithACharacterTheSystemCannotWriteIsKeptWhole) {
  if (TPageTextConverter::CoversAllOfUnicode()) {
    GTEST_SKIP() << "this system writes every character in GB18030";
  }
  // Never a "?" in place of the emoji, and the rest of the line unchanged.
  EXPECT_EQ(Utf8ToPageText("中😀", TPageCharset::kGb2312), "中😀");
  // The same 中 converts when it stands alone, so it was the emoji that kept the line above
  // unchanged.
  EXPECT_EQ(Utf8ToPageText("中", TPageCharset::kGb2312), "\xD6\xD0");
}

TEST(PageEncoding, IsValidUtf8) {
  // The overlong cases spell "/", which is 2F, in two, three and four bytes. F4 8F BF BF is
  // U+10FFFF, the last code point, and F4 90 80 80 would be the one after it.
  const struct {
    const char* name;
    std::string text;
    bool valid;
  } cases[] = {
      {"Empty", "", true},
      {"Ascii", "abc", true},
      {"Chinese", "中文", true},
      {"FourBytes", "😀", true},
      {"LastCodePoint", "\xF4\x8F\xBF\xBF", true},
      {"BeyondTheLast", "\xF4\x90\x80\x80", false},
      {"Overlong2", "\xC0\xAF", false},
      {"Overlong3", "\xE0\x80\xAF", false},
      {"Overlong4", "\xF0\x80\x80\xAF", false},
      {"Surrogate", "\xED\xA0\x80", false},
      {"LoneTrail", "\x80", false},
      {"Truncated", "\xE4\xB8", false},
      {"Gb2312", "\xD6\xD0\xCE\xC4", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.name;
}

TEST(PageEncoding, LinesForAUtf8Page) {
  // For a UTF-8 page the order is to keep valid UTF-8, otherwise to read the line as GB2312, and
  // to keep the bytes if that fails too.
  const EncodingCase cases[] = {
      {"Utf8Kept", "http://例子.example/中文", "http://例子.example/中文"},
      {"Gb2312Converted", "http://\xC0\xFD\xD7\xD3.example/\xD6\xD0\xCE\xC4", "http://例子.example/中文"},
      {"NeitherKept", "abc\xFF\xFE", "abc\xFF\xFE"},
      {"Ascii", "http://example.com/", "http://example.com/"},
  };
  TPageTextConverter converter(TPageCharset::kUtf8);
  for (const auto& c : cases) EXPECT_EQ(converter.Convert(c.in), c.out) << c.name;
  EXPECT_EQ(Utf8ToPageText("网页标题", TPageCharset::kUtf8), "网页标题") << "typed text is UTF-8 already";
}

TEST(PageEncoding, OneConverterServesManyLines) {
  // The second round shows that a line refused earlier, such as the truncated one, leaves nothing
  // behind in the converter that changes later lines.
  TPageTextConverter converter;
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : kCases) EXPECT_EQ(converter.Convert(c.in), c.out) << c.name;
  }
}

}  // namespace
