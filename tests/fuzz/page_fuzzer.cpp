// Fuzz target: arbitrary bytes as the list, fuzzer-chosen settings, and the
// page checked against what a second, deliberately simple reader expects.
//
// Input layout: [target][styles][size:4][colour:4][mode][title length][title]
//               [face length][face][list bytes...]; missing bytes count as zero.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <random>
#include <string_view>
#include <vector>

#include "link_page_settings.h"
#include "page_encoding.h"
#include "page_writer.h"

namespace {

using namespace linkpage;

class ByteSource {
 public:
  ByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint32_t Word() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
    return value;
  }
  std::string Text(std::size_t length) {
    length = std::min(length, size_ - at_);
    std::string text(reinterpret_cast<const char*>(data_ + at_), length);
    at_ += length;
    return text;
  }
  std::string_view Rest() const {
    return {reinterpret_cast<const char*>(data_ + at_), size_ - at_};
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "page property violated: %s\n", what);
  std::abort();
}

void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// The lines as the page must show them, taken one byte at a time with no
// buffering cleverness: CR LF or LF ends a line, 0x1A ends the text, a zero
// byte ends a line's visible part, and a read at the very end gives an empty line.
std::vector<std::string> SimpleLines(std::string_view bytes) {
  if (const std::size_t stop = bytes.find('\x1A'); stop != std::string_view::npos) {
    bytes = bytes.substr(0, stop);
  }
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    if (c == '\n') {
      lines.push_back(line.substr(0, line.find('\0')));
      line.clear();
    } else {
      line += c;
    }
  }
  // The last read meets the end: it yields what it took, possibly nothing.
  lines.push_back(line.substr(0, line.find('\0')));
  return lines;
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string& WorkDir() {
  static const std::string dir = [] {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const auto candidate = std::filesystem::temp_directory_path() / ("page-fuzz-" + std::to_string(random()));
      if (std::filesystem::create_directory(candidate)) return candidate.string();
    }
    std::abort();
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteSource in(data, size);
  TLinkPageSettings settings;
  settings.target = static_cast<TLinkTarget>(in.Byte() % 6);  // 5: not one of the five
  const std::uint8_t styles = in.Byte();
  for (const TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut}) {
    if (styles & (1U << style)) settings.font.styles.Include(style);
  }
  settings.font.size = static_cast<std::int32_t>(in.Word());
  settings.font.color = in.Word();
  const TFlushMode mode = in.Byte() & 1 ? TFlushMode::kAtEnd : TFlushMode::kEachLine;
  settings.title = in.Text(in.Byte());
  settings.font.face = in.Text(in.Byte());
  const std::string_view list = in.Rest();

  const std::string source = WorkDir() + "/list.txt";
  const std::string output = WorkDir() + "/page.html";
  {
    std::ofstream out(source, std::ios::binary | std::ios::trunc);
    out.write(list.data(), static_cast<std::streamsize>(list.size()));
  }
  TSourceLineReader reader;
  Check(reader.Open(source), "the list opens");
  const TWriteOutcome outcome = WriteLinkPage(reader, output, settings, mode);
  Check(outcome.Written(), "the page is written");
  const std::string page = ReadFile(output);

  for (std::size_t at = page.find('\n'); at != std::string::npos; at = page.find('\n', at + 1)) {
    Check(at > 0 && page[at - 1] == '\r', "every line end is CR LF");
  }

  const std::string color = HtmlColorHex(settings.font.color);
  const TFontStyles s = settings.font.styles;
  std::string head = WithCrLf(
      "<html>\n\n<head>\n<meta http-equiv=\"Content-Language\" content=\"en-us\">\n"
      "<meta name=\"GENERATOR\" content=\"\xB4\xCB\xCD\xF8\xD2\xB3\xD3\xC9" "Brelvo"
      "\xD6\xC6\xD7\xF7\xB5\xC4" "Quorrin" "\xC8\xED\xBC\xFE\xB2\xFA\xC9\xFA\">\n"
      "<meta name=\"ProgId\" content=\"\xB4\xCB\xCD\xF8\xD2\xB3\xD3\xC9" "Brelvo"
      "\xD6\xC6\xD7\xF7\xB5\xC4" "Quorrin" "\xC8\xED\xBC\xFE\xB2\xFA\xC9\xFA\">\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\n<title>" +
      settings.title + "</title>\n</head>\n\n\n<body>\n\n<p>" + (s.Contains(fsBold) ? "<b>" : "") +
      (s.Contains(fsItalic) ? "<i>" : "") + (s.Contains(fsUnderline) ? "<u>" : "") +
      (s.Contains(fsStrikeOut) ? "<strike>" : "") + "<font size=\"" +
      std::to_string(HtmlFontSize(settings.font.size)) + "\" face=\"" + settings.font.face +
      "\" color=\"#" + color + "\">");
  std::string tail = std::string("</font>") + (s.Contains(fsStrikeOut) ? "</strike>" : "") +
                     (s.Contains(fsUnderline) ? "</u>" : "") + (s.Contains(fsItalic) ? "</i>" : "") +
                     (s.Contains(fsBold) ? "</b>\r\n" : "") + "</body>\r\n\r\n</html>\r\n\r\n";
  Check(page.size() >= head.size() + tail.size(), "the page holds head and tail");
  Check(page.compare(0, head.size(), head) == 0, "the page starts with the fixed head");
  Check(page.compare(page.size() - tail.size(), tail.size(), tail) == 0,
        "the page ends with the fixed tail");

  // Entries: one per line of the body, each prefix + L + middle + L + end,
  // which fixes the length of L whatever bytes it holds.
  const std::string prefix(EntryPrefix(settings.target));
  const std::string middle = "\"><font color=\"#" + color + "\"> ";
  const std::string end = "</font></a></p>\r\n";
  std::string_view body(page);
  body = body.substr(head.size(), body.size() - head.size() - tail.size());
  const std::vector<std::string> expected = SimpleLines(list);
  TPageTextConverter converter;
  for (const std::string& line : expected) {
    const std::size_t lineEnd = body.find('\n');
    Check(lineEnd != std::string_view::npos, "every entry ends its line");
    const std::string_view entry = body.substr(0, lineEnd + 1);
    body.remove_prefix(lineEnd + 1);
    const std::size_t fixed = prefix.size() + middle.size() + end.size();
    Check(entry.size() >= fixed && (entry.size() - fixed) % 2 == 0, "an entry has its fixed parts");
    const std::size_t length = (entry.size() - fixed) / 2;
    const std::string_view address = entry.substr(prefix.size(), length);
    Check(entry.substr(0, prefix.size()) == prefix, "an entry starts with the target's prefix");
    Check(entry.substr(prefix.size() + length, middle.size()) == middle, "an entry's middle");
    Check(entry.substr(prefix.size() + length + middle.size(), length) == address,
          "an entry shows its own address");
    Check(address == converter.Convert(line), "an entry's address is its line");
  }
  Check(body.empty(), "one entry per line, nothing else");
  return 0;
}
