/*
 * Bridges the catalogue's UTF-8 words and Qt's strings, and picks the language from the system's
 * tags.
 */
#include "qt_words.h"

#include <string>
#include <vector>

#include <QLocale>

QString QtWord(TWord key) {
  return QtText(Word(key));
}

QString QtText(std::string_view text) {
  // The size is passed because a string_view need not end in a null.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TLanguage SystemLanguage() {
  std::vector<std::string> tags;
  for (const QString& tag : QLocale::system().uiLanguages()) tags.push_back(tag.toStdString());
  return LanguageOfTags(tags);
}
