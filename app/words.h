// Every word the windows show, from the catalogues in po/: one per language,
// each holding every word under the same key. The build turns them into a
// table (app/make_word_table.py), so a word is spelt in its catalogue and
// nowhere else. A window chooses its language once, at start-up.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "language.h"
#include "word_keys.h"

// The language every Word() without one speaks; English until a window
// chooses, which it does before it shows any word.
void UseLanguage(TLanguage language);
TLanguage LanguageInUse();

// A word, UTF-8, in the language in use or in the one given.
std::string_view Word(TWord key);
std::string_view Word(TWord key, TLanguage language);

// The word under a key named in a table of values (a target's caption);
// nothing when no entry of the catalogues has that key.
std::optional<TWord> WordOfKey(std::string_view key);

// `pattern` (a word with place-holders) with %1 replaced by the first of
// `values`, %2 by the second, and so on; values are put in as they are.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);

// The instructions, their lines ended by `lineSeparator`, as the toolkit's
// text field wants them ("\n" for Qt, "\r\n" for a Windows edit control).
std::string InstructionsText(std::string_view lineSeparator);
