// The application object: the message loop, Qt's own translations, and
// the display of an exception that escapes an event handler.
#pragma once

#include <string_view>

#include <QApplication>
#include <QString>

#include "language.h"

class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);

  // Runs the event; an exception escaping it is shown and the loop goes on.
  bool notify(QObject* receiver, QEvent* event) override;

  // The stop-icon box with one OK button, captioned with ProgramTitle(),
  // showing ExceptionText() of the UTF-8 message.
  void ShowException(std::string_view message);
};

// The caption of the program's message boxes: the program's title, "Quorrin",
// whatever the program file is named.
QString ProgramTitle();

// Loads Qt's own texts in `language` (qtbase_zh_CN, qtbase_zh_TW), so that
// Qt's dialogs and buttons speak the window's language. False when they are
// not installed; English needs none.
bool LoadQtTranslations(QCoreApplication& application, TLanguage language);
