#include "page_file.h"

#include <algorithm>
#include <random>
#include <string_view>
#include <utility>

namespace linkpage {
namespace {

constexpr std::string_view kTagLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTagLength = 6;

// Room for the dot, the tag and whatever a file system allows: 255 bytes on
// Linux, 255 UTF-16 units on Windows, and never more units than bytes.
constexpr std::size_t kLongestKeptName = 200;

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

TPageFile::TPageFile(TPageFile&& other) noexcept
    : target_(std::move(other.target_)),
      replacementPath_(std::exchange(other.replacementPath_, std::string())),
      existing_(std::move(other.existing_)),
      replacement_(std::move(other.replacement_)),
      lock_(std::move(other.lock_)),
      unfinished_(std::exchange(other.unfinished_, -1)),
      way_(other.way_) {}

TPageFile& TPageFile::operator=(TPageFile&& other) noexcept {
  if (this != &other) {
    Discard();
    target_ = std::move(other.target_);
    replacementPath_ = std::exchange(other.replacementPath_, std::string());
    existing_ = std::move(other.existing_);
    replacement_ = std::move(other.replacement_);
    lock_ = std::move(other.lock_);
    unfinished_ = std::exchange(other.unfinished_, -1);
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
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kTagLetters.size() - 1);
  std::string tag(kTagLength, ' ');
  for (char& c : tag) c = kTagLetters[pick(random)];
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

bool TPageFile::IsReplacementName(const std::string& candidate, const std::string& name) {
  const std::string start = ReplacementName(name, {});
  if (candidate.size() != start.size() + kTagLength || !candidate.starts_with(start)) return false;
  return std::all_of(candidate.begin() + static_cast<std::ptrdiff_t>(start.size()), candidate.end(),
                     [](char c) { return kTagLetters.find(c) != std::string_view::npos; });
}

}  // namespace linkpage
