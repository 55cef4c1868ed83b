#include "type_ahead.h"

#include "main_window_commands.h"

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Letters of the Latin alphabet match in either case, as a list's own
// type-ahead does; every other character as it is.
bool BeginsWith(std::string_view text, std::string_view typed) {
  if (typed.size() > text.size()) return false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    if (Lower(text[i]) != Lower(typed[i])) return false;
  }
  return true;
}

}  // namespace

int TypeAheadPosition(std::string_view typed) {
  if (typed.empty()) return -1;
  for (std::size_t i = 0; i < linkpage::kTargets.size(); ++i) {
    if (BeginsWith(TargetCaption(linkpage::kTargets[i]), typed)) return static_cast<int>(i);
  }
  return -1;
}

TTypeAhead::TStep TTypeAhead::Follow(std::string_view typed, bool caretAtEnd) {
  const bool growing = typed.size() > before_.size() && typed.starts_with(before_);
  before_ = typed;
  const int position = rule_ ? rule_(typed) : -1;
  return {position, position >= 0 && growing && caretAtEnd};
}
