// Type-ahead in the target list: what each keystroke in its edit field does,
// the same in every window.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The entry of ComboBox1 that typed text selects: the first whose caption
// (in the language in use) begins with it, Latin letters in either case; -1
// when nothing is typed or nothing begins so.
int TypeAheadPosition(std::string_view typed);

class TTypeAhead {
 public:
  // `rule` gives the entry that typed text selects, or -1.
  explicit TTypeAhead(std::function<int(std::string_view)> rule = TypeAheadPosition) : rule_(std::move(rule)) {}

  struct TStep {
    int position;   // the entry the list now selects; -1 for none
    bool complete;  // show that entry's whole text, the part after the
                    // caret selected, so that further typing replaces it
  };
  // After a keystroke: `typed` is the field's text (UTF-8), `caretAtEnd`
  // whether the caret stands after its last character. The text is completed
  // only while it grows at its end, so that backspace takes a completion
  // away and leaves the text as typed; the list follows it either way, so
  // that Down and Up go on from the entry it selects.
  TStep Follow(std::string_view typed, bool caretAtEnd);

  // An entry picked from the list: the next keystroke starts afresh.
  void Forget() { before_.clear(); }

 private:
  std::function<int(std::string_view)> rule_;
  std::string before_;  // the text before the last keystroke
};
