// What the program tells the user: the caption of its message boxes, an
// exception's message, and a page that could not be written.
#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "languages.h"
#include "messages.h"
#include "native_file.h"
#include "system_reason.h"

namespace {

TEST(Messages, TitleIsTheProgramFileNameUpToItsFirstDot) {
  struct TCase {
    const char* file;
    const char* title;
  };
  const TCase cases[] = {
      {"quorrin", "quorrin"}, {"Quorrin.exe", "Quorrin"}, {"QUORRIN.EXE", "Quorrin"},
      {"a.b.c", "a"},         {".hidden", ""},            {"", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(ApplicationTitle(c.file), c.title) << c.file;
}

TEST(Messages, ExceptionTextGetsAFullStopAfterCharactersSortingAfterIt) {
  struct TCase {
    const char* message;
    const char* shown;
  };
  const TCase cases[] = {
      {"", ""},         {"Disk gone", "Disk gone."}, {"Done.", "Done."}, {"Why?", "Why?."},
      {"Stop!", "Stop!"}, {"(a)", "(a)"},            {"a/", "a/."},      {"磁盘", "磁盘."},
      {"a-", "a-"},
  };
  for (const TCase& c : cases) EXPECT_EQ(ExceptionText(c.message), c.shown) << c.message;
}

// The sentence is the catalogue's, the system's failures in the system's
// words (system_reason_*_test.cpp), the program's own in the catalogue's.
TEST(Messages, AWriteFailureNamesTheFileAndTheReason) {
  using linkpage::TWriteOutcome;
  struct TCase {
    TWriteOutcome::TStatus status;
    std::error_code reason;
    std::string text;
  };
  const std::error_code missing = std::make_error_code(std::errc::no_such_file_or_directory);
  const std::error_code rare = std::make_error_code(std::errc::connection_refused);
  const TCase cases[] = {
      {TWriteOutcome::wsOutputFailed, missing,
       "无法写入网页文件“/w/链接.html”：" + SystemReason(missing, TLanguage::kSimplifiedChinese) + "。"},
      {TWriteOutcome::wsOutputFailed, linkpage::TFileError::kOutputIsSource,
       "无法写入网页文件“/w/链接.html”：输出文件就是源文件。"},
      {TWriteOutcome::wsSourceFailed, linkpage::TFileError::kNotRegularFile,
       "无法读取源文件“/w/链接.html”：不是普通文件。"},
      // Reasons the system has no words for keep the portable ones.
      {TWriteOutcome::wsOutputFailed, rare, "无法写入网页文件“/w/链接.html”：" + rare.message() + "。"},
  };
  for (const TCase& c : cases) {
    TWriteOutcome outcome;
    outcome.status = c.status;
    outcome.file = "/w/链接.html";
    outcome.reason = c.reason;
    EXPECT_EQ(WriteFailureText(outcome), c.text);
  }
}

// The same failure in every language, the sentence from each catalogue.
TEST(Messages, EachLanguageSaysItInItsOwnWords) {
  linkpage::TWriteOutcome outcome;
  outcome.status = linkpage::TWriteOutcome::wsOutputFailed;
  outcome.file = "/w/a.html";
  outcome.reason = linkpage::TFileError::kOutputIsSource;
  const struct {
    TLanguage language;
    const char* text;
  } cases[] = {
      {TLanguage::kSimplifiedChinese, "无法写入网页文件“/w/a.html”：输出文件就是源文件。"},
      {TLanguage::kTraditionalChinese, "無法寫入網頁檔案「/w/a.html」：輸出檔案就是來源檔案。"},
      {TLanguage::kEnglish, "Cannot write the page file “/w/a.html”: the output file is the source file."},
  };
  for (const auto& c : cases) {
    const testsupport::TLanguageInUse speaking(c.language);
    EXPECT_EQ(WriteFailureText(outcome), c.text);
  }
}

}  // namespace
