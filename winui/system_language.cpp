#include "system_language.h"

#include "user_languages.h"

TLanguage SystemLanguage() {
  return LanguageOfTags(linkpage::UserLanguageTags());
}
