// What assistive technology is told of the values the main window's font
// and colour labels stand for; the names and descriptions of its controls
// are the main form's table (main_form_table.h).
#pragma once

#include <string>
#include <string_view>

#include "main_form_table.h"
#include "page_font.h"

// What 字体 and 颜色 tell as their value, as a combo box tells its entry:
// the page font in words (as 效果 describes it) and the page colour.
std::string FontLabelValue(const TWindowFont& font, int pixelsPerInch);
std::string ColorLabelValue(const TWindowFont& font);

// The description of a control that tells a value, for screen readers that
// read a button's description on focus but not its value (Orca): the value,
// then what the control does, in the language in use.
std::string DescriptionWithValue(std::string_view value, const TMainControl& control);
