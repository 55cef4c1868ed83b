// The catalogues' words as Qt text, and the language Qt's own dialogs and
// the windows speak, chosen from the system's.
#pragma once

#include <string_view>

#include <QString>

#include "language.h"
#include "words.h"

// A word in the language in use.
QString QtWord(TWord key);
// UTF-8 text as Qt text.
QString QtText(std::string_view text);

// The language of the system's user interface as Qt reads it
// (QLocale::system().uiLanguages(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
TLanguage SystemLanguage();
