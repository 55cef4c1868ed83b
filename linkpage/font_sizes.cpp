#include "font_sizes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace linkpage {
namespace {

constexpr TNamedFontSize kNamedSizes[] = {
    {"初号", 42},  {"小初", 36},  {"一号", 26},   {"小一", 24},
    {"二号", 22},  {"小二", 18},  {"三号", 16},   {"小三", 15},
    {"四号", 14},  {"小四", 12},  {"五号", 10.5}, {"小五", 9},
    {"六号", 7.5}, {"小六", 6.5}, {"七号", 5.5},  {"八号", 5},
};

}  // namespace

std::int32_t PointSize(int height, int pixelsPerInch) {
  if (pixelsPerInch <= 0) return 0;
  const double points = std::abs(static_cast<double>(height)) * 72.0 / pixelsPerInch;
  return static_cast<std::int32_t>(std::lround(points));
}

int HeightOfPoints(double points, int pixelsPerInch) {
  return -static_cast<int>(std::lround(std::abs(points) * pixelsPerInch / 72.0));
}

std::int32_t PagePoints(double points, int pixelsPerInch) {
  return PointSize(HeightOfPoints(points, pixelsPerInch), pixelsPerInch);
}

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

}  // namespace linkpage
