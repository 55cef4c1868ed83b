// What the windows add to the page's named font sizes (font_sizes.h): the
// words a font dialog says of the sizes it takes, and in which languages its
// size list shows the named sizes. Plain C++ with no window toolkit, so every
// front end reads the same rules.
#pragma once

#include <string>

#include "font_sizes.h"
#include "language.h"

using linkpage::kMaxPoints;
using linkpage::kMinPoints;
using linkpage::NamedFontSizes;
using linkpage::PageSizeOfWord;
using linkpage::PointsOfNamedSize;
using linkpage::PointsOfSizeText;
using linkpage::TNamedFontSize;

// What a font dialog says when the size typed is none of those: the range of
// numbers and the named sizes it takes, in the language in use.
std::string SizeRefusedText();

// Whether the font dialog's size list shows the named sizes after its
// numbers: in the languages whose catalogue says so (X-Quorrin-Named-Sizes:
// chinese, both Chinese ones). They can be typed in every one.
bool ListsNamedSizes(TLanguage language);
