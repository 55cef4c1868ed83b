#include "named_font_sizes.h"

#include "words.h"

std::string SizeRefusedText() {
  const auto whole = [](double points) { return std::to_string(static_cast<int>(points)); };
  const std::span<const TNamedFontSize> sizes = NamedFontSizes();
  return Filled(Word(TWord::kSizeRefused),
                {whole(kMinPoints), whole(kMaxPoints), sizes.front().name, sizes.back().name});
}

bool ListsNamedSizes(TLanguage language) {
  return RowOf(language).chineseNamedSizes;
}
