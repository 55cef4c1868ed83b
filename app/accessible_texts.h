// What assistive technology is told of the main window's controls where
// their captions do not say it: both windows use these, UTF-8.
#pragma once

#include <string_view>

struct TAccessibleText {
  std::string_view name;         // empty: the caption is the name
  std::string_view description;  // what pressing it does
};

// The two "指定" buttons, told apart by what each chooses.
inline constexpr TAccessibleText kSourceButtonText{"指定源文件", "选择做成网页的地址列表（.txt 文件）"};
inline constexpr TAccessibleText kOutputButtonText{"指定输出文件", "选择写入的网页文件（.html）"};
// The labels pressed like buttons ("字体 " is named without its space) and
// the two addresses, pressed like links.
inline constexpr TAccessibleText kFontLabelText{"字体", "选择链接文字的字体、大小、样式和颜色"};
inline constexpr TAccessibleText kColorLabelText{"颜色", "选择链接文字的颜色"};
inline constexpr TAccessibleText kHomePageLabelText{"", "在浏览器中打开作者的主页"};
inline constexpr TAccessibleText kMailLabelText{"", "给作者写信"};
