// The windows' languages: which one a user gets, and the catalogues both
// windows read their words from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "language.h"
#include "languages.h"
#include "main_form_description.h"
#include "main_window_commands.h"
#include "page_choices.h"
#include "user_languages.h"
#include "words.h"

namespace {

TEST(Language, TheFirstLanguageTheWindowsSpeakDecides) {
  const struct {
    std::vector<std::string> tags;
    TLanguage language;
  } cases[] = {
      {{"zh-CN"}, TLanguage::kSimplifiedChinese},
      {{"zh_CN.UTF-8"}, TLanguage::kSimplifiedChinese},
      {{"zh-SG"}, TLanguage::kSimplifiedChinese},
      {{"zh-Hans-CN", "zh-CN", "zh"}, TLanguage::kSimplifiedChinese},
      {{"zh"}, TLanguage::kSimplifiedChinese},
      {{"zh-TW"}, TLanguage::kTraditionalChinese},
      {{"zh_TW.UTF-8"}, TLanguage::kTraditionalChinese},
      {{"zh-HK"}, TLanguage::kTraditionalChinese},
      {{"zh-MO"}, TLanguage::kTraditionalChinese},
      {{"zh-Hant"}, TLanguage::kTraditionalChinese},
      {{"ZH-hant-TW"}, TLanguage::kTraditionalChinese},
      {{"zh-Hans-HK"}, TLanguage::kSimplifiedChinese},
      {{"en-US"}, TLanguage::kEnglish},
      {{"en_GB.UTF-8"}, TLanguage::kEnglish},
      {{"de-DE"}, TLanguage::kEnglish},
      {{"fr-FR", "zh-TW"}, TLanguage::kTraditionalChinese},
      {{"en-US", "zh-CN"}, TLanguage::kEnglish},
      {{"C"}, TLanguage::kEnglish},
      {{}, TLanguage::kEnglish},
  };
  for (const auto& c : cases) {
    std::string tags;
    for (const std::string& tag : c.tags) tags += tag + " ";
    EXPECT_EQ(LanguageOfTags(c.tags), c.language) << tags;
    // The command line's modern page speaks the same language.
    EXPECT_EQ(linkpage::PageLanguageOfTags(c.tags), LanguageTag(c.language)) << tags;
  }
}

// Each catalogue's row, as the build makes it from the headers: its own
// tag and each tag of its row choose it, whatever catalogues there are.
TEST(Language, EachLanguageIsChosenByTheTagsOfItsRow) {
  for (const TLanguage language : testsupport::kLanguages) {
    const TLanguageRow& row = RowOf(language);
    EXPECT_EQ(LanguageName(language), row.catalogue);
    std::vector<std::string> tags{std::string(row.catalogue), std::string(row.posixLocale)};
    for (std::string_view rest = row.tags; !rest.empty();) {
      const std::size_t space = rest.find(' ');
      tags.emplace_back(rest.substr(0, space));
      rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    for (const std::string& tag : tags) {
      const std::vector<std::string> one{tag};
      EXPECT_EQ(LanguageOfTags(one), language) << row.catalogue << ": " << tag;
    }
    EXPECT_FALSE(row.windowsLocale.empty()) << row.catalogue;
    // The page's lang attribute: the tag chooses the language it names.
    const std::vector<std::string> pageTag{std::string(LanguageTag(language))};
    EXPECT_EQ(LanguageOfTags(pageTag), language) << row.catalogue << ": " << LanguageTag(language);
  }
  EXPECT_EQ(testsupport::kLanguages.back(), TLanguage::kEnglish);
  EXPECT_EQ(LanguageTag(TLanguage::kSimplifiedChinese), "zh-CN");
  EXPECT_EQ(LanguageTag(TLanguage::kTraditionalChinese), "zh-TW");
  EXPECT_EQ(LanguageTag(TLanguage::kEnglish), "en");
}

// Today's window, word for word: the Simplified Chinese catalogue holds the
// captions the form has always had.
TEST(Catalogues, SimplifiedChineseIsTodaysWindow) {
  for (const testsupport::TFormControl& control : testsupport::kMainFormControls) {
    for (const testsupport::TFormText& text : {control.caption, control.accessibleName}) {
      EXPECT_EQ(text.In(TLanguage::kSimplifiedChinese), text.zhCN) << control.name;
    }
  }
  const TLanguage zhCN = TLanguage::kSimplifiedChinese;
  EXPECT_EQ(Word(TWord::kAboutCaption, zhCN), "说明");
  EXPECT_EQ(Word(TWord::kTargetSelf, zhCN), "相同页面");
  EXPECT_EQ(Word(TWord::kDefaultTitle, zhCN), linkpage::kDefaultTitle) << "the command line's default title";
}

TEST(Catalogues, EveryWordIsThereInEveryLanguage) {
  for (const TLanguage language : testsupport::kLanguages) {
    for (int key = 0; key < kWordCount; ++key) {
      EXPECT_FALSE(Word(static_cast<TWord>(key), language).empty()) << LanguageName(language) << " " << key;
    }
  }
  // Traditional Chinese is its own, not a copy.
  EXPECT_EQ(Word(TWord::kButton4, TLanguage::kTraditionalChinese), "開工");
  EXPECT_EQ(Word(TWord::kButton1, TLanguage::kTraditionalChinese), "說明");
  EXPECT_EQ(Word(TWord::kColorLabel, TLanguage::kTraditionalChinese), "顏色");
}

// Each target is one row: its caption is the catalogues' under the row's
// key, in every language, and the list shows the rows in their order.
TEST(Catalogues, EveryTargetRowNamesItsCaption) {
  for (const linkpage::TTargetRow& row : linkpage::kTargets) {
    EXPECT_TRUE(WordOfKey(row.captionKey).has_value()) << row.captionKey;
  }
  const testsupport::TLanguageInUse english(TLanguage::kEnglish);
  EXPECT_EQ(TargetCaption(linkpage::kTargets[2]), Word(TWord::kTargetBlank));
  EXPECT_EQ(WordOfKey("NoSuchKey"), std::nullopt);
}

TEST(Catalogues, EveryPageKindRowNamesItsCaption) {
  for (const linkpage::TPageKindRow& row : linkpage::kPageKinds) {
    EXPECT_TRUE(WordOfKey(row.captionKey).has_value()) << row.captionKey;
  }
  EXPECT_EQ(PageKindCaption(linkpage::kPageKinds[0]), Word(TWord::kPageKindClassic));
  EXPECT_EQ(PageKindCaption(linkpage::kPageKinds[1]), Word(TWord::kPageKindModern));
  EXPECT_EQ(Word(TWord::kPageKindLabel, TLanguage::kSimplifiedChinese), "网页样式");
  EXPECT_EQ(Word(TWord::kPageKindClassic, TLanguage::kSimplifiedChinese), "经典");
  EXPECT_EQ(Word(TWord::kPageKindModern, TLanguage::kSimplifiedChinese), "新式");
  EXPECT_EQ(Word(TWord::kPageKindLabel, TLanguage::kTraditionalChinese), "網頁樣式");
  EXPECT_EQ(Word(TWord::kPageKindClassic, TLanguage::kTraditionalChinese), "經典");
  EXPECT_EQ(linkpage::kPageKinds[0].value, linkpage::TPageKind::kClassic) << "the first row is the default";
}

TEST(Words, PlaceHoldersAreFilledInTheirOrder) {
  EXPECT_EQ(Filled("%2 and %1, 100%", {"a", "b"}), "b and a, 100%");
  EXPECT_EQ(Filled("%3 stays", {"a"}), "%3 stays");
  EXPECT_EQ(Filled("“%1”：%2。", {"%2", "x"}), "“%2”：x。") << "a value is put in as it is";
}

// One text for both toolkits, each with the line end its text field wants.
TEST(Words, TheInstructionsEndTheirLinesAsAskedInEveryLanguage) {
  for (const TLanguage language : testsupport::kLanguages) {
    const testsupport::TLanguageInUse speaking(language);
    const std::string qt = InstructionsText("\n");
    const std::string windows = InstructionsText("\r\n");
    EXPECT_EQ(std::count(qt.begin(), qt.end(), '\n'), 14) << "15 lines";
    EXPECT_EQ(std::count(windows.begin(), windows.end(), '\r'), 14);
    EXPECT_EQ(windows.find("\n\n"), std::string::npos);
    EXPECT_TRUE(qt.ends_with("Brelvo\n03-05-03")) << qt;
    EXPECT_NE(qt.find("mailto:someone@example.com\n"), std::string::npos);
  }
  const testsupport::TLanguageInUse zhCN(TLanguage::kSimplifiedChinese);
  EXPECT_TRUE(InstructionsText("\n").starts_with("为了降低我手工编写连接而做此小软件。\n此功能很少,"));
}

// The Simplified Chinese instructions are the maker's own, typo ("存问" for
// "存成") and all; the translations say what was meant.
TEST(Words, OnlyTheSimplifiedInstructionsKeepTheMakersTypo) {
  EXPECT_NE(Word(TWord::kInstructions, TLanguage::kSimplifiedChinese).find("每一行一个地址存问一个txt文件作为源"),
            std::string_view::npos);
  EXPECT_NE(Word(TWord::kInstructions, TLanguage::kTraditionalChinese).find("每一行一個位址存成一個txt檔案"),
            std::string_view::npos);
  for (const TLanguage language : {TLanguage::kTraditionalChinese, TLanguage::kEnglish}) {
    const std::string_view text = Word(TWord::kInstructions, language);
    EXPECT_EQ(text.find("存问"), std::string_view::npos) << LanguageName(language);
    EXPECT_EQ(text.find("存問"), std::string_view::npos) << LanguageName(language);
  }
  EXPECT_NE(Word(TWord::kInstructions, TLanguage::kEnglish).find("one address per line, in a txt file"),
            std::string_view::npos);
}

}  // namespace
