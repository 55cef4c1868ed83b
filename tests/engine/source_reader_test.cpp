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
  // Eof turns true only once a read has met the end, so an empty file still gives one line, "",
  // and "a\nb\n" gives three: "a", "b" and the empty text behind the last LF. After a refused Open
  // it is already true, and the result stays empty.
  while (!reader.Eof()) {
    reader.ReadLine();
    EXPECT_FALSE(reader.Error()) << reader.Error().message();
    lines.emplace_back(reader.Line());
  }
  return lines;
}

struct ReaderCase {
  // Also the name of the case's file, so it must be valid as one.
  const char* name;
  std::string bytes;
  // One entry per read: bytes that finish with a line end need a closing "" here.
  std::vector<std::string> lines;
};

// A list as UTF-16 with its mark, in either byte order.
std::string Utf16(std::u16string_view text, bool bigEndian = false) {
  // Mark and units must follow the same flag: u"a" becomes FF FE 61 00, or FE FF 00 61 when
  // big-endian.
  return (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + testsupport::Utf16Bytes(text, bigEndian);
}

// The same without a mark, as cmd /u writes it.
std::string Utf16Unmarked(std::u16string_view text, bool bigEndian = false) {
  return testsupport::Utf16Bytes(text, bigEndian);
}

std::vector<ReaderCase> ReaderCases() {
  const std::string x99(99, 'x');
  const std::string y100(100, 'y');
  const std::string z5000(5000, 'z');
  // The reader takes 256 KiB at a time: these lines cross one or more refills.
  const std::string acrossRefill(256 * 1024 - 1, 'w');
  const std::string huge(3 * 256 * 1024 + 17, 'h');
  // A list with lone CRs, as old Mac editors save it, over several refills.
  std::string macList;
  std::vector<std::string> macLines;
  for (int i = 0; macList.size() < std::size_t{600} * 1024; ++i) {
    macLines.push_back("http://example.com/" + std::to_string(i));
    macList += macLines.back() + "\r";
  }
  macLines.emplace_back();
  // UTF-16: the first block holds the mark and 131071 units, so that unit
  // 131070 is the last of the first block.
  const std::u16string w16(131070, u'w');
  const std::string w8(131070, 'w');
  const std::string replacement = "\xEF\xBF\xBD";
  using namespace std::string_literals;
  return {
      {"EmptyFile", "", {""}},
      {"FinalLineEnd", "a\nb\n", {"a", "b", ""}},
      {"NoFinalLineEnd", "a\nb", {"a", "b"}},
      {"CrLf", "a\r\nb\r\n", {"a", "b", ""}},
      {"LoneCrEndsALine", "a\rb\n", {"a", "b", ""}},
      {"CrAtTheEndOfTheFile", "a\r", {"a", ""}},
      {"CrsRightBeforeLfBelongToTheLineEnd", "a\r\r\nb", {"a", "b"}},
      {"TwoLoneCrsMakeABlankLine", "a\r\rb", {"a", "", "b"}},
      {"CrsAtTheEnd", "a\r\r", {"a", "", ""}},
      {"MixedLineEnds", "a\nb\r\nc\rd", {"a", "b", "c", "d"}},
      {"BlankLineInTheMiddle", "a\n\nb", {"a", "", "b"}},
      {"OnlyLineEnds", "\n\r\n\n", {"", "", "", ""}},
      {"EndOfTextByteEndsTheText", "a\nb\x1A" "c\nd\n", {"a", "b"}},
      {"EndOfTextByteAtALineStart", "a\n\x1A" "b\n", {"a", ""}},
      {"EndOfTextByteFirst", "\x1A" "abc", {""}},
      {"CrBeforeTheEndOfTextByte", "a\r\x1A" "b", {"a", ""}},
      {"Exactly99Bytes", x99 + "\n" + x99, {x99, x99}},
      {"Line100BytesKeptWhole", y100 + "\nnext\n", {y100, "next", ""}},
      {"Line5000BytesKeptWhole", z5000 + "\r\nnext", {z5000, "next"}},
      {"ZeroBytesAreLeftOut", "ab\0cd\0\nef\n"s, {"abcd", "ef", ""}},
      {"ZeroByteFirst", "\0abc\nd"s, {"abc", "d"}},
      {"OnlyZeroBytes", "\0\0\0\0\n\0"s, {"", ""}},
      {"ZeroBytesAcrossRefills", acrossRefill + "\0\0x\0\nnext"s, {acrossRefill + "x", "next"}},
      {"MarkAtALaterLine", "a\n\xEF\xBB\xBF" "b\r\n\xEF\xBB\xBF\xEF\xBB\xBF" "c"s, {"a", "b", "\xEF\xBB\xBF" "c"}},
      {"MarkInsideALineStays", "a\xEF\xBB\xBF" "b"s, {"a\xEF\xBB\xBF" "b"}},
      {"ListsJoinedWithTheirMarks", "\xEF\xBB\xBFhttp://a/\r\n\xEF\xBB\xBFhttp://b/\r\n"s,
       {"http://a/", "http://b/", ""}},
      {"CrLfSplitAcrossRefills", acrossRefill + "\r\nnext", {acrossRefill, "next"}},
      {"CrRunThenLfAcrossRefills", acrossRefill + "\r\r\r\nnext", {acrossRefill, "next"}},
      {"CrRunThenTextAcrossRefills", acrossRefill + "\r\r\rnext", {acrossRefill, "", "", "next"}},
      {"CrRunAtTheEndAfterARefill", acrossRefill + "\r\r", {acrossRefill, "", ""}},
      {"LoneCrListOverSeveralRefills", macList, macLines},
      {"LineLongerThanManyRefills", huge + "\n" + huge, {huge, huge}},
      {"EndOfTextByteAfterTheFirstRefill", acrossRefill + "\nab\x1A" "cd", {acrossRefill, "ab"}},
      // Byte-order marks.
      {"Utf8MarkIsDropped", "\xEF\xBB\xBFhttp://例子.example/\r\nb", {"http://例子.example/", "b"}},
      {"Utf8MarkAlone", "\xEF\xBB\xBF", {""}},
      {"NoMarkBytesStayBytes", "\xD6\xD0\xCE\xC4\n", {"\xD6\xD0\xCE\xC4", ""}},
      {"HalfAMarkIsText", "\xEF\xBB", {"\xEF\xBB"}},
      {"Utf16Le", Utf16(u"a\r\n中文\rb\n"), {"a", "中文", "b", ""}},
      {"Utf16Be", Utf16(u"a\r\n中文\rb\n", true), {"a", "中文", "b", ""}},
      {"Utf16MarkAlone", "\xFF\xFE", {""}},
      {"Utf16MarkThenZeroBytes", "\xFE\xFF\0\0\0\0"s, {""}},
      {"Utf16SurrogatePair", Utf16(u"😀\n"), {"😀", ""}},
      {"Utf16LoneSurrogates", Utf16(u"\xD800" "a\xDC00\n\xD83D"),
       {replacement + "a" + replacement, replacement}},
      {"Utf16OddByteCount", Utf16(u"ab") + "x", {"ab" + replacement}},
      {"Utf16EndOfTextAndZero", Utf16(u"a\0b\nc\x1A" "d"s), {"ab", "c"}},
      {"Utf16MarkAtALaterLine", Utf16(u"a\r\n\xFEFF" "b"), {"a", "b"}},
      {"Utf16LeWithoutMark", testsupport::Utf16Bytes(u"http://a/\r\nb\n", false), {"http://a/", "b", ""}},
      {"Utf16BeWithoutMark", testsupport::Utf16Bytes(u"http://a/\r\nb\n", true), {"http://a/", "b", ""}},
      {"Utf16WithoutMarkOneCharacter", testsupport::Utf16Bytes(u"a", false), {"a"}},
      {"Utf16WithoutMarkIsToldByItsFirstBlock",
       testsupport::Utf16Bytes(w16 + u"\r\n中文", false), {w8, "中文"}},
      {"ZerosInBothHalvesAreNoUtf16", "a\0\0b\n"s, {"ab", ""}},
      // cmd /u's "dir /b > list.txt" in a folder of Chinese names: UTF-16
      // without a mark, told by its line ends, with or without any ASCII.
      {"Utf16LeWithoutMarkChineseOnly", Utf16Unmarked(u"中文\r\n链接\r\n"), {"中文", "链接", ""}},
      {"Utf16BeWithoutMarkChineseOnly", Utf16Unmarked(u"中文\r\n链接\r\n", true), {"中文", "链接", ""}},
      {"Utf16LeWithoutMarkChineseAndAscii", Utf16Unmarked(u"一月报告.txt\r\n开发 2.doc\r\n"),
       {"一月报告.txt", "开发 2.doc", ""}},
      {"Utf16BeWithoutMarkChineseAndAscii", Utf16Unmarked(u"一月报告.txt\r\n开发 2.doc\r\n", true),
       {"一月报告.txt", "开发 2.doc", ""}},
      {"Utf16WithoutMarkLfOnly", Utf16Unmarked(u"中文\n链接"), {"中文", "链接"}},
      {"Utf16WithoutMarkLoneCr", Utf16Unmarked(u"中文\r链接", true), {"中文", "链接"}},
      // 会 is U+4F1A and 上 U+4E0A, 不 U+4E0D: 0x1A, LF and CR bytes inside characters.
      {"Utf16LeWithoutMarkEndOfTextByteInACharacter", Utf16Unmarked(u"会议\r\n上不\r\n"), {"会议", "上不", ""}},
      {"Utf16BeWithoutMarkEndOfTextByteInACharacter", Utf16Unmarked(u"会议\r\n上不\r\n", true),
       {"会议", "上不", ""}},
      {"Utf16WithoutMarkEndOfTextUnit", Utf16Unmarked(u"会\r\n\x1A" "坏\0\xD800"s), {"会", ""}},
      {"Utf16WithoutMarkPairSplitByTheEnd", Utf16Unmarked(u"中\r\n😀"), {"中", "😀"}},
      {"Utf16WithoutMarkOddLastByte", Utf16Unmarked(u"中\r\n") + "x", {"中", replacement}},
      // Near misses: text and other files that stay bytes.
      {"Utf8ChineseStaysBytes", "中文\r\n链接\n一\r", {"中文", "链接", "一", ""}},
      {"GbkChineseWithCrLfStaysBytes", "\xD6\xD0\xCE\xC4\r\n\xC1\xB4\xBD\xD3\r\n",
       {"\xD6\xD0\xCE\xC4", "\xC1\xB4\xBD\xD3", ""}},
      {"GbkChineseWithLfStaysBytes", "\xD6\xD0\n\xCE\xC4\n", {"\xD6\xD0", "\xCE\xC4", ""}},
      {"GbkOneLineStaysBytes", "\xD6\xD0\xCE\xC4\r\n", {"\xD6\xD0\xCE\xC4", ""}},
      {"BinaryWithAUtf16LineEndStaysBytes", "\x01\x02\n\0\0\0\x03\x04"s, {"\x01\x02", "\x03\x04"}},
      {"LfBeforeItsZeroAndAfterStaysBytes", "a\0\n\0b\n"s, {"a", "b", ""}},
      {"UnpairedSurrogateStaysBytes", "\x00\xD8" "a\0\n\0"s, {"\xD8" "a", ""}},
      {"ZeroUnitStaysBytes", "a\0\0\0\n\0b\0"s, {"a", "b"}},
      {"Utf16PairSplitAcrossRefills", Utf16(w16 + u"😀\r\nnext"), {w8 + "😀", "next"}},
      {"Utf16CrSplitFromItsLf", Utf16(w16.substr(1) + u"x\r\nnext"), {w8.substr(1) + "x", "next"}},
  };
}

TEST(TSourceLineReader, ReadsLinesInTextMode) {
  TempDir dir;
  for (const ReaderCase& c : ReaderCases()) {
    const auto path = dir / c.name;
    testsupport::WriteBytes(path, c.bytes);
    const std::vector<std::string> lines = ReadAll(path.string());
    // Stops the test on a wrong count, since the loop below indexes both lists by the same i.
    ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Compared inside EXPECT_TRUE so that a failure prints the sizes and not lines of several
      // hundred thousand bytes.
      EXPECT_TRUE(lines[i] == c.lines[i]) << c.name << ": line " << i << " differs ("
                                          << lines[i].size() << " bytes, expected "
                                          << c.lines[i].size() << ")";
    }
  }
}

