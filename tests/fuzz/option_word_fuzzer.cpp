// Fuzz target: arbitrary text as the command line's --target and --charset
// words, checked against the words a user reads in --help, compared here
// one by one: a word is taken only when it is one of them exactly (case
// included), and names the value whose word it is.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz_check.h"
#include "page_choices.h"

using fuzzcheck::Check;
using namespace linkpage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  static constexpr auto kTargetWords = std::to_array<std::string_view>({"default", "self", "blank", "parent", "top"});
  static constexpr auto kTargetValues = std::to_array({ltDefault, ltSelf, ltBlank, ltParent, ltTop});
  static_assert(kTargetValues.size() == kTargetWords.size());
  static_assert(kTargetWords.size() == linkpage::kTargets.size(), "every target of the table, each once");
  std::optional<TLinkTarget> target;
  for (std::size_t i = 0; i < kTargetWords.size(); ++i) {
    if (text == kTargetWords.at(i)) target = kTargetValues.at(i);
  }
  Check(TargetOfWord(text) == target, "a target word is taken exactly when it is one of the table's");
  if (target) Check(OptionWord(*target) == text, "a target's word is the word that names it");

  std::optional<TPageCharset> charset;
  if (text == "gb2312") charset = TPageCharset::kGb2312;
  if (text == "utf-8") charset = TPageCharset::kUtf8;
  Check(CharsetOfWord(text) == charset, "a charset word is taken exactly when it is one of the two");
  if (charset) Check(OptionWord(*charset) == text, "a charset's word is the word that names it");
  return 0;
}
