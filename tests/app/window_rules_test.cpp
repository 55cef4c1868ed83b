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

// A window keeps its place where the screen has room for it, and is moved
// only as far as it must to lie wholly on it.
TEST(KeepInArea, ThePlaceWhereItFitsElseJustInside) {
  const TScreenArea area{0, 0, 640, 512};  // 1280 by 1024 at twice the size
  const struct {
    const char* name;
    TScreenPoint wanted;
    int width, height;
    TScreenPoint place;
  } cases[] = {
      {"room", {336, 187}, 300, 150, {336, 187}},
      {"past the right edge", {336, 187}, 360, 150, {280, 187}},
      {"past both edges", {336, 400}, 360, 150, {280, 362}},
      {"larger than the area", {336, 187}, 700, 600, {0, 0}},
      {"before the area's start", {-20, -5}, 100, 100, {0, 0}},
  };
  for (const auto& c : cases) {
    const TScreenPoint place = KeepInArea(area, c.wanted, c.width, c.height);
    EXPECT_EQ(place.left, c.place.left) << c.name;
    EXPECT_EQ(place.top, c.place.top) << c.name;
  }
}

TEST(PlaceBeside, RightThenLeftThenBelowThenAboveElseNowhere) {
  const TScreenArea area{0, 0, 1024, 768};
  const struct {
    const char* name;
    TScreenRect owner;
    std::optional<TScreenPoint> place;
  } cases[] = {
      {"right", {100, 100, 360, 150}, TScreenPoint{460, 100}},
      {"left", {600, 100, 360, 150}, TScreenPoint{200, 100}},
      {"below, level with its left edge", {336, 187, 360, 150}, TScreenPoint{336, 337}},
      {"above", {336, 500, 360, 150}, TScreenPoint{336, 300}},
      {"kept on the screen", {100, 650, 300, 100}, TScreenPoint{400, 568}},
      {"no room", {200, 150, 600, 450}, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<TScreenPoint> place = PlaceBeside(area, c.owner, 400, 200);
    ASSERT_EQ(place.has_value(), c.place.has_value()) << c.name;
    if (!place) continue;
    EXPECT_EQ(place->left, c.place->left) << c.name;
    EXPECT_EQ(place->top, c.place->top) << c.name;
  }
}
