// Runs the built linkpage program as a user's script would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "everyday_lists.h"
#include "golden_pages.h"
#include "platform_files.h"
#include "run_process.h"
#include "test_files.h"
#include "unwritable_page.h"

namespace {

using testsupport::DataPath;
using testsupport::FirstDifference;
using testsupport::PathFromUtf8;
using testsupport::ProcessResult;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;
using testsupport::WrittenForAPerson;

TEST(LinkpageProgram, GoldenPagesToAFileAndToStandardOutput) {
  testsupport::SetEnvironment("SOURCE_DATE_EPOCH", std::to_string(testsupport::kGoldenBookmarkDate));
  for (const auto& golden : testsupport::GoldenPages()) {
    const std::string expected = ReadBytes(DataPath(golden.page));
    TempDir dir;
    std::vector<std::string> toFile = golden.options;
    toFile.insert(toFile.end(), {DataPath(golden.source).string(), "-o", (dir / "page.html").string()});
    const ProcessResult written = Linkpage(toFile);
    ASSERT_EQ(written.exitCode, 0) << golden.name << ": " << written.err;
    EXPECT_EQ(written.out + written.err, WrittenForAPerson(golden.err)) << golden.name;
    EXPECT_EQ(FirstDifference(expected, ReadBytes(dir / "page.html")), "") << golden.name;

    std::vector<std::string> toStdout = golden.options;
    toStdout.push_back(DataPath(golden.source).string());
    const ProcessResult printed = Linkpage(toStdout);
    ASSERT_EQ(printed.exitCode, 0) << golden.name << ": " << printed.err;
    EXPECT_EQ(FirstDifference(expected, printed.out), "") << golden.name << " on standard output";
    EXPECT_EQ(printed.err, WrittenForAPerson(golden.err)) << golden.name << " on standard output";
  }
}

// The same bytes on every system: the pages under tests/data are the Linux
// program's.
TEST(LinkpageProgram, EveryWayOfSavingAListGivesTheSamePage) {
  // One folder serves all rounds: list.txt is rewritten for each list, and from the second round
  // on page.html already exists, so the program must also replace an older page completely.
  TempDir dir;
  for (const auto& list : testsupport::SavedEverydayLists()) {
    WriteBytes(dir / "list.txt", list.bytes);
    for (const auto& page : testsupport::EverydayPages()) {
      const ProcessResult written =
          Linkpage({"--charset", page.charsetOption, (dir / "list.txt").string(), "-o", (dir / "page.html").string()});
      ASSERT_EQ(written.exitCode, 0) << list.name << ": " << written.err;
      EXPECT_EQ(FirstDifference(testsupport::ExpectedEverydayPage(page, list), ReadBytes(dir / "page.html")), "")
          << list.name << " as " << page.page;
    }
  }
}

TEST(LinkpageProgram, AUtf16ListOnStandardInput) {
  const auto lists = testsupport::SavedEverydayLists();
  for (const char* name : {"Utf16LeMarkCrLf", "Utf16BeCrLf"}) {
    const auto list = std::find_if(lists.begin(), lists.end(), [name](const auto& l) { return l.name == name; });
    ASSERT_NE(list, lists.end()) << name;
    const ProcessResult printed = Linkpage({"-"}, list->bytes);
    ASSERT_EQ(printed.exitCode, 0) << name << ": " << printed.err;
    EXPECT_EQ(FirstDifference(testsupport::ExpectedEverydayPage(testsupport::EverydayPages()[0], *list), printed.out),
              "")
        << name;
  }
}

TEST(LinkpageProgram, DashReadsStandardInputAndWritesStandardOutput) {
  const ProcessResult result = Linkpage({"-", "-o", "-"}, "a\r\nb\r\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(FirstDifference(ReadBytes(DataPath("default-ab.html")), result.out), "");
}

// The arguments and the list go in as UTF-8 and the page comes out in the default GB2312: 中 enters
// as E4 B8 AD and leaves as D6 D0. The three searches cover the three ways in, which are the
// title, the font face and a line of the list.
TEST(LinkpageProgram, TypedTextIsWrittenInThePagesEncoding) {
  const ProcessResult result = Linkpage({"--title", "中文标题", "--face", "宋体", "-"}, "http://example.com/网页\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("<title>\xD6\xD0\xCE\xC4\xB1\xEA\xCC\xE2</title>"), std::string::npos);
  EXPECT_NE(result.out.find("face=\"\xCB\xCE\xCC\xE5\""), std::string::npos);
  EXPECT_NE(result.out.find("href=\"http://example.com/\xCD\xF8\xD2\xB3\""), std::string::npos);
}

TEST(LinkpageProgram, EscapeAndCharsetForTodaysWeb) {
  // Two encodings meet here: the title is typed in UTF-8 while the list line holds GB2312 bytes,
  // and both must end up as UTF-8 in one page. The line's & and < > must be escaped in the href as
  // well as in the visible text.
  const ProcessResult result = Linkpage({"--escape", "--charset", "utf-8", "--title", "标题 & <b>", "-"},
                                        "http://example.com/?a=1&b=<\xD6\xD0\xCE\xC4>\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("charset=utf-8"), std::string::npos);
  EXPECT_NE(result.out.find("<title>标题 &amp; &lt;b&gt;</title>"), std::string::npos);
  EXPECT_NE(result.out.find("<a href=\"http://example.com/?a=1&amp;b=&lt;中文&gt;\"><font color=\"#080000\"> "
                            "http://example.com/?a=1&amp;b=&lt;中文&gt;</font>"),
            std::string::npos)
      << result.out;
}

TEST(LinkpageProgram, FileFailuresExitWithOneAndOneLineNamingTheFile) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\n");
  const std::string list = (dir / "list.txt").string();
  // A hard link is a second name for the same file, so comparing path strings would not reveal
  // that output and source are one; the program has to recognise the file itself.
  std::filesystem::create_hard_link(list, dir / "link.html");
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {"MissingOutputFolder", {list, "-o", "/no/such/dir/x.html"},
       "linkpage: /no/such/dir/x.html: No such file or directory\n"},
      {"MissingSource", {(dir / "none.txt").string()},
       "linkpage: " + (dir / "none.txt").string() + ": No such file or directory\n"},
      {"SourceIsAFolder", {dir.path().string()}, "linkpage: " + dir.path().string() + ": Is a directory\n"},
      {"OutputIsTheSource", {list, "-o", (dir / "link.html").string()},
       "linkpage: " + (dir / "link.html").string() + ": Output file is the source file\n"},
  };
  for (const auto& c : cases) {
    const ProcessResult result = Linkpage(c.args);
    EXPECT_EQ(result.exitCode, 1) << c.name;
    EXPECT_EQ(result.err, WrittenForAPerson(c.message)) << c.name;
  }
  // Had the refused run opened its output for writing first, the list would now be empty or hold a
  // page.
  EXPECT_EQ(ReadBytes(dir / "list.txt"), "a\n");
}

TEST(LinkpageProgram, APageThatCannotBeWrittenOverStaysAsItWas) {
  const std::string older = "<html>the older page</html>\r\n";
  testsupport::TUnwritablePage unwritable(older);
  // Not every system or account can set up a page that refuses writing; the reason is then shown
  // with the skip.
  if (!unwritable.Unavailable().empty()) GTEST_SKIP() << unwritable.Unavailable();
  TempDir dir;
  std::string list;
  // Each line has 20 fixed bytes and 1 to 5 digits, 988,890 bytes in all. The page is longer
  // still, so a failure partway through the writing would show as a damaged older page.
  for (int i = 0; i < 40000; ++i) list += "http://example.com/" + std::to_string(i) + "\n";
  WriteBytes(dir / "list.txt", list);
  const std::string page = testsupport::Utf8(unwritable.Page());
  const ProcessResult result = Linkpage({(dir / "list.txt").string(), "-o", page});
  EXPECT_EQ(result.exitCode, 1) << unwritable.What();
  EXPECT_EQ(result.err, WrittenForAPerson("linkpage: " + page + ": " + unwritable.Reason().message() + "\n"))
      << unwritable.What();
  // Both halves matter: the older page must be intact byte for byte, and no partly written file
  // may stay behind beside it.
  EXPECT_EQ(unwritable.PageAfterwards(), older) << unwritable.What();
  EXPECT_EQ(unwritable.Leftovers(), std::vector<std::string>{}) << unwritable.What();
}

TEST(LinkpageProgram, UnusualFileNamesArePassedThroughUntouched) {
  TempDir dir;
  // Relative names, so that "-leading-dash.txt" reaches the program as it is.
  const testsupport::TCurrentFolder inDir(dir.path());
  // A shell would split, expand or cut several of these names, so they arrive intact only if each
  // argument is handed over as it is.
  for (const std::string name : {"with spaces", "-leading-dash", "single'quote", "中文名称", "$HOME;`x`"}) {
    const std::string list = name + ".txt";
    // The names are UTF-8 literals, and a path built straight from a narrow string would be read
    // in the code page on Windows, hence PathFromUtf8.
    WriteBytes(PathFromUtf8(list), "a\nb\n");
    // "--" ends the options, so a name that starts with "-" is still a name.
    const ProcessResult result = Linkpage({"-o", list + ".html", "--", list});
    EXPECT_EQ(result.exitCode, 0) << name << ": " << result.err;
    // The output name starts with a dash in one round too, and there it must be taken as the value
    // of -o and not as another option.
    EXPECT_EQ(ReadBytes(PathFromUtf8(list + ".html")), ReadBytes(DataPath("default-ab.html"))) << name;
  }
}

// Sizes as the font dialog takes them, written as the window writes them:
// whole pixels at 96 pixels per inch, then whole points.
TEST(LinkpageProgram, DecimalAndNamedSizesWriteTheWindowsSize) {
  // 七号 is 5.5 points, which is 7.33 pixels, so 7 whole ones; these are 5.25 points, written 5,
  // where rounding the points directly would give 6. 10.5 points is exactly 14 pixels, goes back
  // to 10.5 and is written 11, so halves round up.
  const struct {
    const char* size;
    const char* written;
  } cases[] = {
      {"10.5", "11"}, {"五号", "11"}, {"小五", "9"}, {"六号", "8"}, {"七号", "5"},
      {"9.5", "10"},  {"初号", "42"}, {"1638", "1638"},
  };
  for (const auto& c : cases) {
    const ProcessResult named = Linkpage({"--size", c.size, DataPath("ab.txt").string()});
    const ProcessResult whole = Linkpage({"--size", c.written, DataPath("ab.txt").string()});
    // Two failed runs would both print an empty page and compare equal, so the exit status has to
    // be checked as well.
    EXPECT_EQ(named.exitCode, 0) << c.size << ": " << named.err;
    EXPECT_EQ(FirstDifference(whole.out, named.out), "") << "--size " << c.size;
  }
  // Whole numbers are written as given, as before, even beyond the dialog's sizes.
  const ProcessResult large = Linkpage({"--size", "5000", DataPath("ab.txt").string()});
  EXPECT_EQ(large.exitCode, 0) << large.err;
}

TEST(LinkpageProgram, UsageErrorsExitWithTwo) {
  const std::vector<std::string> cases[] = {
      {},
      {"--no-such-option", "list.txt"},
      {"--color", "12345", "list.txt"},
      {"--color", "GG0000", "list.txt"},
      {"--target", "new", "list.txt"},
      {"--size", "big", "list.txt"},
      {"--size", "10.5pt", "list.txt"},
      {"--size", "五", "list.txt"},
      {"--size", "0.5", "list.txt"},
      {"--charset", "latin1", "list.txt"},
      {"one.txt", "two.txt"},
      {"--page", "fancy", "list.txt"},
      {"--page", "modern", "--charset", "gb2312", "list.txt"},
      {"--charset", "gb2312", "--page", "modern", "list.txt"},
      {"--page", "modern", "--no-escape", "list.txt"},
      {"--page", "bookmarks", "--charset", "gb2312", "list.txt"},
      {"--page", "bookmarks", "--no-escape", "list.txt"},
      {"--lang", "zh CN", "list.txt"},
      {"--lang", "", "list.txt"},
      {"--lang", "zh-", "list.txt"},
  };
  for (const auto& args : cases) {
    const ProcessResult result = Linkpage(args);
    EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(args);
    EXPECT_NE(result.err, "") << ::testing::PrintToString(args);
    EXPECT_EQ(result.out, "") << ::testing::PrintToString(args);
  }
}

TEST(LinkpageProgram, AnUnknownOptionIsNamedWithOrWithoutASource) {
  const std::vector<std::string> cases[] = {
      {"--bogus"},
      {"--bogus", "list.txt"},
      {"list.txt", "--bogus"},
      {"--bogus", "-o", "page.html"},
  };
  for (const auto& args : cases) {
    const ProcessResult result = Linkpage(args);
    EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(args);
    EXPECT_NE(result.err.find("--bogus"), std::string::npos) << ::testing::PrintToString(args) << ": " << result.err;
    EXPECT_EQ(result.err.find("SOURCE is required"), std::string::npos) << ::testing::PrintToString(args);
  }
  // Without an unknown option, a missing SOURCE is still what is told.
  const ProcessResult missing = Linkpage({"-o", "page.html"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find("SOURCE"), std::string::npos) << missing.err;
}

// The modern page keeps a chosen colour on its light scheme as chosen, so
// the program says where that is hard to read; the page is written all the
// same.
TEST(LinkpageProgram, AModernPageWarnsOfAColourHardToReadOnWhite) {
  const struct {
    const char* page;
    const char* color;
    bool warned;
  } cases[] = {
      {"modern", "FFFF00", true},  {"modern", "777777", true}, {"modern", "767676", false},
      {"modern", "000080", false}, {"classic", "FFFF00", false},
  };
  for (const auto& c : cases) {
    const ProcessResult result = Linkpage({"--page", c.page, "--color", c.color, "-"}, "a\n");
    EXPECT_EQ(result.exitCode, 0) << c.page << " " << c.color << ": " << result.err;
    EXPECT_NE(result.out, "") << c.page << " " << c.color;
    if (c.warned) {
      EXPECT_NE(result.err.find(std::string("linkpage: warning: colour ") + c.color + " reads at "),
                std::string::npos)
          << c.color << ": " << result.err;
      EXPECT_NE(result.err.find("below the 4.5:1"), std::string::npos) << result.err;
    } else {
      EXPECT_EQ(result.err, "") << c.page << " " << c.color;
    }
  }
}

TEST(LinkpageProgram, ClassicIsThePageOfOldAndTheDefault) {
  const std::string expected = ReadBytes(DataPath("default-ab.html"));
  for (const std::vector<std::string>& args : {std::vector<std::string>{"-"}, {"--page", "classic", "-"},
                                               {"--page", "classic", "--lang", "en", "-"}}) {
    const ProcessResult result = Linkpage(args, "a\nb\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(FirstDifference(expected, result.out), "") << ::testing::PrintToString(args);
  }
}

TEST(LinkpageProgram, HelpAndVersionGoToStandardOutput) {
  const ProcessResult help = Linkpage({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--target"), std::string::npos);
  EXPECT_EQ(help.err, "");
  const ProcessResult version = Linkpage({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // The literals are joined at compile time, so QUORRIN_VERSION has to be defined as a quoted
  // string.
  EXPECT_EQ(version.out, WrittenForAPerson("linkpage " QUORRIN_VERSION "\n"));
}

// Read in an 80-column terminal or console, no line wraps by itself; long
// descriptions are wrapped at spaces instead.
TEST(LinkpageProgram, EveryHelpLineFitsEightyColumns) {
  const ProcessResult help = Linkpage({"--help"});
  ASSERT_EQ(help.exitCode, 0) << help.err;
  const std::string lineEnd = WrittenForAPerson("\n");
  std::size_t lines = 0;
  // Each round starts just past the line end found by the one before. For "ab\ncd\n" the starts
  // are 0 and 3, then 6 equals the size and the loop stops with two lines counted.
  for (std::size_t start = 0, end = 0; start < help.out.size(); start = end + lineEnd.size(), ++lines) {
    end = help.out.find(lineEnd, start);
    ASSERT_NE(end, std::string::npos) << "the help does not end with a line end:\n" << help.out;
    const std::string line = help.out.substr(start, end - start);
    EXPECT_EQ(line.find('\n'), std::string::npos) << "a line end other than the system's: " << line;
    // At most 79 columns are allowed, since a line that fills the 80th can already make a console
    // wrap. Columns are counted instead of bytes because a Chinese character takes two columns but
    // three bytes in UTF-8.
    EXPECT_LT(ColumnsOf(line), 80U) << line;
  }
  // Empty help would pass the loop without a single check, so a minimum number of lines is
  // required.
  EXPECT_GT(lines, 20U);
}

// Text wrapped over several lines, as one line: every run of spaces and line
// ends becomes one space.
std::string Unwrapped(const std::string& text) {
  std::string line;
  for (const char c : text) {
    const bool space = c == ' ' || c == '\r' || c == '\n';
    // A blank is dropped at the start or after another blank, so "a  b\r\n   c\n" becomes "a b c "
    // with one space left at the end.
    if (space && (line.empty() || line.back() == ' ')) continue;
    line += space ? ' ' : c;
  }
  return line;
}

// Each default --help states is one the page gets with no options: given
// back as options, they write the very page of no options.
TEST(LinkpageProgram, HelpStatesTheDefaultsOfAPageWithNoOptions) {
  const ProcessResult result = Linkpage({"--help"});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string help = Unwrapped(result.out);
  const struct {
    const char* option;
    const char* value;
    const char* stated;
  } defaults[] = {
      {"--title", "网页标题", "(default \"网页标题\")"},
      {"--target", "default", "(default: default)"},
      {"--face", "MS Sans Serif", "(default \"MS Sans Serif\")"},
      {"--size", "8", "(default 8)"},
      {"--color", "080000", "(default: the window-text system colour, 080000)"},
      {"--charset", "gb2312", "default gb2312)"},
      {"--page", "classic", "(default: classic)"},
  };
  std::vector<std::string> given;
  for (const auto& d : defaults) {
    // An option's entry runs to the next option.
    const std::size_t start = help.find(std::string(" ") + d.option + " ");
    ASSERT_NE(start, std::string::npos) << d.option << " in\n" << result.out;
    const std::string entry = help.substr(start, help.find(" -", start + 1) - start);
    EXPECT_NE(entry.find(WrittenForAPerson(d.stated)), std::string::npos) << entry;
    given.insert(given.end(), {d.option, d.value});
  }
  given.push_back(DataPath("ab.txt").string());
  const ProcessResult page = Linkpage(given);
  ASSERT_EQ(page.exitCode, 0) << page.err;
  EXPECT_EQ(FirstDifference(ReadBytes(DataPath("default-ab.html")), page.out), "");
}

}  // namespace
