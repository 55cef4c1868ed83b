/*
 * Covers the part of page writing that is the same on each platform: passing a TPageFile between
 * owners, discarding what was not committed, and naming the new file. A non-empty replacementPath_
 * marks a file still to be removed, so only one object may hold it.
 */
#include "page_file.h"

#include <random>
#include <string_view>
#include <utility>

namespace linkpage {
namespace {

// Room for the dot, the tag and whatever a file system allows: 255 bytes on
// Linux, 255 UTF-16 units on Windows, and never more units than bytes.
constexpr std::size_t kLongestKeptName = 200;

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// The path is exchanged for an empty one because a moved-from string has no promised content: a
// path left behind would make the other object's destructor remove the new file now held here.
TPageFile::TPageFile(TPageFile&& other) noexcept
    : target_(std::move(other.target_)),
      replacementPath_(std::exchange(other.replacementPath_, std::string())),
      existing_(std::move(other.existing_)),
      replacement_(std::move(other.replacement_)),
      way_(other.way_) {}

TPageFile& TPageFile::operator=(TPageFile&& other) noexcept {
  if (this != &other) {
    // This object's own new file must go before its path is overwritten, or it would stay on disk.
    Discard();
    target_ = std::move(other.target_);
    replacementPath_ = std::exchange(other.replacementPath_, std::string());
    existing_ = std::move(other.existing_);
    replacement_ = std::move(other.replacement_);
    way_ = other.way_;
  }
  return *this;
}

TPageFile::~TPageFile() { Discard(); }

void TPageFile::Discard() {
  DropReplacement();
  existing_.Close();
}

std::string TPageFile::NewTag() {
  static constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string tag(6, ' ');
  for (char& c : tag) c = kLetters[pick(random)];
  return tag;
}

std::string TPageFile::ReplacementName(const std::string& name, const std::string& tag) {
  std::size_t kept = name.size();
  // For 300 bytes of three-byte characters, byte 200 lies inside a character, so the cut moves
  // back to 198 and keeps 66 of them.
  if (kept > kLongestKeptName) {
    // Cut between characters, never inside one.
    kept = kLongestKeptName;
    while (kept > 0 && IsUtf8Continuation(name[kept])) --kept;
  }
  return "." + name.substr(0, kept) + ".quorrin-" + tag;
}

}  // namespace linkpage
