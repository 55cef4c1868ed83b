// The rules both windows follow in the same words: type-ahead in the target
// list, where windows appear on the screen, and the file dialogs' filters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_filter.h"
#include "screen_place.h"
#include "type_ahead.h"

namespace {

TEST(TypeAheadPosition, TheFirstEntryBeginningWithTheTypedText) {
  const struct {
    const char* typed;
    int position;
  } cases[] = {
      {"", -1}, {"默", 0}, {"默认", 0}, {"相同", 1}, {"新", 2}, {"父页面", 3}, {"整", 4},
      {"页", -1}, {"默认x", -1}, {"x", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(TypeAheadPosition(c.typed), c.position) << c.typed;
}

// Keystrokes in order, each the field's text after it and where the caret is.
TEST(TypeAhead, CompletesWhileTheTextGrowsAtItsEndAndFollowsAlways) {
  const struct {
    const char* typed;
    bool caretAtEnd;
    int position;
    bool complete;
    const char* what;
  } keystrokes[] = {
      {"父", true, 3, true, "typed: completed"},
      {"父", true, 3, false, "backspace over the completion: the text stays as typed, the list follows"},
      {"", true, -1, false, "all taken away"},
      {"相", true, 1, true, "typed again"},
      {"相同", true, 1, true, "typed over the completion"},
      {"相同页面", true, 1, true, "the whole entry typed"},
      {"x相同页面", false, -1, false, "typed before the rest: matches nothing"},
      {"相同页面", false, 1, false, "the caret not at the end: no completion"},
      {"相同页面x", true, -1, false, "beyond every entry"},
  };
  TTypeAhead typeAhead;
  for (const auto& k : keystrokes) {
    const TTypeAhead::TStep step = typeAhead.Follow(k.typed, k.caretAtEnd);
    EXPECT_EQ(step.position, k.position) << k.what;
    EXPECT_EQ(step.complete, k.complete) << k.what;
  }
  // A pick from the list in between: the next keystroke starts afresh.
  typeAhead.Forget();
  EXPECT_EQ(typeAhead.Follow("相同页面x", true).position, -1);
  typeAhead.Forget();
  EXPECT_TRUE(typeAhead.Follow("新", true).complete);
}

TEST(TypeAhead, FollowsTheRuleItIsGiven) {
  TTypeAhead none([](std::string_view) { return -1; });
  EXPECT_EQ(none.Follow("新", true).position, -1);
  EXPECT_FALSE(none.Follow("新建", true).complete);
}

TEST(PlaceInArea, CentredAcrossAndCentredOrAThirdDown) {
  const struct {
    TScreenArea area;
    int width, height;
    TVerticalPlace place;
    int left, top;
  } cases[] = {
      {{0, 0, 1024, 768}, 391, 206, TVerticalPlace::kCentred, 316, 281},
      {{0, 0, 1024, 768}, 400, 300, TVerticalPlace::kThirdDown, 312, 156},
      // A work area that does not start at the corner: a panel at the top.
      {{0, 32, 1024, 736}, 400, 300, TVerticalPlace::kThirdDown, 312, 177},
      {{1920, 0, 1280, 1024}, 400, 400, TVerticalPlace::kCentred, 2360, 312},
      // Larger than the area: at its edge, never off it.
      {{0, 0, 800, 600}, 1000, 700, TVerticalPlace::kCentred, 0, 0},
  };
  for (const auto& c : cases) {
    const TScreenPoint at = PlaceInArea(c.area, c.width, c.height, c.place);
    EXPECT_EQ(at.left, c.left) << c.width << "x" << c.height;
    EXPECT_EQ(at.top, c.top) << c.width << "x" << c.height;
  }
}

TEST(ParseFileFilter, DescriptionsAndTheirPatterns) {
  const struct {
    const char* filter;
    std::vector<TFileFilter> parsed;
  } cases[] = {
      {"(Text File)|*.txt;*.TXT", {{"(Text File)", {"*.txt", "*.TXT"}}}},
      {"(*.html)|*.html", {{"(*.html)", {"*.html"}}}},
      {"a|*.a|b| *.b ; ;*.b", {{"a", {"*.a"}}, {"b", {"*.b"}}}},
      {"no patterns", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseFileFilter(c.filter), c.parsed) << c.filter;
}

}  // namespace
