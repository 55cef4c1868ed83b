// What the program tells the user: the caption of its message boxes, an
// exception's message, and a page that could not be written.
#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "messages.h"
#include "native_file.h"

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

TEST(Messages, AWriteFailureNamesTheFileAndTheReason) {
  using linkpage::TWriteOutcome;
  struct TCase {
    TWriteOutcome::TStatus status;
    std::error_code reason;
    std::string text;
  };
  const std::error_code rare = std::make_error_code(std::errc::connection_refused);
  const TCase cases[] = {
      {TWriteOutcome::wsOutputFailed, std::make_error_code(std::errc::no_such_file_or_directory),
       "无法写入网页文件“/w/链接.html”：没有那个文件或目录。"},
      {TWriteOutcome::wsOutputFailed, std::make_error_code(std::errc::permission_denied),
       "无法写入网页文件“/w/链接.html”：权限不够。"},
      {TWriteOutcome::wsOutputFailed, linkpage::TFileError::kOutputIsSource,
       "无法写入网页文件“/w/链接.html”：输出文件就是源文件。"},
      {TWriteOutcome::wsSourceFailed, linkpage::TFileError::kNotRegularFile,
       "无法读取源文件“/w/链接.html”：不是普通文件。"},
      // Rare reasons keep the system's own words.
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

}  // namespace
