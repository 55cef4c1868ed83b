#include "everyday_lists.h"

#include <cstdint>

#include "page_encoding.h"
#include "test_files.h"

namespace testsupport {
namespace {

// Expects well-formed UTF-8, as the literals in this file are; nothing is checked or replaced.
std::u16string Utf16Of(std::string_view utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the lead byte's payload bits. 例 is E4 BE 8B: length 3, mask 0x0F, so the code
    // starts as 4, becomes 0x13E and ends as 0x4F8B.
    std::uint32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += static_cast<std::size_t>(length);
    // Codes beyond 16 bits become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which gives
    // 0xD83D and 0xDE00.
    if (code >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> EverydayLines() {
  return {
      "http://例子.example/中文/路径?q=中文&lang=zh",
      R"(https://example.com/search?q="x"&r=<y>)",
      "mailto:someone@example.com?subject=你好 & welcome",
      "ftp://ftp.example.com/pub/my file.txt",
      "magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567&dn=a+b",
      "ed2k://|file|名字.txt|12345|0123456789ABCDEF0123456789ABCDEF|/",
      "http://example.com/page#第二节",
      "http://example.com/it's",
      "file:///home/user/文件.txt",
      "http://example.com/?q=&amp;&copy=1",
      "<script>document.title='script ran'</script>",
  };
}

std::vector<SavedList> SavedEverydayLists() {
  std::vector<std::string> lines = EverydayLines();
  lines.insert(lines.begin() + 3, "");  // a blank line: an empty link in its place

  const struct {
    const char* name;
    std::string mark;
    int kind;  // 0: UTF-8, 1: GBK, 2: UTF-16 LE, 3: UTF-16 BE
  } encodings[] = {
      {"Utf8", "", 0},
      {"Utf8Mark", "\xEF\xBB\xBF", 0},
      {"Gbk", "", 1},
      {"Utf16LeMark", "\xFF\xFE", 2},
      {"Utf16BeMark", "\xFE\xFF", 3},
      {"Utf16Le", "", 2},
      {"Utf16Be", "", 3},
  };
  const struct {
    const char* name;
    const char* end;
  } lineEnds[] = {{"Lf", "\n"}, {"CrLf", "\r\n"}, {"Cr", "\r"}};

  std::vector<SavedList> lists;
  for (const auto& encoding : encodings) {
    auto encode = [&](std::string_view utf8) {
      switch (encoding.kind) {
        case 1: return linkpage::Utf8ToPageText(utf8, linkpage::TPageCharset::kGb2312);
        case 2: return Utf16Bytes(Utf16Of(utf8), false);
        case 3: return Utf16Bytes(Utf16Of(utf8), true);
        default: return std::string(utf8);
      }
    };
    for (const auto& lineEnd : lineEnds) {
      for (const bool finalLineEnd : {true, false}) {
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) {
          text += lines[i];
          if (i + 1 < lines.size() || finalLineEnd) text += lineEnd.end;
        }
        lists.push_back({std::string(encoding.name) + lineEnd.name + (finalLineEnd ? "" : "NoFinalLineEnd"),
                         encoding.mark + encode(text), finalLineEnd});
      }
    }
  }
  return lists;
}

std::vector<EverydayPage> EverydayPages() {
  return {
      {linkpage::TPageCharset::kGb2312, "gb2312", "everyday-gb2312.html"},
      {linkpage::TPageCharset::kUtf8, "utf-8", "everyday-utf8.html"},
  };
}

std::string ExpectedEverydayPage(const EverydayPage& page, const SavedList& list) {
  std::string expected = ReadBytes(DataPath(page.page));
  if (!list.finalLineEnd) {
    // Entry("") also stands for the blank line in the middle. Searching together with the closing
    // tags pins the match to the end of the page, and the erased length leaves those tags in
    // place.
    const std::string lastLink = Entry("") + "</font></body>";
    const std::size_t at = expected.rfind(lastLink);
    if (at != std::string::npos) expected.erase(at, lastLink.size() - std::string_view("</font></body>").size());
  }
  return expected;
}

}  // namespace testsupport
