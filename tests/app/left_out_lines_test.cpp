// What the window tells of the lines a bookmark file left out.
#include <gtest/gtest.h>

#include <string>

#include "languages.h"
#include "left_out_lines.h"
#include "page_choices.h"
#include "page_writer.h"
#include "test_files.h"
#include "words.h"

namespace {

using linkpage::TSkipReason;
using testsupport::TempDir;
using testsupport::WriteBytes;

// The lines the bookmark file for `list` left out, as the window's write
// gathers them.
TLeftOutLines LeftOutOf(const std::string& list) {
  TempDir dir;
  WriteBytes(dir / "list.txt", list);
  linkpage::TSourceLineReader reader;
  reader.Open((dir / "list.txt").string());
  linkpage::TLinkPageSettings settings;
  settings.kind = linkpage::TPageKind::kBookmarks;
  TLeftOutLines leftOut;
  const linkpage::TWriteOutcome outcome =
      linkpage::WriteLinkPage(reader, (dir / "bookmarks.html").string(), settings, nullptr, &leftOut);
  EXPECT_TRUE(outcome.Written()) << outcome.Message();
  return leftOut;
}

TEST(LeftOutLines, CountedForEachReasonWithTheFirstKept) {
  const TLeftOutLines leftOut = LeftOutOf("https://a.example/\nwww.b.example\n  \nc.html\n\t\nhttps://d.example/\n");
  EXPECT_EQ(leftOut.Count(), 4U);
  EXPECT_EQ(leftOut.Of(TSkipReason::kNoScheme).count, 2U);
  EXPECT_EQ(leftOut.Of(TSkipReason::kNoScheme).first, (TKeptLine{2, "www.b.example", TSkipReason::kNoScheme}));
  EXPECT_EQ(leftOut.Of(TSkipReason::kOnlySpaces).count, 2U);
  EXPECT_EQ(leftOut.Of(TSkipReason::kOnlySpaces).first.number, 3U);
}

TEST(LeftOutLines, TheNoticeSaysHowManyAndWhyInEachLanguage) {
  const TLeftOutLines leftOut = LeftOutOf("https://a.example/\nwww.b.example\n  \nc.html\n");
  const struct {
    TLanguage language;
    const char* notice;
  } cases[] = {
      {TLanguage::kSimplifiedChinese,
       "书签文件略去了浏览器不会导入的行，共 3 行。\n"
       "2 行没有 https:// 之类的协议（不会自行补上），第一处是第 2 行：“www.b.example”。\n"
       "1 行只有空格，第一处是第 3 行。"},
      {TLanguage::kTraditionalChinese,
       "書籤檔案略去了瀏覽器不會匯入的行，共 3 行。\n"
       "2 行沒有 https:// 之類的協定（不會自行補上），第一處是第 2 行：「www.b.example」。\n"
       "1 行只有空格，第一處是第 3 行。"},
      {TLanguage::kEnglish,
       "Lines left out of the bookmark file, which browsers would not import: 3.\n"
       "2 without a scheme such as https:// (none is guessed); the first is line 2: “www.b.example”.\n"
       "1 of nothing but spaces; the first is line 3."},
  };
  for (const auto& c : cases) {
    const testsupport::TLanguageInUse inUse(c.language);
    EXPECT_EQ(LeftOutNotice(leftOut), c.notice) << static_cast<int>(c.language);
  }
}

TEST(LeftOutLines, NothingLeftOutSaysNothing) {
  EXPECT_EQ(LeftOutNotice(LeftOutOf("https://a.example/\n\nmailto:a@b.example\n")), "");
  EXPECT_EQ(LeftOutNotice(TLeftOutLines()), "");
}

TEST(LeftOutLines, ALongFirstLineIsCutAfterWholeCharacters) {
  const std::string longLine = "网址" + std::string(70, 'x');
  const testsupport::TLanguageInUse english(TLanguage::kEnglish);
  const std::string notice = LeftOutNotice(LeftOutOf(longLine + "\n"));
  EXPECT_NE(notice.find("“网址" + std::string(kLeftOutLineShown - 2, 'x') + "…”"), std::string::npos) << notice;
}

TEST(LeftOutLines, TheBookmarksRowHasItsCaption) {
  const linkpage::TPageKindRow& row = linkpage::kPageKinds.back();
  ASSERT_EQ(row.value, linkpage::TPageKind::kBookmarks);
  const std::optional<TWord> caption = WordOfKey(row.captionKey);
  ASSERT_TRUE(caption.has_value()) << row.captionKey;
  EXPECT_EQ(Word(*caption, TLanguage::kSimplifiedChinese), "书签");
  EXPECT_EQ(Word(*caption, TLanguage::kTraditionalChinese), "書籤");
  EXPECT_EQ(Word(*caption, TLanguage::kEnglish), "Marks");
}

}  // namespace
