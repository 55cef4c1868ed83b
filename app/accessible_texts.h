// What assistive technology is told of the main window's controls where
// their captions do not say it: both windows use these, by their keys in
// the catalogues.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "page_font.h"
#include "word_keys.h"

struct TAccessibleText {
  std::optional<TWord> name;  // none: the caption is the name
  TWord description;          // what pressing it does
};

// The two Choose buttons, told apart by what each chooses.
inline constexpr TAccessibleText kSourceButtonText{TWord::kSourceButtonName, TWord::kSourceButtonDescription};
inline constexpr TAccessibleText kOutputButtonText{TWord::kOutputButtonName, TWord::kOutputButtonDescription};
// The labels pressed like buttons (the font label is named without the
// space its caption may end with) and the two addresses, pressed like links.
inline constexpr TAccessibleText kFontLabelText{TWord::kFontLabelName, TWord::kFontLabelDescription};
inline constexpr TAccessibleText kColorLabelText{TWord::kColorLabelName, TWord::kColorLabelDescription};
inline constexpr TAccessibleText kHomePageLabelText{std::nullopt, TWord::kHomePageDescription};
inline constexpr TAccessibleText kMailLabelText{std::nullopt, TWord::kMailDescription};

// What 字体 and 颜色 tell as their value, as a combo box tells its entry:
// the page font in words (as 效果 describes it) and the page colour.
std::string FontLabelValue(const TWindowFont& font, int pixelsPerInch);
std::string ColorLabelValue(const TWindowFont& font);

// The description of a control that tells a value, for screen readers that
// read a button's description on focus but not its value (Orca): the value,
// then what the control does, in the language in use.
std::string DescriptionWithValue(std::string_view value, const TAccessibleText& text);
