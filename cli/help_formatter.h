// --help laid out for an 80-column terminal or Windows console: option names
// on the left, descriptions wrapped at spaces in the column beside them, and
// no line wider than kHelpWidth columns, so that no console wraps a line in
// the middle of a word.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

namespace cli {

// One column short of 80: a console that is given a full line moves to the
// next line by itself, and the line end then adds an empty one.
inline constexpr std::size_t kHelpWidth = 79;

// The columns `utf8` takes on a terminal: two for a wide (Chinese, Japanese,
// Korean) character, one for any other.
std::size_t DisplayWidth(std::string_view utf8);

// `text` broken at spaces into lines of at most `width` columns; a word
// wider than that has a line of its own.
std::vector<std::string> WrapAtSpaces(std::string_view text, std::size_t width);

class THelpFormatter : public CLI::Formatter {
 public:
  THelpFormatter();
  std::string make_option(const CLI::Option* option, bool isPositional) const override;
  std::string make_description(const CLI::App* app) const override;
};

}  // namespace cli
