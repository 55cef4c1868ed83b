// The language of the user's interface as Windows keeps it.
#pragma once

#include "language.h"

// From the user's preferred user-interface languages
// (GetUserPreferredUILanguages), most preferred first, or the user's default
// one (GetUserDefaultUILanguage) where the list is not to be had.
TLanguage SystemLanguage();
