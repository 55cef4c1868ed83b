// The catalogues as the build made them from po/ (word_table.cpp): only
// words.cpp reads this.
#pragma once

#include <array>
#include <string_view>

#include "language.h"
#include "word_keys.h"

// Each word's key, as the catalogues name it.
extern const std::array<std::string_view, kWordCount> kWordKeys;
// Each language's words, UTF-8, in the order of TLanguage and of TWord.
extern const std::array<std::array<std::string_view, kWordCount>, kLanguageCount> kWordTable;
