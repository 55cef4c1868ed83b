// Fuzz target: arbitrary text as the command line's --size word, checked
// against a second, deliberately simple reader of the three forms it takes:
// a whole number (written as given), a plain decimal from 1 to 1638 points,
// and the sixteen Chinese named sizes (both written as the window writes
// them, whole pixels at 96 pixels per inch, then whole points).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "named_font_sizes.h"

namespace {

using fuzzcheck::Check;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "-"? digits, within 32 bits.
std::optional<std::int32_t> SimpleWhole(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > std::int64_t{1} << 32) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// Digits with at most one point among them, at least one digit; no sign,
// no exponent. Its value to well within what the rounding below can tell;
// beyond what a double holds, infinity or zero, both outside the sizes taken
// (strtod, which throws nothing, where std::stod would throw on them).
std::optional<double> SimpleDecimal(std::string_view text) {
  bool point = false;
  bool digit = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (IsDigit(c)) {
      digit = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  const std::string digits(text);
  return std::strtod(digits.c_str(), nullptr);
}

std::optional<double> SimpleNamed(std::string_view text) {
  static constexpr struct {
    std::string_view name;
    double points;
  } kNames[] = {
      {"初号", 42}, {"小初", 36}, {"一号", 26}, {"小一", 24}, {"二号", 22}, {"小二", 18},
      {"三号", 16}, {"小三", 15}, {"四号", 14}, {"小四", 12}, {"五号", 10.5}, {"小五", 9},
      {"六号", 7.5}, {"小六", 6.5}, {"七号", 5.5}, {"八号", 5},
  };
  for (const auto& named : kNames) {
    if (named.name == text) return named.points;
  }
  return std::nullopt;
}

// Whole pixels at 96 per inch, halves away from zero, then whole points.
std::int32_t WindowPoints(double points) {
  const double pixels = std::floor(points * 96 / 72 + 0.5);
  return static_cast<std::int32_t>(std::floor(pixels * 72 / 96 + 0.5));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> taken = PageSizeOfWord(text);

  std::optional<std::int32_t> expected = SimpleWhole(text);
  if (!expected) {
    std::optional<double> points = SimpleNamed(text);
    if (!points) {
      points = SimpleDecimal(text);
      if (points && !(*points >= 1 && *points <= 1638)) points.reset();
    }
    if (points) expected = WindowPoints(*points);
  }
  Check(taken.has_value() == expected.has_value(), "a size word is taken exactly when a simple reader takes it");
  if (taken) Check(*taken == *expected, "a size word gives the size a simple reader gives");
  return 0;
}
