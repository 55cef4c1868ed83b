// The opener's seam, and the command line's use of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_process.h"
#include "shell_open.h"

namespace {

// SetShellOpener hands back the opener it replaces, and an empty function stands for the desktop's
// own. That is why the first call must return something that tests false.
TEST(ShellOpen, TheOpenerCanBeReplacedAndAnEmptyTargetIsIgnored) {
  std::vector<std::string> targets;
  std::vector<shell::TWindowHandle> owners;
  const shell::TShellOpener desktop =
      shell::SetShellOpener([&](shell::TWindowHandle owner, const std::string& target) {
        owners.push_back(owner);
        targets.push_back(target);
        return std::error_code(shell::TOpenError::kNoAssociation);
      });
  EXPECT_FALSE(desktop) << "the desktop's opener is the one in place at first";
  EXPECT_EQ(shell::ShellOpen(7, "a.html"), shell::TOpenError::kNoAssociation) << "the opener's answer";
  // The recording opener answers kNoAssociation to whatever it is given, so success here shows
  // that it was not asked.
  EXPECT_EQ(shell::ShellOpen(7, ""), std::error_code()) << "nothing to open";
  EXPECT_EQ(targets, std::vector<std::string>{"a.html"});
  EXPECT_EQ(owners, std::vector<shell::TWindowHandle>{7});
  // The recording lambda refers to this test's local vectors, so it has to be taken out before
  // they go.
  EXPECT_TRUE(shell::SetShellOpener({})) << "the recording opener was in place";
  EXPECT_FALSE(shell::SetShellOpener({})) << "the desktop's opener is back";
}

TEST(CommandLineOpen, NeedsThePageInAFile) {
  const testsupport::ProcessResult result =
      testsupport::RunProcess({LINKPAGE_PROGRAM, "--open", "-"}, "a\n");
  EXPECT_EQ(result.exitCode, 2);
  // Without --output there is no file to open; the empty output shows that the refusal comes
  // before any page text is written.
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            testsupport::WrittenForAPerson("linkpage: --open needs the page in a file: give --output FILE\n"));
}

}  // namespace
