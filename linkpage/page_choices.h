// The page's choices, one table each: a target's row ties its value to its
// option word on the command line, the opening text of the page's entries
// and the key of its caption in the windows' catalogues, so that a target is
// added in one place. The options' checks, their help, the page writer and
// the windows' target list all read these tables. Words match exactly, case
// included.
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

struct TTargetRow {
  std::string_view word;  // the option word
  TLinkTarget value;
  std::string_view prefix;      // opening text of every entry of the page
  std::string_view captionKey;  // the caption's key in the windows' catalogues
};

// In the order of the main window's target list.
inline constexpr std::array<TTargetRow, 5> kTargets{{
    {"default", ltDefault, R"(<p><a href=")", "TargetDefault"},
    {"self", ltSelf, R"(<p><a target="_self" href=")", "TargetSelf"},
    {"blank", ltBlank, R"(<p><a target="_blank" href=")", "TargetBlank"},
    {"parent", ltParent, R"(<p><a target="_parent" href=")", "TargetParent"},
    {"top", ltTop, R"(<p><a target="_top" href=")", "TargetTop"},
}};

struct TPageKindRow {
  std::string_view word;  // the option word
  TPageKind value;
  std::string_view captionKey;  // the caption's key in the windows' catalogues
};

// In the order of the windows' page list; the first is the default.
inline constexpr std::array<TPageKindRow, 3> kPageKinds{{
    {"classic", TPageKind::kClassic, "PageKindClassic"},
    {"modern", TPageKind::kModern, "PageKindModern"},
    {"bookmarks", TPageKind::kBookmarks, "PageKindBookmarks"},
}};

inline constexpr std::array<TOptionWord<TPageCharset>, 2> kCharsetWords{{
    {"gb2312", TPageCharset::kGb2312},
    {"utf-8", TPageCharset::kUtf8},
}};

// The value a word names; nothing for a word not in the table.
std::optional<TLinkTarget> TargetOfWord(std::string_view word);
std::optional<TPageCharset> CharsetOfWord(std::string_view word);
std::optional<TPageKind> PageKindOfWord(std::string_view word);

// The word for a value; empty for a value the table does not hold.
std::string_view OptionWord(TLinkTarget target);
std::string_view OptionWord(TPageCharset charset);
std::string_view OptionWord(TPageKind kind);

// The row of a target; a value outside the table gets the default's row.
const TTargetRow& TargetRow(TLinkTarget target);

}  // namespace linkpage
