// The language of the user's interface as Windows keeps it.
#pragma once

#include "language.h"

// The first of the user's languages (linkpage::UserLanguageTags()) that the
// windows speak.
TLanguage SystemLanguage();
