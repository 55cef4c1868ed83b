#include "test_files.h"

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

#include "native_file.h"
#include "platform_files.h"

namespace testsupport {

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string Utf8(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return {utf8.begin(), utf8.end()};
}

std::filesystem::path PathFromUtf8(std::string_view utf8) {
  // A path built from char8_t text is read as UTF-8 on every platform; built from plain char it
  // would be read in the ANSI code page on Windows.
  return std::u8string(utf8.begin(), utf8.end());
}

std::filesystem::path DataPath(std::string_view name) {
  return std::filesystem::path(QUORRIN_TEST_DATA_DIR) / name;
}

TempDir::TempDir() {
  // create_directory is false when the name is taken: then try another.
  std::random_device random;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path candidate = base / ("quorrin-test-" + std::to_string(random()));
    if (std::filesystem::create_directory(candidate)) {
      path_ = std::move(candidate);
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder in " + base.string());
}

TempDir::~TempDir() {
  // The overload taking an error code reports failure without throwing, since an exception leaving
  // a destructor ends the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string Utf16Bytes(std::u16string_view units, bool bigEndian) {
  std::string bytes;
  for (const char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    // U+5B57 gives 5B 57 when bigEndian is set, 57 5B otherwise.
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

std::string EntriesOf(const std::string& page) {
  // The 2 steps over the quote and bracket that close the page's font tag. The end is the last
  // "</font>", because each entry holds one of its own.
  const std::size_t from = page.find("\">", page.find("<font size=")) + 2;
  return page.substr(from, page.rfind("</font>") - from);
}

std::vector<TUnreadableSource> UnreadableSources(const std::filesystem::path& dir) {
  return {
      {"Missing", (dir / "missing.txt").string(), std::make_error_code(std::errc::no_such_file_or_directory)},
      {"Folder", dir.string(), std::make_error_code(std::errc::is_a_directory)},
      {"Device", kDevice, linkpage::TFileError::kNotRegularFile},
  };
}

std::string Entry(const std::string& href, const std::string& text, std::string_view colour) {
  return "<p><a href=\"" + href + "\"><font color=\"" + std::string(colour) + "\"> " + text + "</font></a></p>\r\n";
}

std::string LongList(std::size_t bytes) {
  std::string list;
  for (int i = 0; list.size() < bytes; ++i) list += "http://example.com/" + std::to_string(i) + "\n";
  return list;
}

void WriteLongList(const std::filesystem::path& path, std::size_t bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  std::string block;
  std::size_t written = 0;
  for (int i = 0; written < bytes;) {
    block.clear();
    while (block.size() < 65536 && written + block.size() < bytes) {
      block += "http://example.com/" + std::to_string(i++) + "\n";
    }
    out << block;
    written += block.size();
  }
}

// The old folder is saved before the change. If the change throws, no destructor runs and the
// current folder is still the old one.
TCurrentFolder::TCurrentFolder(const std::filesystem::path& folder) : before_(std::filesystem::current_path()) {
  std::filesystem::current_path(folder);
}

TCurrentFolder::~TCurrentFolder() {
  std::error_code ignored;
  std::filesystem::current_path(before_, ignored);
}

namespace {

std::string Visible(std::string_view bytes) {
  std::ostringstream out;
  // Taken as unsigned so that bytes from 0x80 up compare and print as 128 to 255: "é" in UTF-8
  // shows as \xc3\xa9.
  for (unsigned char c : bytes) {
    if (c == '\r') out << "\\r";
    else if (c == '\n') out << "\\n";
    else if (c < 0x20 || c >= 0x7F) out << "\\x" << std::hex << static_cast<int>(c) << std::dec;
    else out << c;
  }
  return out.str();
}

}  // namespace

std::string FirstDifference(std::string_view expected, std::string_view actual) {
  if (expected == actual) return {};
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  // Shows up to 30 bytes before the difference: at 100, bytes 70 to 139 are printed. The start
  // never passes the end of the shorter text, so substr cannot throw.
  const std::size_t from = at < 30 ? 0 : at - 30;
  std::ostringstream out;
  out << "first difference at byte " << at << " (expected " << expected.size() << " bytes, got "
      << actual.size() << ")\n  expected: ..." << Visible(expected.substr(from, 70))
      << "\n  actual:   ..." << Visible(actual.substr(from, 70));
  return out.str();
}

}  // namespace testsupport
