/*
 * Picks a form text's catalogue word, or its fixed text without one.
 */
#include "main_form_description.h"

#include "words.h"

namespace testsupport {

std::string TFormText::In(TLanguage language) const {
  return word ? std::string(Word(*word, language)) : std::string(zhCN);
}

}  // namespace testsupport
