// The Chinese named font sizes (初号 to 八号) and their sizes in points, in
// the order a size list shows them after its numbers. Plain C++ with no window
// toolkit, so every front end reads the same table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <string_view>

#include "language.h"

struct TNamedFontSize {
  std::string_view name;  // UTF-8
  double points;
};

// All sixteen, largest first.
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

// What a font dialog says when the size typed is none of those: the range of
// numbers and the named sizes it takes, in the language in use.
std::string SizeRefusedText();

// Whether the font dialog's size list shows the named sizes after its
// numbers: in the languages whose catalogue says so (X-Quorrin-Named-Sizes:
// chinese, both Chinese ones). They can be typed in every one.
bool ListsNamedSizes(TLanguage language);