TEST(TSourceLineReader, RefusesWhatIsNotARegularFile) {
  TempDir dir;
  for (const auto& c : testsupport::UnreadableSources(dir.path())) {
    TSourceLineReader reader;
    EXPECT_FALSE(reader.Open(c.path)) << c.name;
    EXPECT_EQ(testsupport::Portable(reader.Error()), c.reason) << c.name << ": " << reader.Error().message();
    // A loop that runs until Eof, like the one in ReadAll, relies on this to end after a refused
    // file.
    EXPECT_TRUE(reader.Eof()) << c.name;
  }
}

TEST(CheckListFile, TakesTextWhateverItsNameAndRefusesWhatIsNot) {
  TempDir dir;
  using namespace std::string_literals;
  const struct {
    const char* name;
    std::string bytes;
    std::error_code reason;
  } cases[] = {
      {"links.list", "http://a/\nhttp://b/\n", {}},
      {"LINKS.Txt", "http://a/\r\n", {}},
      {"empty", "", {}},
      {"gb2312.txt", "\xD6\xD0\xCE\xC4\n", {}},
      {"utf16-marked.txt", "\xFF\xFE" + testsupport::Utf16Bytes(u"链接\r\n", false), {}},
      {"utf16-unmarked.txt", testsupport::Utf16Bytes(u"http://a/\r\n", true), {}},
      {"utf16-unmarked-chinese.txt", testsupport::Utf16Bytes(u"会议\r\n一月\r\n", false), {}},
      {"gbk.txt", "\xD6\xD0\xCE\xC4\r\n\xC1\xB4\xBD\xD3\r\n", {}},
      {"zeros-as-utf16-line-ends.bin", "\x01\x02\n\0\0\0\x03\x04"s, TFileError::kNotText},
      {"picture.png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, TFileError::kNotText},
      {"zeros-late.txt", std::string(70000, 'a') + "\0"s, {}},
      {"zero-early.txt", "abc\0def"s, TFileError::kNotText},
  };
  for (const auto& c : cases) {
    testsupport::WriteBytes(dir / c.name, c.bytes);
    EXPECT_EQ(testsupport::Portable(CheckListFile((dir / c.name).string())), c.reason) << c.name;
  }
  for (const auto& c : testsupport::UnreadableSources(dir.path())) {
    EXPECT_EQ(testsupport::Portable(CheckListFile(c.path)), c.reason) << c.name;
  }
}

}  // namespace
