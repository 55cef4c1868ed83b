// The main window's form as the user sees it, written once for both windows:
// the Qt form (ui/main_window.ui) and the dialog template (winui/quorrin.rc)
// must each match it, so that a caption, a place or the tab order changed in
// only one of them fails a test. Its words are the main form's table's.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "language.h"
#include "languages.h"
#include "main_form_table.h"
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

// A control as the user sees it: its place and kind here, its words from the
// main form's table (app/main_form_table.h), each beside the Simplified
// Chinese the window has always shown.
struct TFormControl {
  // A control whose caption is the table's word.
  constexpr TFormControl(std::string_view name, TControlKind kind, std::string_view zhCaption, int x, int y,
                         int width, int height, std::string_view zhName)
      : TFormControl(name, kind, TFormText{zhCaption, MainControl(name).caption}, x, y, width, height, zhName) {}
  // A control that shows what is no caption word of the table: a list's
  // chosen entry, an address.
  constexpr TFormControl(std::string_view name, TControlKind kind, TFormText caption, int x, int y, int width,
                         int height, std::string_view zhName)
      : name(name), kind(kind), caption(caption), x(x), y(y), width(width), height(height),
        accessibleName{zhName, SpokenName(MainControl(name))} {}

  std::string_view name;     // objectName in the Qt form, identifier in the template
  TControlKind kind;
  TFormText caption;         // the text at start-up
  int x, y, width, height;   // pixels at 96 pixels per inch; a combo box's closed height
  // What assistive technology calls it: its label for a field, else its
  // caption or the name given for it.
  TFormText accessibleName;
};

inline constexpr std::array<TFormControl, 19> kMainFormControls{{
    {"Label1", TControlKind::kLabel, "源文件", 0, 4, 49, 13, "源文件"},
    {"Label2", TControlKind::kLabel, "输出文件", 0, 32, 57, 13, "输出文件"},
    {"Label4", TControlKind::kLabel, "标题", 2, 60, 33, 13, "标题"},
    {"Label3", TControlKind::kLabel, "窗口打开参数", 0, 88, 89, 13, "窗口打开参数"},
    {"OpenEdit", TControlKind::kEdit, "", 61, 0, 121, 21, "源文件"},
    {"SaveEdit", TControlKind::kEdit, "", 62, 28, 121, 21, "输出文件"},
    {"TitleEdit", TControlKind::kEdit, "网页标题", 63, 55, 121, 21, "标题"},
    {"ComboBox1", TControlKind::kComboBox, {"默认", TWord::kTargetDefault}, 108, 84, 77, 21, "窗口打开参数"},
    {"Button2", TControlKind::kButton, "指定", 192, 0, 75, 25, "指定源文件"},
    {"Button3", TControlKind::kButton, "指定", 192, 26, 75, 25, "指定输出文件"},
    {"Button4", TControlKind::kButton, "开工", 192, 53, 75, 25, "开工"},
    {"Button1", TControlKind::kButton, "说明", 192, 79, 75, 25, "说明"},
    {"FontLabel", TControlKind::kPressableLabel, "字体 ", 288, 6, 27, 13, "字体"},
    {"ColorLabel", TControlKind::kPressableLabel, "颜色", 328, 6, 24, 13, "颜色"},
    {"ShowLabel", TControlKind::kLabel, "效果", 288, 30, 24, 13, "效果"},
    // The kind of page, in the free space under 效果: a list to choose from.
    {"Label7", TControlKind::kLabel, "网页样式", 288, 60, 64, 13, "网页样式"},
    {"ComboBox2", TControlKind::kDropDownList, {"经典", TWord::kPageKindClassic}, 288, 84, 64, 21, "网页样式"},
    // The addresses fit their text: their size is the toolkit's.
    {"Label6", TControlKind::kPressableLabel, {"http://www.example.com/", std::nullopt}, 2, 111, 0, 0,
     "http://www.example.com/"},
    {"Label5", TControlKind::kPressableLabel, {"brelvo@example.com", std::nullopt}, 163, 111, 0, 0,
     "brelvo@example.com"},
}};
static_assert(kMainFormControls.size() == kMainForm.size(), "every control of the main form's table, and no other");

// The tab order, from the first stop: today's stops, then the labels pressed
// like buttons, the kind of page and the two addresses.
inline constexpr std::array<std::string_view, 13> kMainTabOrder{
    "OpenEdit", "SaveEdit", "ComboBox1", "TitleEdit",  "Button1",   "Button2", "Button3",
    "Button4",  "FontLabel", "ColorLabel", "ComboBox2", "Label6", "Label5",
};

}  // namespace testsupport
