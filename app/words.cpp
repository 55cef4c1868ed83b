/*
 * Looks words up in the built table and fills their place-holders; one variable holds the language
 * for the whole program.
 */
#include "words.h"

#include <algorithm>

#include "word_table.h"

namespace {

TLanguage inUse = TLanguage::kEnglish;

}  // namespace

void UseLanguage(TLanguage language) {
  inUse = language;
}

TLanguage LanguageInUse() {
  return inUse;
}

std::string_view Word(TWord key) {
  return Word(key, inUse);
}

std::string_view Word(TWord key, TLanguage language) {
  // The enumerators serve as indexes, so their order must match the table's; at() throws for a
  // value outside it.
  return kWordTable.at(static_cast<std::size_t>(language)).at(static_cast<std::size_t>(key));
}

std::optional<TWord> WordOfKey(std::string_view key) {
  // A key's position is its TWord value.
  const auto* found = std::ranges::find(kWordKeys, key);
  if (found == kWordKeys.end()) return std::nullopt;
  return static_cast<TWord>(found - kWordKeys.begin());
}

std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < values.size()) {
        // A value is not scanned again, so a "%2" inside it stays as text.
        text += *(values.begin() + index);
        ++i;
        continue;
      }
    }
    // A place-holder without a value stays as written: with one value, "%1 of %2" keeps its "%2".
    text += pattern[i];
  }
  return text;
}

std::string InstructionsText(std::string_view lineSeparator) {
  std::string text;
  for (const char c : Word(TWord::kInstructions)) {
    if (c == '\n') {
      text += lineSeparator;
    } else {
      text += c;
    }
  }
  return text;
}
