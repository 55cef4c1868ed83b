// Files, folders and page bytes for tests.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// Paths and the UTF-8 names the engine takes. On Windows a path's string()
// is in the ANSI code page, which cannot hold every name: go through these.
std::string Utf8(const std::filesystem::path& path);
std::filesystem::path PathFromUtf8(std::string_view utf8);

// UTF-16 units as a file holds them, without a mark.
std::string Utf16Bytes(std::u16string_view units, bool bigEndian);

// A list of addresses long enough to be written in many blocks: some
// 1.5 MB, or `bytes`.
inline constexpr std::size_t kLongListBytes = 1500000;
std::string LongList(std::size_t bytes = kLongListBytes);
// The same list written to `path`, a block at a time however long.
void WriteLongList(const std::filesystem::path& path, std::size_t bytes = kLongListBytes);

// The golden files under tests/data.
std::filesystem::path DataPath(std::string_view name);

// A fresh folder, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A page's entries: the bytes between the page font tag and the closing tags.
std::string EntriesOf(const std::string& page);

// One entry as the page writes it: a link to `href` showing `text` in the
// default colour (or `colour`, "#RRGGBB"), with no target.
std::string Entry(const std::string& href, const std::string& text, std::string_view colour);
inline std::string Entry(const std::string& href, const std::string& text) { return Entry(href, text, "#080000"); }
inline std::string Entry(const std::string& address) { return Entry(address, address); }

// The current folder changed for as long as this lives, then put back.
class TCurrentFolder {
 public:
  explicit TCurrentFolder(const std::filesystem::path& folder);
  ~TCurrentFolder();
  TCurrentFolder(const TCurrentFolder&) = delete;
  TCurrentFolder& operator=(const TCurrentFolder&) = delete;

 private:
  std::filesystem::path before_;
};

// Empty when equal; otherwise where the bytes first differ, with some context,
// so that a failing golden comparison says what is wrong.
std::string FirstDifference(std::string_view expected, std::string_view actual);

}  // namespace testsupport
