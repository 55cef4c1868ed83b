#include "main_form_description.h"

#include "platform_files.h"
#include "words.h"

namespace testsupport {

std::string TFormText::In(TLanguage language) const {
  return word ? std::string(Word(*word, language)) : std::string(zhCN);
}

TLanguageInUse::TLanguageInUse(TLanguage language)
    : before_(LanguageInUse()), messagesBefore_(UseMessagesLanguage(language)) {
  UseLanguage(language);
}

TLanguageInUse::~TLanguageInUse() {
  UseLanguage(before_);
  RestoreMessagesLanguage(messagesBefore_);
}

}  // namespace testsupport
