// Font sizes by the page's rules: points and the pixel heights fonts are made
// in, the Chinese named sizes (初号 to 八号), and the size word of the
// command line, which writes the size the window would.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace linkpage {

// Whole points from a height: height × 72 / pixelsPerInch rounded to the
// nearest, halves away from zero, positive for a negative height.
std::int32_t PointSize(int height, int pixelsPerInch);

// The character height (negative) of a size in points, rounded as above.
int HeightOfPoints(double points, int pixelsPerInch);

// The screen the command line writes pages for, having none: the common one.
inline constexpr int kStandardPixelsPerInch = 96;

// The size a page gets for a size chosen in the font dialog: whole points of
// the height the font is made in (10.5 points is 14 pixels at 96 pixels per
// inch, written as 11).
std::int32_t PagePoints(double points, int pixelsPerInch);

struct TNamedFontSize {
  std::string_view name;  // UTF-8
  double points;
};

// The sixteen named sizes and their points, largest first, in the order a
// size list shows them after its numbers. Their names are values like the
// command line's option words: the same in every language.
std::span<const TNamedFontSize> NamedFontSizes();

// The points of the size named exactly `name` (UTF-8); nothing for any other
// text. Trimming what was typed is the caller's part, as it is for numbers.
std::optional<double> PointsOfNamedSize(std::string_view name);

// The smallest and largest sizes a font dialog takes, in points.
inline constexpr double kMinPoints = 1;
inline constexpr double kMaxPoints = 1638;

// The points of a size as typed in a font dialog, already trimmed: a named
// size, or a number such as "10.5" from kMinPoints to kMaxPoints; nothing for
// any other text.
std::optional<double> PointsOfSizeText(std::string_view text);

// The page size for a size word of the command line (--size): a whole number
// of points as it is given, whatever its size, as pages of old were written;
// a decimal or a named size (10.5, 五号) as the window writes it, at the
// common screen's pixels per inch; nothing for any other text.
std::optional<std::int32_t> PageSizeOfWord(std::string_view word);

}  // namespace linkpage
