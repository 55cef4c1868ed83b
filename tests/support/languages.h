// The windows' languages in the tests: each window's tests run in every
// one, each with its words from the catalogues.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "language.h"

namespace testsupport {

// Every language, in the order of the catalogues.
inline constexpr std::array<TLanguage, kLanguageCount> kLanguages = [] {
  std::array<TLanguage, kLanguageCount> all{};
  for (int index = 0; index < kLanguageCount; ++index) {
    all.at(static_cast<std::size_t>(index)) = static_cast<TLanguage>(index);
  }
  return all;
}();

// Makes `language` the one in use (words.h) and the C library's language
// for its messages, as the program's start does; the one before comes back
// when it goes.
class TLanguageInUse {
 public:
  explicit TLanguageInUse(TLanguage language);
  ~TLanguageInUse();
  TLanguageInUse(const TLanguageInUse&) = delete;
  TLanguageInUse& operator=(const TLanguageInUse&) = delete;

 private:
  TLanguage before_;
  std::string messagesBefore_;
};

// Runs `run` once in each language, with that language in use and its name
// in the failures' trace.
void InEveryLanguage(const std::function<void(TLanguage)>& run);

}  // namespace testsupport
