/*
 * Types and presses keys in a target list through its driver and checks the text shown and the
 * link target after each step. The captions are looked up anew for each language, and the typed
 * pieces are cut from them by whole UTF-8 characters, so one table of scenarios serves all the
 * languages. Each scenario gets its own list, while the steps inside it build on each other.
 */
#include "type_ahead_scenarios.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "languages.h"
#include "link_page_settings.h"
#include "words.h"

namespace testsupport {
namespace {

// The first `count` characters of UTF-8 text, or what follows them.
std::size_t CharactersEnd(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  // Each round takes one lead byte, then the continuation bytes (10xxxxxx) after it: for "说明" and
  // a count of 1 the end is 3. A count beyond the text stops at its size, so Head gives everything
  // and Tail nothing.
  for (std::size_t kept = 0; kept < count && end < text.size(); ++kept) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return end;
}
std::string Head(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, CharactersEnd(text, count)));
}
std::string Tail(std::string_view text, std::size_t after) {
  return std::string(text.substr(CharactersEnd(text, after)));
}
std::string Lower(std::string text) {
  // Only ASCII letters change. The bytes of a Chinese character all lie above 'Z', so such a
  // caption comes back as it was.
  for (char& c : text) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return text;
}

void RunScenarios(const TTargetListMaker& makeList) {
  using namespace linkpage;
  // Each target's caption in the language in use, as its catalogue has it.
  const std::string deflt(Word(TWord::kTargetDefault));
  const std::string self(Word(TWord::kTargetSelf));
  const std::string blank(Word(TWord::kTargetBlank));
  const std::string parent(Word(TWord::kTargetParent));
  const std::string top(Word(TWord::kTargetTop));
  // The scenarios take each caption's first character for its own.
  for (const std::string& other : {deflt, blank, parent, top}) ASSERT_NE(Lower(Head(self, 1)), Lower(Head(other, 1)));
  // Typing the first character of either must lead to that one alone. A failed ASSERT leaves this
  // function, so no scenario runs in that language.
  ASSERT_NE(Head(parent, 1), Head(top, 1));

  // A step types characters or presses a key; then the field shows `text`
  // and the page gets `target`.
  struct TStep {
    std::optional<std::string> typed;  // none: the key is pressed instead
    TListKey key;
    std::string text;
    TLinkTarget target;
  };
  const auto typed = [](std::string characters, std::string text, TLinkTarget target) {
    // The key here is a filler: it is not read while `typed` holds a value.
    return TStep{std::move(characters), TListKey::kBackspace, std::move(text), target};
  };
  const auto pressed = [](TListKey key, std::string text, TLinkTarget target) {
    return TStep{std::nullopt, key, std::move(text), target};
  };
  struct TScenario {
    const char* name;
    std::vector<TStep> steps;
  };
  // The end of an entry that begins none.
  const std::string middle = Tail(self, 1);
  // The Up and Down rows depend on the order of the list: default, self and blank follow one
  // another, and top comes right after parent. Taking a completion away leaves its target in place
  // while the typed character remains; only the emptied field goes back to the default.
  const TScenario scenarios[] = {
      {"the beginning of an entry completes it", {typed(Head(self, 1), self, ltSelf)}},
      {"a Latin letter in the other case too", {typed(Lower(Head(self, 1)), self, ltSelf)}},
      {"typing on over the completion", {typed(blank, blank, ltBlank)}},
      {"two characters", {typed(Head(top, 2), top, ltTop)}},
      {"the first entry", {typed(deflt, deflt, ltDefault)}},
      {"nothing begins so: the default target", {typed("_blank", "_blank", ltDefault)}},
      {"the middle of an entry is no beginning", {typed(middle, middle, ltDefault)}},
      {"backspace takes the completion away, then the text",
       {typed(Head(self, 1), self, ltSelf), pressed(TListKey::kBackspace, Head(self, 1), ltSelf),
        pressed(TListKey::kBackspace, "", ltDefault)}},
      {"Down after a whole typed entry", {typed(self, self, ltSelf), pressed(TListKey::kDown, blank, ltBlank)}},
      {"Up after a whole typed entry", {typed(self, self, ltSelf), pressed(TListKey::kUp, deflt, ltDefault)}},
      {"Up after a completion", {typed(Head(top, 1), top, ltTop), pressed(TListKey::kUp, parent, ltParent)}},
      {"Down after backspace goes on from the typed text",
       {typed(Head(parent, 1), parent, ltParent), pressed(TListKey::kBackspace, Head(parent, 1), ltParent),
        pressed(TListKey::kDown, top, ltTop)}},
  };
  for (const TScenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    std::unique_ptr<TTargetListDriver> list = makeList();
    // A new list may already show an entry, so the field is emptied before the first step types
    // into it.
    list->Clear();
    // The field is not cleared between steps: a backspace works on what the step before left.
    // EXPECT lets later steps run after a mismatch.
    for (const TStep& step : scenario.steps) {
      if (step.typed) {
        list->Type(*step.typed);
      } else {
        list->Press(step.key);
      }
      const std::string what = step.typed ? *step.typed : std::string("a key");
      EXPECT_EQ(list->Text(), step.text) << what;
      EXPECT_EQ(list->Target(), step.target) << what;
    }
  }
}

}  // namespace

void RunTypeAheadScenarios(const TTargetListMaker& makeList) {
  // The lookup of captions happens inside the call, once the language is in use, so expectations
  // and list speak the same one.
  InEveryLanguage([&](TLanguage) { RunScenarios(makeList); });
}

}  // namespace testsupport
