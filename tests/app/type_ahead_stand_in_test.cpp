// The shared typing scenarios against a stand-in target list: an edit field
// with a caret and a selection, and a list, following the shared layer's
// type-ahead as both windows do.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "main_window_commands.h"
#include "type_ahead.h"
#include "type_ahead_scenarios.h"

namespace {

// UTF-8 text as characters, so that the caret moves by whole characters.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) ++length;
    characters.emplace_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

class TStandInList final : public testsupport::TTargetListDriver {
 public:
  void Clear() override {
    text_.clear();
    caret_ = selectionEnd_ = 0;
  }
  void Type(std::string_view typed) override {
    for (const std::string& character : Characters(typed)) {
      DeleteSelection();
      text_.insert(text_.begin() + static_cast<std::ptrdiff_t>(caret_), character);
      ++caret_;
      selectionEnd_ = caret_;
      Follow();
    }
  }
  void Press(testsupport::TListKey key) override {
    if (key == testsupport::TListKey::kBackspace) {
      if (selectionEnd_ == caret_ && caret_ > 0) --caret_;
      DeleteSelection();
      Follow();
      return;
    }
    // The list moves on from its entry, and shows the one it moves to.
    const int last = static_cast<int>(linkpage::kTargets.size()) - 1;
    position_ = key == testsupport::TListKey::kDown ? std::min(position_ + 1, last) : std::max(position_ - 1, 0);
    text_ = Characters(TargetCaption(linkpage::kTargets[static_cast<std::size_t>(position_)]));
    caret_ = selectionEnd_ = text_.size();
    typeAhead_.Forget();
  }
  std::string Text() override { return Joined(); }
  int Target() override { return std::max(position_, 0); }

 private:
  std::string Joined() const {
    std::string joined;
    for (const std::string& character : text_) joined += character;
    return joined;
  }
  void DeleteSelection() {
    text_.erase(text_.begin() + static_cast<std::ptrdiff_t>(caret_),
                text_.begin() + static_cast<std::ptrdiff_t>(selectionEnd_));
    selectionEnd_ = caret_;
  }
  void Follow() {
    const TTypeAhead::TStep step = typeAhead_.Follow(Joined(), caret_ == text_.size());
    position_ = step.position;
    if (!step.complete) return;
    // The completed rest selected after the caret.
    text_ = Characters(TargetCaption(linkpage::kTargets[static_cast<std::size_t>(step.position)]));
    selectionEnd_ = text_.size();
  }

  std::vector<std::string> text_;  // characters
  std::size_t caret_ = 0;
  std::size_t selectionEnd_ = 0;  // the selection runs from the caret to here
  int position_ = 0;
  TTypeAhead typeAhead_;
};

TEST(TypeAheadScenarios, OnTheStandIn) {
  testsupport::RunTypeAheadScenarios([] { return std::make_unique<TStandInList>(); });
}

}  // namespace
