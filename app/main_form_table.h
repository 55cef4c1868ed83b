// The main window's controls as the user and assistive technology meet them,
// once for both windows: each control's name in the form (its objectName in
// ui/main_window.ui, its identifier in winui/resource.h), the word it shows,
// what a screen reader calls it and is told it does, and the role it plays.
// Both windows set their controls from this table in a loop, and the tests
// (tests/support/main_form_description.h, tests/support/main_form_table.py) check
// both against it. Where a control sits and how large it is stays the form's.
#pragma once

#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "word_keys.h"

enum class TControlRole {
  kLabel,           // static text; it names the field placed after it
  kEdit,            // a field to type in
  kComboBox,        // a list that takes typing
  kDropDownList,    // a list that is only chosen from
  kButton,
  kPressableLabel,  // a label pressed like a button, by mouse and keyboard
  kLink,            // an address pressed like a link
};

struct TMainControl {
  std::string_view name;
  TControlRole role;
  // The word it shows at start-up. None: a list shows its chosen entry
  // (page_choices.h), an address its own text, the same in every language.
  std::optional<TWord> caption;
  // The label that names a field, by its name; empty for all but fields.
  std::string_view label;
  // What assistive technology calls it where neither its caption nor its
  // label says it; none: they do.
  std::optional<TWord> accessibleName;
  // What pressing it does, where its caption does not say it.
  std::optional<TWord> description;
};

inline constexpr std::array<TMainControl, 19> kMainForm{{
    {"Label1", TControlRole::kLabel, TWord::kLabel1, {}, std::nullopt, std::nullopt},
    {"Label2", TControlRole::kLabel, TWord::kLabel2, {}, std::nullopt, std::nullopt},
    {"Label4", TControlRole::kLabel, TWord::kLabel4, {}, std::nullopt, std::nullopt},
    {"Label3", TControlRole::kLabel, TWord::kLabel3, {}, std::nullopt, std::nullopt},
    {"OpenEdit", TControlRole::kEdit, std::nullopt, "Label1", std::nullopt, std::nullopt},
    {"SaveEdit", TControlRole::kEdit, std::nullopt, "Label2", std::nullopt, std::nullopt},
    {"TitleEdit", TControlRole::kEdit, TWord::kDefaultTitle, "Label4", std::nullopt, std::nullopt},
    {"ComboBox1", TControlRole::kComboBox, std::nullopt, "Label3", std::nullopt, std::nullopt},
    // The two Choose buttons, told apart by what each chooses.
    {"Button2", TControlRole::kButton, TWord::kButton2, {}, TWord::kSourceButtonName, TWord::kSourceButtonDescription},
    {"Button3", TControlRole::kButton, TWord::kButton3, {}, TWord::kOutputButtonName, TWord::kOutputButtonDescription},
    {"Button4", TControlRole::kButton, TWord::kButton4, {}, std::nullopt, std::nullopt},
    {"Button1", TControlRole::kButton, TWord::kButton1, {}, std::nullopt, std::nullopt},
    // Named without the space the font label's caption may end with.
    {"FontLabel", TControlRole::kPressableLabel, TWord::kFontLabel, {}, TWord::kFontLabelName,
     TWord::kFontLabelDescription},
    {"ColorLabel", TControlRole::kPressableLabel, TWord::kColorLabel, {}, TWord::kColorLabelName,
     TWord::kColorLabelDescription},
    // Its description is the page font in words, set as the font changes.
    {"ShowLabel", TControlRole::kLabel, TWord::kShowLabel, {}, std::nullopt, std::nullopt},
    {"Label7", TControlRole::kLabel, TWord::kPageKindLabel, {}, std::nullopt, std::nullopt},
    {"ComboBox2", TControlRole::kDropDownList, std::nullopt, "Label7", std::nullopt, std::nullopt},
    {"Label6", TControlRole::kLink, std::nullopt, {}, std::nullopt, TWord::kHomePageDescription},
    {"Label5", TControlRole::kLink, std::nullopt, {}, std::nullopt, TWord::kMailDescription},
}};

// The control of that name; a name the form does not hold does not compile
// where the call is a constant expression.
constexpr const TMainControl& MainControl(std::string_view name) {
  for (const TMainControl& control : kMainForm) {
    if (control.name == name) return control;
  }
  std::abort();
}

// The word assistive technology calls a control by: the name given for it,
// else its label's caption, else its own caption; none for an address,
// which is called by its text.
constexpr std::optional<TWord> SpokenName(const TMainControl& control) {
  if (control.accessibleName) return control.accessibleName;
  if (!control.label.empty()) return MainControl(control.label).caption;
  return control.caption;
}
