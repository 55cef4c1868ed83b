// Windows refuses a folder opened as a file as access denied; a folder named
// as the list or as the page is told as a folder, in the user's language,
// as Linux tells it, and access truly denied is still told as Windows says it.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "languages.h"
#include "messages.h"
#include "page_writer.h"
#include "system_error_win.h"
#include "system_reason.h"
#include "test_files.h"
#include "words.h"

namespace {

using linkpage::TSourceLineReader;
using linkpage::TWriteOutcome;

TEST(SystemReason, AFolderNamedAsTheListOrThePageIsToldAsAFolder) {
  testsupport::TempDir dir;
  const std::string folder = (dir.path() / "links").string();
  std::filesystem::create_directory(folder);
  const std::string list = (dir.path() / "list.txt").string();
  testsupport::WriteBytes(list, "http://a/\r\n");

  TSourceLineReader folderAsList;
  folderAsList.Open(folder);
  const TWriteOutcome listFailed = linkpage::WriteLinkPage(folderAsList, (dir.path() / "page.html").string(), {});
  ASSERT_EQ(listFailed.status, TWriteOutcome::wsSourceFailed);
  TSourceLineReader reader;
  ASSERT_TRUE(reader.Open(list));
  const TWriteOutcome pageFailed = linkpage::WriteLinkPage(reader, folder, {});
  ASSERT_EQ(pageFailed.status, TWriteOutcome::wsOutputFailed);

  for (const TLanguage language : testsupport::kLanguages) {
    const testsupport::TLanguageInUse speaking(language);
    const std::string folderWords(Word(TWord::kIsFolder, language));
    const std::string denied = SystemReason(linkpage::ErrorFromWindows(ERROR_ACCESS_DENIED), language);
    EXPECT_NE(denied, folderWords);
    for (const TWriteOutcome& outcome : {listFailed, pageFailed}) {
      const std::string text = WriteFailureText(outcome);
      EXPECT_NE(text.find(folderWords), std::string::npos) << text;
      EXPECT_EQ(text.find(denied), std::string::npos) << text;
    }
  }
}

}  // namespace
