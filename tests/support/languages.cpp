/*
 * Switches the words and the system's messages to one language for a scope, then puts both back.
 */
#include "languages.h"

#include <gtest/gtest.h>

#include "platform_files.h"
#include "words.h"

namespace testsupport {

TLanguageInUse::TLanguageInUse(TLanguage language)
    : before_(LanguageInUse()), messagesBefore_(UseMessagesLanguage(language)) {
  UseLanguage(language);
}

TLanguageInUse::~TLanguageInUse() {
  UseLanguage(before_);
  RestoreMessagesLanguage(messagesBefore_);
}

void InEveryLanguage(const std::function<void(TLanguage)>& run) {
  for (const TLanguage language : kLanguages) {
    SCOPED_TRACE(LanguageName(language));
    // Made anew on each pass, so the earlier language is back before the next one starts.
    const TLanguageInUse speaking(language);
    run(language);
  }
}

}  // namespace testsupport
