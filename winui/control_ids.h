// The identifiers of the main form's controls in the dialog template, by the
// names both forms use (app/main_form_table.h).
#pragma once

#include <string_view>
#include <utility>

#include "resource.h"

inline constexpr std::pair<std::string_view, int> kControlIds[] = {
    {"Label1", Label1},       {"Label2", Label2},       {"Label3", Label3},       {"Label4", Label4},
    {"Label5", Label5},       {"Label6", Label6},       {"OpenEdit", OpenEdit},   {"SaveEdit", SaveEdit},
    {"TitleEdit", TitleEdit}, {"ComboBox1", ComboBox1}, {"Button1", Button1},     {"Button2", Button2},
    {"Button3", Button3},     {"Button4", Button4},     {"FontLabel", FontLabel}, {"ColorLabel", ColorLabel},
    {"ShowLabel", ShowLabel}, {"Label7", Label7},     {"ComboBox2", ComboBox2},
};

inline int IdOf(std::string_view name) {
  for (const auto& [each, id] : kControlIds) {
    if (each == name) return id;
  }
  return 0;
}
