// The modern page's language for the user's languages: the first tag in
// Chinese or English decides, as it decides the windows' language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "user_languages.h"

namespace {

TEST(PageLanguage, TheFirstChineseOrEnglishTagDecides) {
  const struct {
    std::vector<std::string> tags;
    const char* language;
  } cases[] = {
      {{"zh-CN"}, "zh-CN"},
      {{"zh_CN.UTF-8"}, "zh-CN"},
      {{"zh-SG"}, "zh-CN"},
      {{"zh-Hans-CN", "zh-CN", "zh"}, "zh-CN"},
      {{"zh"}, "zh-CN"},
      {{"zh-TW"}, "zh-TW"},
      {{"zh_TW.UTF-8"}, "zh-TW"},
      {{"zh_HK.UTF-8@stroke"}, "zh-TW"},
      {{"zh-HK"}, "zh-TW"},
      {{"zh-MO"}, "zh-TW"},
      {{"zh-Hant"}, "zh-TW"},
      {{"ZH-hant-TW"}, "zh-TW"},
      {{"zh-Hant-CN"}, "zh-TW"},
      {{"zh-Hans-HK"}, "zh-CN"},
      {{"zh-Latn-TW"}, "zh-TW"},
      {{"en-US"}, "en"},
      {{"en_GB.UTF-8"}, "en"},
      {{"de-DE"}, "en"},
      {{"fr-FR", "zh-TW"}, "zh-TW"},
      {{"en-US", "zh-CN"}, "en"},
      {{"C"}, "en"},
      {{}, "en"},
  };
  for (const auto& c : cases) {
    std::string tags;
    for (const std::string& tag : c.tags) tags += tag + " ";
    EXPECT_EQ(linkpage::PageLanguageOfTags(c.tags), c.language) << tags;
  }
}

}  // namespace
