// The words that name a page's target and character set on the command line,
// each spelt here and nowhere else: the options' checks, their help and the
// settings they give are all read from these tables. Words match exactly,
// case included.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "link_page_settings.h"

namespace linkpage {

template <typename T>
struct TOptionWord {
  std::string_view word;
  T value;
};

// In the order of the main window's target list.
inline constexpr std::array<TOptionWord<TLinkTarget>, 5> kTargetWords{{
    {"default", ltDefault},
    {"self", ltSelf},
    {"blank", ltBlank},
    {"parent", ltParent},
    {"top", ltTop},
}};

inline constexpr std::array<TOptionWord<TPageCharset>, 2> kCharsetWords{{
    {"gb2312", TPageCharset::kGb2312},
    {"utf-8", TPageCharset::kUtf8},
}};

// The value a word names; nothing for a word not in the table.
std::optional<TLinkTarget> TargetOfWord(std::string_view word);
std::optional<TPageCharset> CharsetOfWord(std::string_view word);

// The word for a value; empty for a value the table does not hold.
std::string_view OptionWord(TLinkTarget target);
std::string_view OptionWord(TPageCharset charset);

}  // namespace linkpage
