#include "named_font_sizes.h"

#include <algorithm>
#include <charconv>

#include "page_font.h"
#include "words.h"

namespace {

// The sizes' names are values like the command line's option words: the
// same in every language, typed and written as the standard names them.
constexpr TNamedFontSize kNamedSizes[] = {
    {"初号", 42},  {"小初", 36},  {"一号", 26},   {"小一", 24},
    {"二号", 22},  {"小二", 18},  {"三号", 16},   {"小三", 15},
    {"四号", 14},  {"小四", 12},  {"五号", 10.5}, {"小五", 9},
    {"六号", 7.5}, {"小六", 6.5}, {"七号", 5.5},  {"八号", 5},
};

}  // namespace

std::span<const TNamedFontSize> NamedFontSizes() {
  return kNamedSizes;
}

std::optional<double> PointsOfNamedSize(std::string_view name) {
  const auto* found = std::ranges::find(kNamedSizes, name, &TNamedFontSize::name);
  if (found == std::ranges::end(kNamedSizes)) return std::nullopt;
  return found->points;
}

std::optional<double> PointsOfSizeText(std::string_view text) {
  if (const std::optional<double> named = PointsOfNamedSize(text)) return named;
  double points = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, points, std::chars_format::fixed);
  if (error != std::errc() || stop != end || !(points >= kMinPoints && points <= kMaxPoints)) return std::nullopt;
  return points;
}

std::optional<std::int32_t> PageSizeOfWord(std::string_view word) {
  std::int32_t whole = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, whole);
  if (error == std::errc() && stop == end) return whole;
  if (const std::optional<double> points = PointsOfSizeText(word)) {
    return PagePoints(*points, kStandardPixelsPerInch);
  }
  return std::nullopt;
}

std::string SizeRefusedText() {
  const auto whole = [](double points) { return std::to_string(static_cast<int>(points)); };
  return Filled(Word(TWord::kSizeRefused), {whole(kMinPoints), whole(kMaxPoints), kNamedSizes[0].name,
                                            std::rbegin(kNamedSizes)->name});
}

bool ListsNamedSizes(TLanguage language) {
  return RowOf(language).chineseNamedSizes;
}
