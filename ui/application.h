// The application object: the message loop, Qt's Chinese translations, and
// the display of an exception that escapes an event handler.
#pragma once

#include <QApplication>
#include <QString>

class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);

  // Runs the event; an exception escaping it is shown and the loop goes on.
  bool notify(QObject* receiver, QEvent* event) override;

  // The stop-icon box with one OK button, captioned with ProgramTitle().
  void ShowException(const QString& message);
};

// The caption of the program's message boxes: the program file's name up to
// its first dot, as ApplicationTitle() gives it.
QString ProgramTitle();

// "Quorrin.exe" gives "Quorrin", "QUORRIN.EXE" gives "Quorrin": the first
// character as it is, the rest in lower case.
QString ApplicationTitle(const QString& programFileName);

// The message with a full stop added when it is not empty and its last
// character sorts after ".".
QString ExceptionText(const QString& message);

// Loads Qt's own zh_CN texts, so that Qt's dialogs and buttons speak the
// window's language. False when they are not installed.
bool LoadQtTranslations(QCoreApplication& application);
