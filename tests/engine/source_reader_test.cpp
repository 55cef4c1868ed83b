#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform_files.h"
#include "source_reader.h"
#include "test_files.h"

namespace {

using namespace linkpage;
using testsupport::TempDir;

// What one pass of the writer's loop takes from a file: one text per read
// until the end-of-file flag is set.
std::vector<std::string> ReadAll(const std::string& path) {
  TSourceLineReader reader;
  EXPECT_TRUE(reader.Open(path)) << reader.Error().message();
  std::vector<std::string> lines;
  while (!reader.Eof()) {
    reader.ReadLine();
    EXPECT_FALSE(reader.Error()) << reader.Error().message();
    lines.emplace_back(reader.Line());
  }
  return lines;
}

struct ReaderCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

std::vector<ReaderCase> ReaderCases() {
  const std::string x99(99, 'x');
  const std::string y100(100, 'y');
  const std::string z5000(5000, 'z');
  // The reader takes 256 KiB at a time: these lines cross one or more refills.
  const std::string acrossRefill(256 * 1024 - 1, 'w');
  const std::string huge(3 * 256 * 1024 + 17, 'h');
  using namespace std::string_literals;
  return {
      {"EmptyFile", "", {""}},
      {"FinalLineEnd", "a\nb\n", {"a", "b", ""}},
      {"NoFinalLineEnd", "a\nb", {"a", "b"}},
      {"CrLf", "a\r\nb\r\n", {"a", "b", ""}},
      {"LoneCrStaysInTheLine", "a\rb\n", {"a\rb", ""}},
      {"CrAtTheEndOfTheFile", "a\r", {"a\r"}},
      {"OnlyTheCrBeforeLfGoes", "a\r\r\n", {"a\r", ""}},
      {"BlankLineInTheMiddle", "a\n\nb", {"a", "", "b"}},
      {"OnlyLineEnds", "\n\r\n\n", {"", "", "", ""}},
      {"EndOfTextByteEndsTheText", "a\nb\x1A" "c\nd\n", {"a", "b"}},
      {"EndOfTextByteAtALineStart", "a\n\x1A" "b\n", {"a", ""}},
      {"EndOfTextByteFirst", "\x1A" "abc", {""}},
      {"Exactly99Bytes", x99 + "\n" + x99, {x99, x99}},
      {"Line100BytesKeptWhole", y100 + "\nnext\n", {y100, "next", ""}},
      {"Line5000BytesKeptWhole", z5000 + "\r\nnext", {z5000, "next"}},
      {"ZeroByteEndsTheEntrysText", "ab\0cd\nef\n"s, {"ab", "ef", ""}},
      {"ZeroByteFirst", "\0abc\nd"s, {"", "d"}},
      {"CrLfSplitAcrossRefills", acrossRefill + "\r\nnext", {acrossRefill, "next"}},
      {"LineLongerThanManyRefills", huge + "\n" + huge, {huge, huge}},
      {"EndOfTextByteAfterTheFirstRefill", acrossRefill + "\nab\x1A" "cd", {acrossRefill, "ab"}},
  };
}

TEST(TSourceLineReader, ReadsLinesInTextMode) {
  TempDir dir;
  for (const ReaderCase& c : ReaderCases()) {
    const auto path = dir / c.name;
    testsupport::WriteBytes(path, c.bytes);
    const std::vector<std::string> lines = ReadAll(path.string());
    ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_TRUE(lines[i] == c.lines[i]) << c.name << ": line " << i << " differs ("
                                          << lines[i].size() << " bytes, expected "
                                          << c.lines[i].size() << ")";
    }
  }
}

TEST(TSourceLineReader, RefusesWhatIsNotARegularFile) {
  TempDir dir;
  const struct {
    const char* name;
    std::string path;
    std::error_code error;
  } cases[] = {
      {"Missing", (dir / "missing.txt").string(), std::make_error_code(std::errc::no_such_file_or_directory)},
      {"Folder", dir.path().string(), std::make_error_code(std::errc::is_a_directory)},
      {"Device", testsupport::kDevice, TFileError::kNotRegularFile},
  };
  for (const auto& c : cases) {
    TSourceLineReader reader;
    EXPECT_FALSE(reader.Open(c.path)) << c.name;
    EXPECT_EQ(reader.Error(), c.error) << c.name << ": " << reader.Error().message();
    EXPECT_TRUE(reader.Eof()) << c.name;
  }
}

}  // namespace
