#include "golden_pages.h"

#include "page_choices.h"

namespace testsupport {

using namespace linkpage;

std::vector<GoldenPage> GoldenPages() {
  TLinkPageSettings bold;
  bold.font.styles = {fsBold};

  TLinkPageSettings allStyles;
  allStyles.title = "";
  allStyles.target = ltBlank;
  allStyles.font = {"Courier New", 12, {fsBold, fsItalic, fsUnderline, fsStrikeOut}, 0x00FF8000};

  TLinkPageSettings allStylesUnescaped = allStyles;
  allStylesUnescaped.escape = false;

  TLinkPageSettings italicUnderline;
  italicUnderline.title = R"(A "quoted" <title> & more)";
  italicUnderline.target = ltTop;
  italicUnderline.font = {"Arial", 36, {fsItalic, fsUnderline}, 0x00ABCDEF};

  TLinkPageSettings modern;
  modern.kind = TPageKind::kModern;
  modern.language = "zh-CN";

  TLinkPageSettings modernStyled = modern;
  modernStyled.language = "en";
  modernStyled.title = R"(Links & <more> "quoted")";
  modernStyled.target = ltBlank;
  modernStyled.font = {"Noto Serif", 18, {fsBold, fsItalic, fsUnderline, fsStrikeOut}, 0x00800000};

  TLinkPageSettings modernFilter = modern;
  modernFilter.language = "zh-TW";
  modernFilter.title = "";
  modernFilter.charset = TPageCharset::kUtf8;

  TLinkPageSettings bookmarks;
  bookmarks.kind = TPageKind::kBookmarks;
  bookmarks.title = "我的书签 & <更多>";
  bookmarks.bookmarkDate = kGoldenBookmarkDate;
  // Font, colour and target mean nothing to bookmarks.
  TLinkPageSettings bookmarksStyled = bookmarks;
  bookmarksStyled.target = ltBlank;
  bookmarksStyled.font = {"Arial", 36, {fsBold, fsItalic}, 0x00ABCDEF};
  const std::string bookmarksSkipped =
      "linkpage: line 9: www.example.org/page: no scheme, browsers skip it\n"
      "linkpage: line 10: nothing but spaces, browsers skip it\n"
      "linkpage: line 11: Relative\t../notes/a b.html: no scheme, browsers skip it\n";

  std::vector<GoldenPage> modernTargets;
  for (const TLinkTarget target : {ltSelf, ltParent, ltTop}) {
    TLinkPageSettings settings = modern;
    settings.target = target;
    const std::string word(OptionWord(target));
    modernTargets.push_back({"Modern" + word + "Target", "ab.txt", "modern-" + word + ".html", settings,
                             {"--page", "modern", "--lang", "zh-CN", "--target", word}});
  }

  std::vector<GoldenPage> pages = {
      {"Defaults", "ab.txt", "default-ab.html", {}, {}},
      {"Bold", "ab.txt", "bold-ab.html", bold, {"--bold"}},
      {"AllStylesBlankTargetEmptyTitle", "styles-blank.txt", "styles-blank.html", allStyles,
       {"--title", "", "--bold", "--italic", "--underline", "--strikeout", "--size", "12", "--face",
        "Courier New", "--color", "0080FF", "--target", "blank"}},
      {"AllStylesNoEscapeAsPagesOfOld", "styles-blank.txt", "styles-blank-no-escape.html",
       allStylesUnescaped,
       {"--no-escape", "--title", "", "--bold", "--italic", "--underline", "--strikeout", "--size",
        "12", "--face", "Courier New", "--color", "0080FF", "--target", "blank"}},
      {"ItalicUnderlineTopTargetEscapedTitle", "italic-underline.txt", "italic-underline.html",
       italicUnderline,
       {"--title", R"(A "quoted" <title> & more)", "--italic", "--underline", "--size", "36",
        "--face", "Arial", "--color", "efcdab", "--target", "top"}},
      {"ModernSimplifiedChinese", "modern.txt", "modern.html", modern, {"--page", "modern", "--lang", "zh-CN"}},
      {"ModernBlankTargetStylesColourEnglish", "modern.txt", "modern-blank-styled.html", modernStyled,
       {"--page", "modern", "--lang", "en", "--title", R"(Links & <more> "quoted")", "--target", "blank",
        "--bold", "--italic", "--underline", "--strikeout", "--size", "18", "--face", "Noto Serif", "--color",
        "000080"}},
      {"ModernFilterTraditionalChineseNoTitle", "modern-filter.txt", "modern-filter.html", modernFilter,
       {"--page", "modern", "--lang", "zh-TW", "--title", "", "--charset", "utf-8"}},
  };
  pages.insert(pages.end(), modernTargets.begin(), modernTargets.end());
  pages.push_back({"BookmarksChineseTitleGroupsAndSkippedLines", "bookmarks.txt", "bookmarks.html", bookmarks,
                   {"--page", "bookmarks", "--title", bookmarks.title}, bookmarksSkipped});
  pages.push_back({"BookmarksLeaveOutFontColourAndTarget", "bookmarks.txt", "bookmarks.html", bookmarksStyled,
                   {"--page", "bookmarks", "--title", bookmarks.title, "--target", "blank", "--bold", "--italic",
                    "--size", "36", "--face", "Arial", "--color", "efcdab", "--charset", "utf-8"},
                   bookmarksSkipped});
  return pages;
}

}  // namespace testsupport
