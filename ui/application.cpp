#include "application.h"

#include <exception>

#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include "modal_dialogs.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Desktops find the icon and name through the installed quorrin.desktop.
  setDesktopFileName(QStringLiteral("quorrin"));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    // Anything that is no exception object has no message to show.
    ShowException(QString());
  }
  return false;
}

void TApplication::ShowException(const QString& message) {
  QMessageBox box(QMessageBox::Critical, ProgramTitle(), ExceptionText(message), QMessageBox::Ok,
                  activeWindow());
  RunMessageBox(box);
}

QString ProgramTitle() {
  return ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString ApplicationTitle(const QString& programFileName) {
  const QString stem = programFileName.section(u'.', 0, 0);
  return stem.left(1) + stem.mid(1).toLower();
}

QString ExceptionText(const QString& message) {
  if (!message.isEmpty() && message.back() > u'.') return message + u'.';
  return message;
}

bool LoadQtTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_zh_CN"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}
