#include "type_ahead.h"

#include "main_window_commands.h"

int TypeAheadPosition(std::string_view typed) {
  if (typed.empty()) return -1;
  for (std::size_t i = 0; i < kTargetTexts.size(); ++i) {
    if (kTargetTexts[i].starts_with(typed)) return static_cast<int>(i);
  }
  return -1;
}

TTypeAhead::TStep TTypeAhead::Follow(std::string_view typed, bool caretAtEnd) {
  const bool growing = typed.size() > before_.size() && typed.starts_with(before_);
  before_ = typed;
  const int position = rule_ ? rule_(typed) : -1;
  return {position, position >= 0 && growing && caretAtEnd};
}
