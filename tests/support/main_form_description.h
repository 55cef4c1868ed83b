// The main window's form as the user sees it, written once for both windows:
// the Qt form (ui/main_window.ui) and the dialog template (winui/quorrin.rc)
// must each match it, so that a caption, a place or the tab order changed in
// only one of them fails a test.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "language.h"
#include "languages.h"
#include "word_keys.h"

namespace testsupport {

inline constexpr std::string_view kMainCaption = "Quorrin    Brelvo03-05-03";
// The client area, in pixels at 96 pixels per inch.
inline constexpr int kMainWidth = 352;
inline constexpr int kMainHeight = 124;

// kComboBox takes typing; kDropDownList only chooses from its list.
enum class TControlKind { kLabel, kEdit, kComboBox, kDropDownList, kButton, kPressableLabel };

// A text of the form: a word of the catalogues, or one that is no word and
// reads the same in every language (an address).
struct TFormText {
  std::string_view zhCN;      // UTF-8, as the Simplified Chinese window has always shown it
  std::optional<TWord> word;  // none: `zhCN` in every language

  // The text in `language`: the catalogue's word, read from the catalogue.
  std::string In(TLanguage language) const;
};

struct TFormControl {
  std::string_view name;     // objectName in the Qt form, identifier in the template
  TControlKind kind;
  TFormText caption;         // the text at start-up
  int x, y, width, height;   // pixels at 96 pixels per inch; a combo box's closed height
  // What assistive technology calls it: its label for a field, else its
  // caption or the name given for it.
  TFormText accessibleName;
};

inline constexpr std::array<TFormControl, 19> kMainFormControls{{
    {"Label1", TControlKind::kLabel, {"源文件", TWord::kLabel1}, 0, 4, 49, 13, {"源文件", TWord::kLabel1}},
    {"Label2", TControlKind::kLabel, {"输出文件", TWord::kLabel2}, 0, 32, 57, 13, {"输出文件", TWord::kLabel2}},
    {"Label4", TControlKind::kLabel, {"标题", TWord::kLabel4}, 2, 60, 33, 13, {"标题", TWord::kLabel4}},
    {"Label3", TControlKind::kLabel, {"窗口打开参数", TWord::kLabel3}, 0, 88, 89, 13, {"窗口打开参数", TWord::kLabel3}},
    {"OpenEdit", TControlKind::kEdit, {"", std::nullopt}, 61, 0, 121, 21, {"源文件", TWord::kLabel1}},
    {"SaveEdit", TControlKind::kEdit, {"", std::nullopt}, 62, 28, 121, 21, {"输出文件", TWord::kLabel2}},
    {"TitleEdit", TControlKind::kEdit, {"网页标题", TWord::kDefaultTitle}, 63, 55, 121, 21, {"标题", TWord::kLabel4}},
    {"ComboBox1", TControlKind::kComboBox, {"默认", TWord::kTargetDefault}, 108, 84, 77, 21,
     {"窗口打开参数", TWord::kLabel3}},
    {"Button2", TControlKind::kButton, {"指定", TWord::kButton2}, 192, 0, 75, 25, {"指定源文件", TWord::kSourceButtonName}},
    {"Button3", TControlKind::kButton, {"指定", TWord::kButton3}, 192, 26, 75, 25, {"指定输出文件", TWord::kOutputButtonName}},
    {"Button4", TControlKind::kButton, {"开工", TWord::kButton4}, 192, 53, 75, 25, {"开工", TWord::kButton4}},
    {"Button1", TControlKind::kButton, {"说明", TWord::kButton1}, 192, 79, 75, 25, {"说明", TWord::kButton1}},
    {"FontLabel", TControlKind::kPressableLabel, {"字体 ", TWord::kFontLabel}, 288, 6, 27, 13, {"字体", TWord::kFontLabelName}},
    {"ColorLabel", TControlKind::kPressableLabel, {"颜色", TWord::kColorLabel}, 328, 6, 24, 13, {"颜色", TWord::kColorLabelName}},
    {"ShowLabel", TControlKind::kLabel, {"效果", TWord::kShowLabel}, 288, 30, 24, 13, {"效果", TWord::kShowLabel}},
    // The kind of page, in the free space under 效果: a list to choose from.
    {"Label7", TControlKind::kLabel, {"网页样式", TWord::kPageKindLabel}, 288, 60, 64, 13,
     {"网页样式", TWord::kPageKindLabel}},
    {"ComboBox2", TControlKind::kDropDownList, {"经典", TWord::kPageKindClassic}, 288, 84, 64, 21,
     {"网页样式", TWord::kPageKindLabel}},
    // The addresses fit their text: their size is the toolkit's.
    {"Label6", TControlKind::kPressableLabel, {"http://www.example.com/", std::nullopt}, 2, 111, 0, 0,
     {"http://www.example.com/", std::nullopt}},
    {"Label5", TControlKind::kPressableLabel, {"brelvo@example.com", std::nullopt}, 163, 111, 0, 0,
     {"brelvo@example.com", std::nullopt}},
}};

// The tab order, from the first stop: today's stops, then the labels pressed
// like buttons, the kind of page and the two addresses.
inline constexpr std::array<std::string_view, 13> kMainTabOrder{
    "OpenEdit", "SaveEdit", "ComboBox1", "TitleEdit",  "Button1",   "Button2", "Button3",
    "Button4",  "FontLabel", "ColorLabel", "ComboBox2", "Label6", "Label5",
};

}  // namespace testsupport
