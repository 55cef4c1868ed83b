// The Chinese named font sizes and their points.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "named_font_sizes.h"

namespace {

// Comparing the doubles exactly is sound here, since whole and half points have exact binary
// values.
TEST(NamedFontSizes, EachNameIsItsPointsInTheListsOrder) {
  const std::pair<std::string_view, double> expected[] = {
      {"初号", 42},  {"小初", 36},  {"一号", 26},   {"小一", 24},
      {"二号", 22},  {"小二", 18},  {"三号", 16},   {"小三", 15},
      {"四号", 14},  {"小四", 12},  {"五号", 10.5}, {"小五", 9},
      {"六号", 7.5}, {"小六", 6.5}, {"七号", 5.5},  {"八号", 5},
  };
  const std::span<const TNamedFontSize> sizes = NamedFontSizes();
  // This must stop the test on a mismatch: the loop runs over `sizes` but also indexes `expected`,
  // so a longer list would read past the array's end.
  ASSERT_EQ(sizes.size(), std::size(expected));
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_EQ(sizes[i].name, expected[i].first) << i;
    EXPECT_EQ(sizes[i].points, expected[i].second) << expected[i].first;
    EXPECT_EQ(PointsOfNamedSize(expected[i].first), expected[i].second) << expected[i].first;
  }
  // Only the exact name: trimming is the caller's, as it is for numbers.
  for (const std::string_view other : {"", "五", "五号 ", " 五号", "5号", "大号", "10.5"}) {
    EXPECT_EQ(PointsOfNamedSize(other), std::nullopt) << '"' << other << '"';
  }
}

// Both ends of the range are accepted, 1 and 1638, while 0.5 and 1639 are refused. "1e1", "nan"
// and "inf" are spellings that a general number parser such as strtod accepts, so their rows hold
// the function to plain decimal numbers.
TEST(FontSizeText, NamesAndNumbersInRangeAndNothingElse) {
  const std::pair<std::string_view, std::optional<double>> cases[] = {
      {"五号", 10.5}, {"初号", 42},       {"10.5", 10.5},       {"8", 8},
      {"1", 1},       {"1638", 1638},     {"0.5", std::nullopt}, {"1639", std::nullopt},
      {"-8", std::nullopt}, {"", std::nullopt}, {"10.5pt", std::nullopt}, {"五", std::nullopt},
      {"1e1", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
  };
  for (const auto& [text, points] : cases) {
    EXPECT_EQ(PointsOfSizeText(text), points) << '"' << text << '"';
  }
}

}  // namespace
