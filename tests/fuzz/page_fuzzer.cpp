// Fuzz target: arbitrary bytes as the list, fuzzer-chosen settings, and the
// page checked against what a second, deliberately simple reader expects.
//
// Input layout: [target][styles][size:4][colour:4][options][title length][title]
//               [face length][face][list bytes...]; missing bytes count as zero.
// Options: bit 0 no older page under the page's name, bit 1 no escaping, bit 2 a UTF-8 page, bits
// 3-4 a byte-order mark put before the list (none, UTF-8, UTF-16 LE, UTF-16 BE).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

#include "fuzz_check.h"
#include "link_page_settings.h"
#include "page_choices.h"
#include "page_encoding.h"
#include "page_writer.h"
#include "simple_utf16_rule.h"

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

using fuzzcheck::Check;

void PutUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The whole list's text: its mark decides how it is read, or without one,
// whether it reads as UTF-16 text (the lists here fit in the reader's first
// block; a list with a line end is decided before its end is known).
std::string SimpleText(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
  bool little = bytes.starts_with("\xFF\xFE");
  std::size_t start = 2;
  if (!little && !bytes.starts_with("\xFE\xFF")) {
    const std::optional<bool> order = fuzzsimple::Utf16Order(bytes, false);
    if (!order) return std::string(bytes);
    little = *order;
    start = 0;
  }
  std::vector<std::uint32_t> units;
  for (std::size_t i = start; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<std::uint8_t>(bytes[i]);
    const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
    units.push_back(little ? first | (second << 8) : (first << 8) | second);
  }
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::uint32_t unit = units[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      PutUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      PutUtf8(text, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
    }
  }
  if ((bytes.size() - start) % 2 == 1) PutUtf8(text, 0xFFFD);
  return text;
}

// The lines as the page must show them, taken one character at a time with
// no buffering cleverness: LF ends a line together with the CRs right before
// it, any other CR ends a line on its own, 0x1A ends the text, zero bytes
// are left out, a UTF-8 mark that starts a line is dropped, and a read at
// the very end gives an empty line.
std::vector<std::string> SimpleLines(std::string_view bytes) {
  const std::string all = SimpleText(bytes);
  std::string_view text = all;
  if (const std::size_t stop = text.find('\x1A'); stop != std::string_view::npos) {
    text = text.substr(0, stop);
  }
  std::vector<std::string> lines;
  std::string line;
  auto endLine = [&] {
    if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
    std::erase(line, '\0');
    lines.push_back(line);
    line.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      std::size_t after = i;
      while (after < text.size() && text[after] == '\r') ++after;
      if (after < text.size() && text[after] == '\n') i = after;
      endLine();
    } else if (c == '\n') {
      endLine();
    } else {
      line += c;
    }
  }
  // The last read meets the end: it yields what it took, possibly nothing.
  endLine();
  return lines;
}

std::string Escaped(std::string_view text, bool attribute) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += attribute ? "&quot;" : "\""; break;
      default: out += c;
    }
  }
  return out;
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

