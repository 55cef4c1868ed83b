// What the font and colour labels and the preview tell assistive technology
// of the page font, in every language.
#include <gtest/gtest.h>

#include <string>

#include "accessible_texts.h"
#include "languages.h"
#include "words.h"

namespace {

TEST(AccessibleTexts, TheLabelsTellTheFontAndColourInWords) {
  TWindowFont font;
  EXPECT_EQ(FontLabelValue(font, 96), "MS Sans Serif，8 磅，常规，窗口文字颜色");
  EXPECT_EQ(ColorLabelValue(font), "窗口文字颜色");
  EXPECT_EQ(DescriptionWithValue(FontLabelValue(font, 96), MainControl("FontLabel")),
            "MS Sans Serif，8 磅，常规，窗口文字颜色。选择链接文字的字体、大小、样式和颜色");

  struct TCase {
    linkpage::TColor color;
    const char* words;
  };
  const TCase colours[] = {
      {linkpage::clWindowText, "窗口文字颜色"}, {0x000080, "褐红色"}, {0xFFFFFF, "白色"}, {0x00563412, "#123456"}};
  for (const TCase& c : colours) {
    font.color = c.color;
    EXPECT_EQ(ColorLabelValue(font), c.words);
    EXPECT_TRUE(FontLabelValue(font, 96).ends_with(std::string("，") + c.words)) << FontLabelValue(font, 96);
  }
  font.name = "Arial";
  font.height = -14;
  font.style = {linkpage::fsBold, linkpage::fsUnderline};
  font.color = 0x0000FF;
  EXPECT_EQ(FontLabelValue(font, 96), "Arial，10.5 磅，粗体，下划线，红色");
}

TEST(AccessibleTexts, EachLanguageSaysItInItsOwnWords) {
  const TWindowFont font;
  testsupport::InEveryLanguage([&](TLanguage) {
    const std::string value = FontLabelValue(font, 96);
    const std::string separator(Word(TWord::kDescriptionSeparator));
    EXPECT_EQ(value, "MS Sans Serif" + separator + Filled(Word(TWord::kFontPoints), {"8"}) + separator +
                         std::string(Word(TWord::kStyleRegular)) + separator +
                         std::string(Word(TWord::kWindowTextColor)));
    EXPECT_EQ(DescriptionWithValue(ColorLabelValue(font), MainControl("ColorLabel")),
              Filled(Word(TWord::kValueAndDescription),
                     {Word(TWord::kWindowTextColor), Word(TWord::kColorLabelDescription)}));
  });
  const testsupport::TLanguageInUse english(TLanguage::kEnglish);
  EXPECT_EQ(DescriptionWithValue(ColorLabelValue(font), MainControl("ColorLabel")),
            "window text colour. Choose the colour of the link text");
}

}  // namespace
