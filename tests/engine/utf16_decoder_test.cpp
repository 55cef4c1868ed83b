#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "utf16_decoder.h"

namespace {

using namespace linkpage;

std::string Decoded(TUtf16Decoder& decoder, std::string_view bytes, bool last) {
  // Room for both calls, because Finish writes behind what Decode has put there.
  std::vector<char> out(TUtf16Decoder::MaxOutput(bytes.size()) + TUtf16Decoder::kMaxFinishOutput);
  std::size_t size = decoder.Decode(bytes, out.data());
  // Finish turns leftovers into U+FFFD, so calling it between pieces would break a pair that the
  // next piece completes.
  if (last) size += decoder.Finish(out.data() + size);
  // The explicit size keeps zero characters, which "Controls" expects.
  return {out.data(), size};
}

TEST(TUtf16Decoder, GivesTheSameTextHoweverTheBytesAreCut) {
  using namespace std::string_literals;
  const std::string fffd = "\xEF\xBF\xBD";
  const struct {
    const char* name;
    TByteOrder order;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"AsciiRunsLongerThanAWord", TByteOrder::kLittleEndian, "h\0t\0t\0p\0:\0/\0/\0e\0x\0.\0c\0n\0"s,
       "http://ex.cn"},
      {"ChineseLittleEndian", TByteOrder::kLittleEndian, "\x2D\x4E\x87\x65"s, "中文"},
      {"ChineseBigEndian", TByteOrder::kBigEndian, "\x4E\x2D\x65\x87"s, "中文"},
      {"TwoAndThreeByteUtf8", TByteOrder::kBigEndian, "\x00\xE9\x20\xAC"s, "é€"},
      {"Pair", TByteOrder::kLittleEndian, "\x3D\xD8\x00\xDE" "a\0"s, "😀a"},
      {"HighThenText", TByteOrder::kLittleEndian, "\x3D\xD8" "a\0"s, fffd + "a"},
      {"LowAlone", TByteOrder::kBigEndian, "\xDE\x00\x00" "a"s, fffd + "a"},
      {"TwoHighs", TByteOrder::kLittleEndian, "\x3D\xD8\x3D\xD8\x00\xDE"s, fffd + "😀"},
      {"HighAtTheEnd", TByteOrder::kLittleEndian, "a\0\x3D\xD8"s, "a" + fffd},
      {"OddByteAtTheEnd", TByteOrder::kLittleEndian, "a\0b"s, "a" + fffd},
      {"HighThenOddByte", TByteOrder::kBigEndian, "\xD8\x3D\x00"s, fffd + fffd},
      {"Controls", TByteOrder::kLittleEndian, "\r\0\n\0\0\0\x1A\0"s, "\r\n\0\x1A"s},
  };
  for (const auto& c : cases) {
    // Both ends count, so either piece may be empty. In "Pair", cut 1 splits the high unit, cut 2
    // the pair and cut 3 the low unit.
    for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
      TUtf16Decoder decoder(c.order);
      // A separate statement, since the operands of + have no fixed order of evaluation.
      const std::string first = Decoded(decoder, std::string_view(c.bytes).substr(0, cut), false);
      const std::string text = first + Decoded(decoder, std::string_view(c.bytes).substr(cut), true);
      EXPECT_EQ(text, c.text) << c.name << ", cut after " << cut << " bytes";
    }
  }
}

// The start of a list without a mark, and what it says.
TEST(Utf16WithoutMark, TellsUtf16TextFromAnyOther) {
  using namespace std::string_literals;
  constexpr auto kLe = TByteOrder::kLittleEndian;
  constexpr auto kBe = TByteOrder::kBigEndian;
  const struct {
    const char* name;
    std::string bytes;
    bool whole;
    std::optional<TByteOrder> order;
  } cases[] = {
      {"AsciiLe", "a\0/\0"s, true, kLe},
      {"AsciiBe", "\0a\0/"s, true, kBe},
      {"ChineseWithCrLfLe", "\x2D\x4E\x87\x65\r\0\n\0"s, true, kLe},
      {"ChineseWithLfBe", "\x4E\x2D\x65\x87\0\n"s, true, kBe},
      {"ChineseWithoutLineEnd", "\x2D\x4E\x87\x65"s, true, std::nullopt},
      {"AsciiAndU4E00WithLineEnd", "a\0\x00\x4E\n\0"s, true, kLe},
      {"AsciiAndU4E00WithoutLineEnd", "a\0\x00\x4E"s, true, std::nullopt},
      {"LineEndByteAsAHighByte", "\n\0a\x0A"s, true, std::nullopt},
      {"ZeroUnit", "a\0\0\0\n\0"s, true, std::nullopt},
      {"LowSurrogateAlone", "\x00\xDC\n\0"s, true, std::nullopt},
      {"HighSurrogateAtTheEndOfAList", "\n\0\x3D\xD8"s, true, std::nullopt},
      {"HighSurrogateAtTheEndOfABlock", "\n\0\x3D\xD8"s, false, kLe},
      {"OddLastByte", "\n\0x"s, true, kLe},
      {"NothingAfterCtrlZIsLookedAt", "\n\0\x1A\0\0\0\n\x0A"s, true, kLe},
      {"CtrlZByteInsideACharacter", "\x1A\x4F\r\0\n\0\0\0"s, true, std::nullopt},
      {"NoZeroNoLineEnd", "\xD6\xD0\xCE\xC4"s, true, std::nullopt},
      {"GbkWithCrLf", "\xD6\xD0\xCE\xC4\r\n"s, true, std::nullopt},
      {"OneByte", "a"s, true, std::nullopt},
      {"Empty", ""s, true, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16WithoutMark(c.bytes, c.whole), c.order) << c.name;
  }
}

}  // namespace
