#include "page_choices.h"

#include <algorithm>

namespace linkpage {
namespace {

template <typename Row, std::size_t N>
auto ValueOf(const std::array<Row, N>& rows, std::string_view word) -> std::optional<decltype(Row::value)> {
  const auto found = std::ranges::find(rows, word, &Row::word);
  if (found == rows.end()) return std::nullopt;
  return found->value;
}

template <typename Row, std::size_t N>
std::string_view WordOf(const std::array<Row, N>& rows, decltype(Row::value) value) {
  const auto found = std::ranges::find(rows, value, &Row::value);
  return found == rows.end() ? std::string_view() : found->word;
}

}  // namespace

std::optional<TLinkTarget> TargetOfWord(std::string_view word) {
  return ValueOf(kTargets, word);
}

std::optional<TPageCharset> CharsetOfWord(std::string_view word) {
  return ValueOf(kCharsetWords, word);
}

std::optional<TPageKind> PageKindOfWord(std::string_view word) {
  return ValueOf(kPageKinds, word);
}

std::string_view OptionWord(TPageKind kind) {
  return WordOf(kPageKinds, kind);
}

std::string_view OptionWord(TLinkTarget target) {
  return WordOf(kTargets, target);
}

std::string_view OptionWord(TPageCharset charset) {
  return WordOf(kCharsetWords, charset);
}

const TTargetRow& TargetRow(TLinkTarget target) {
  const auto* found = std::ranges::find(kTargets, target, &TTargetRow::value);
  return found != kTargets.end() ? *found : kTargets.front();
}

}  // namespace linkpage
