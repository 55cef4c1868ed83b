#include <gtest/gtest.h>

#include "page_choices.h"

namespace {

using namespace linkpage;

TEST(OptionWords, EachTargetHasOneWordAndBack) {
  const struct {
    const char* word;
    TLinkTarget target;
  } cases[] = {
      {"default", ltDefault}, {"self", ltSelf}, {"blank", ltBlank}, {"parent", ltParent}, {"top", ltTop},
  };
  ASSERT_EQ(std::size(cases), kTargets.size());
  for (const auto& c : cases) {
    EXPECT_EQ(TargetOfWord(c.word), c.target) << c.word;
    EXPECT_EQ(OptionWord(c.target), c.word) << c.word;
  }
}

TEST(OptionWords, EachCharsetHasOneWordAndBack) {
  const struct {
    const char* word;
    TPageCharset charset;
  } cases[] = {
      {"gb2312", TPageCharset::kGb2312},
      {"utf-8", TPageCharset::kUtf8},
  };
  ASSERT_EQ(std::size(cases), kCharsetWords.size());
  for (const auto& c : cases) {
    EXPECT_EQ(CharsetOfWord(c.word), c.charset) << c.word;
    EXPECT_EQ(OptionWord(c.charset), c.word) << c.word;
  }
}

TEST(OptionWords, EachPageKindHasOneWordAndBack) {
  const struct {
    const char* word;
    TPageKind kind;
  } cases[] = {
      {"classic", TPageKind::kClassic},
      {"modern", TPageKind::kModern},
      {"bookmarks", TPageKind::kBookmarks},
  };
  ASSERT_EQ(std::size(cases), kPageKinds.size());
  for (const auto& c : cases) {
    EXPECT_EQ(PageKindOfWord(c.word), c.kind) << c.word;
    EXPECT_EQ(OptionWord(c.kind), c.word) << c.word;
  }
  EXPECT_EQ(kPageKinds.front().value, TLinkPageSettings().kind) << "the first row is the default";
  for (const char* word : {"", "Modern", "new", "html5", "classic "}) EXPECT_EQ(PageKindOfWord(word), std::nullopt);
}

TEST(OptionWords, OnlyTheExactWordsNameAValue) {
  for (const char* word : {"", "Blank", "_blank", "blank ", "new", "utf8", "UTF-8", "gbk", "GB2312"}) {
    EXPECT_EQ(TargetOfWord(word), std::nullopt) << word;
    EXPECT_EQ(CharsetOfWord(word), std::nullopt) << word;
  }
  EXPECT_EQ(OptionWord(static_cast<TLinkTarget>(5)), "");
  EXPECT_EQ(OptionWord(static_cast<TPageCharset>(2)), "");
}

}  // namespace
