#include "option_words.h"

#include <algorithm>

namespace linkpage {
namespace {

template <typename T, std::size_t N>
std::optional<T> ValueOf(const std::array<TOptionWord<T>, N>& words, std::string_view word) {
  const auto found = std::ranges::find(words, word, &TOptionWord<T>::word);
  if (found == words.end()) return std::nullopt;
  return found->value;
}

template <typename T, std::size_t N>
std::string_view WordOf(const std::array<TOptionWord<T>, N>& words, T value) {
  const auto found = std::ranges::find(words, value, &TOptionWord<T>::value);
  return found == words.end() ? std::string_view() : found->word;
}

}  // namespace

std::optional<TLinkTarget> TargetOfWord(std::string_view word) {
  return ValueOf(kTargetWords, word);
}

std::optional<TPageCharset> CharsetOfWord(std::string_view word) {
  return ValueOf(kCharsetWords, word);
}

std::string_view OptionWord(TLinkTarget target) {
  return WordOf(kTargetWords, target);
}

std::string_view OptionWord(TPageCharset charset) {
  return WordOf(kCharsetWords, charset);
}

}  // namespace linkpage