// The fuzzer's own folder, removed when the fuzzer ends; where the system
// gives none, the fuzzer stops saying so, rather than on an exception that
// looks like a finding.
class TWorkDir {
 public:
  TWorkDir() {
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error) fuzzcheck::Fail("the fuzzer finds no temporary folder");
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const auto candidate = temp / ("page-fuzz-" + std::to_string(random()));
      if (std::filesystem::create_directory(candidate, error)) {
        path_ = candidate.string();
        return;
      }
    }
    fuzzcheck::Fail("the fuzzer cannot make its folder");
  }
  ~TWorkDir() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TWorkDir(const TWorkDir&) = delete;
  TWorkDir& operator=(const TWorkDir&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

const std::string& WorkDir() {
  static const TWorkDir dir;
  return dir.Path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteSource in(data, size);
  TLinkPageSettings settings;
  // One value past the table's: not a target.
  settings.target = static_cast<TLinkTarget>(in.Byte() % (linkpage::kTargets.size() + 1));
  const std::uint8_t styles = in.Byte();
  for (const TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut}) {
    if (styles & (1U << style)) settings.font.styles.Include(style);
  }
  settings.font.size = static_cast<std::int32_t>(in.Word());
  settings.font.color = in.Word();
  const std::uint8_t options = in.Byte();
  settings.escape = (options & 2) == 0;
  settings.charset = options & 4 ? TPageCharset::kUtf8 : TPageCharset::kGb2312;
  static constexpr std::string_view kMarks[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
  settings.title = in.Text(in.Byte());
  settings.font.face = in.Text(in.Byte());
  const std::string list = std::string(kMarks[(options >> 3) & 3]) + std::string(in.Rest());

  const std::string source = WorkDir() + "/list.txt";
  const std::string output = WorkDir() + "/page.html";
  {
    std::ofstream out(source, std::ios::binary | std::ios::trunc);
    out.write(list.data(), static_cast<std::streamsize>(list.size()));
    out.close();
    Check(!out.fail(), "the fuzzer writes the list");
  }
  std::error_code error;
  if (options & 1) std::filesystem::remove(output, error);
  Check(!error, "the fuzzer removes the older page");
  TSourceLineReader reader;
  Check(reader.Open(source), "the list opens");
  const TWriteOutcome outcome = WriteLinkPage(reader, output, settings);
  Check(outcome.Written(), "the page is written");
  const std::string page = ReadFile(output);
  const auto files = std::distance(std::filesystem::directory_iterator(WorkDir(), error), {});
  Check(!error, "the fuzzer reads its folder");
  Check(files == 2, "nothing but the list and the page is left beside them");

  for (std::size_t at = page.find('\n'); at != std::string::npos; at = page.find('\n', at + 1)) {
    Check(at > 0 && page[at - 1] == '\r', "every line end is CR LF");
  }

  const bool escape = settings.escape;
  const bool utf8 = settings.charset == TPageCharset::kUtf8;
  auto text = [&](std::string_view t) { return escape ? Escaped(t, false) : std::string(t); };
  auto attribute = [&](std::string_view t) { return escape ? Escaped(t, true) : std::string(t); };
  const std::string note = utf8 ? "此网页由Brelvo制作的Quorrin软件产生"
                                : "\xB4\xCB\xCD\xF8\xD2\xB3\xD3\xC9" "Brelvo"
                                  "\xD6\xC6\xD7\xF7\xB5\xC4" "Quorrin" "\xC8\xED\xBC\xFE\xB2\xFA\xC9\xFA";
  const std::string color = HtmlColorHex(settings.font.color);
  const TFontStyles s = settings.font.styles;
  std::string head = WithCrLf(
      "<html>\n\n<head>\n<meta http-equiv=\"Content-Language\" content=\"en-us\">\n"
      "<meta name=\"GENERATOR\" content=\"" + note + "\">\n"
      "<meta name=\"ProgId\" content=\"" + note + "\">\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + (utf8 ? "utf-8" : "gb2312") +
      "\">\n<title>" + text(Utf8ToPageText(settings.title, settings.charset)) + "</title>\n</head>\n\n\n<body>\n\n<p>" + (s.Contains(fsBold) ? "<b>" : "") +
      (s.Contains(fsItalic) ? "<i>" : "") + (s.Contains(fsUnderline) ? "<u>" : "") +
      (s.Contains(fsStrikeOut) ? "<strike>" : "") + "<font size=\"" +
      std::to_string(HtmlFontSize(settings.font.size)) + "\" face=\"" + attribute(Utf8ToPageText(settings.font.face, settings.charset)) +
      "\" color=\"#" + color + "\">");
  std::string tail = std::string("</font>") + (s.Contains(fsStrikeOut) ? "</strike>" : "") +
                     (s.Contains(fsUnderline) ? "</u>" : "") + (s.Contains(fsItalic) ? "</i>" : "") +
                     (s.Contains(fsBold) ? "</b>\r\n" : "") + "</body>\r\n\r\n</html>\r\n\r\n";
  Check(page.size() >= head.size() + tail.size(), "the page holds head and tail");
  Check(page.compare(0, head.size(), head) == 0, "the page starts with the fixed head");
  Check(page.compare(page.size() - tail.size(), tail.size(), tail) == 0,
        "the page ends with the fixed tail");

  // Entries: one per line of the list, each ending its own line of the page.
  const std::string prefix(EntryPrefix(settings.target));
  const std::string middle = "\"><font color=\"#" + color + "\"> ";
  std::string_view body(page);
  body = body.substr(head.size(), body.size() - head.size() - tail.size());
  TPageTextConverter converter(settings.charset);
  for (const std::string& line : SimpleLines(list)) {
    const std::string address(converter.Convert(line));
    const std::string entry = prefix + attribute(address) + middle + text(address) + "</font></a></p>\r\n";
    Check(body.starts_with(entry), "each line of the list is its entry, in order");
    body.remove_prefix(entry.size());
  }
  Check(body.empty(), "one entry per line, nothing else");
  return 0;
}
