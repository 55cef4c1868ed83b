#include "type_ahead_scenarios.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "link_page_settings.h"

namespace testsupport {

void RunTypeAheadScenarios(const TTargetListMaker& makeList) {
  using namespace linkpage;
  // A step types characters or presses a key; then the field shows `text`
  // and the page gets `target`.
  struct TStep {
    const char* typed;  // nullptr: the key is pressed instead
    TListKey key;
    const char* text;
    TLinkTarget target;
  };
  const auto typed = [](const char* characters, const char* text, TLinkTarget target) {
    return TStep{characters, TListKey::kBackspace, text, target};
  };
  const auto pressed = [](TListKey key, const char* text, TLinkTarget target) {
    return TStep{nullptr, key, text, target};
  };
  struct TScenario {
    const char* name;
    std::vector<TStep> steps;
  };
  const TScenario scenarios[] = {
      {"the beginning of an entry completes it", {typed("相", "相同页面", ltSelf)}},
      {"typing on over the completion", {typed("新建页面", "新建页面", ltBlank)}},
      {"two characters", {typed("整个", "整个页面", ltTop)}},
      {"the first entry", {typed("默认", "默认", ltDefault)}},
      {"nothing begins so: the default target", {typed("_blank", "_blank", ltDefault)}},
      {"the middle of an entry is no beginning", {typed("页面", "页面", ltDefault)}},
      {"backspace takes the completion away, then the text",
       {typed("相", "相同页面", ltSelf), pressed(TListKey::kBackspace, "相", ltSelf),
        pressed(TListKey::kBackspace, "", ltDefault)}},
      {"Down after a whole typed entry", {typed("相同页面", "相同页面", ltSelf), pressed(TListKey::kDown, "新建页面", ltBlank)}},
      {"Up after a whole typed entry", {typed("相同页面", "相同页面", ltSelf), pressed(TListKey::kUp, "默认", ltDefault)}},
      {"Up after a completion", {typed("整", "整个页面", ltTop), pressed(TListKey::kUp, "父页面", ltParent)}},
      {"Down after backspace goes on from the typed text",
       {typed("父", "父页面", ltParent), pressed(TListKey::kBackspace, "父", ltParent),
        pressed(TListKey::kDown, "整个页面", ltTop)}},
  };
  for (const TScenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    std::unique_ptr<TTargetListDriver> list = makeList();
    list->Clear();
    for (const TStep& step : scenario.steps) {
      if (step.typed != nullptr) {
        list->Type(step.typed);
      } else {
        list->Press(step.key);
      }
      EXPECT_EQ(list->Text(), step.text) << (step.typed != nullptr ? step.typed : "a key");
      EXPECT_EQ(list->Target(), step.target) << (step.typed != nullptr ? step.typed : "a key");
    }
  }
}

}  // namespace testsupport
