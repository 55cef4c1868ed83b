// Linux tells its failures in the C library's words, in the locale the
// program runs in: the words a Chinese user of Linux reads everywhere.
#include <gtest/gtest.h>

#include <system_error>

#include "languages.h"
#include "system_reason.h"

namespace {

TEST(SystemReason, TheCLibrarysWordsInTheUsersLanguage) {
  const struct {
    TLanguage language;
    std::errc reason;
    const char* words;
  } cases[] = {
      {TLanguage::kSimplifiedChinese, std::errc::no_such_file_or_directory, "没有那个文件或目录"},
      {TLanguage::kSimplifiedChinese, std::errc::permission_denied, "权限不够"},
      {TLanguage::kSimplifiedChinese, std::errc::device_or_resource_busy, "设备或资源忙"},
      {TLanguage::kTraditionalChinese, std::errc::no_such_file_or_directory, "沒有此一檔案或目錄"},
      {TLanguage::kEnglish, std::errc::no_such_file_or_directory, "No such file or directory"},
      {TLanguage::kEnglish, std::errc::is_a_directory, "Is a directory"},
  };
  for (const auto& c : cases) {
    const testsupport::TLanguageInUse speaking(c.language);
    EXPECT_EQ(SystemReason(std::make_error_code(c.reason), c.language), c.words) << LanguageName(c.language);
  }
}

}  // namespace
