#include "application.h"

#include <exception>

#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include "main_caption.h"
#include "messages.h"
#include "modal_dialogs.h"
#include "qt_words.h"

// argc is a reference because QApplication keeps it: it must live as long as this object.
TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Desktops find the icon and name through the installed quorrin.desktop.
  setDesktopFileName(QStringLiteral("quorrin"));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowException(error.what());
  } catch (...) {
    // Anything that is no exception object has no message to show.
    ShowException({});
  }
  // Reached only after an exception; the event then counts as not handled.
  return false;
}

void TApplication::ShowException(std::string_view message) {
  QMessageBox box(QMessageBox::Critical, ProgramTitle(),
                  QString::fromStdString(ExceptionText(message)), QMessageBox::Ok, activeWindow());
  RunMessageBox(box);
}

QString ProgramTitle() {
  return QStringLiteral(QUORRIN_PROGRAM_TITLE);
}

bool LoadQtTranslations(QCoreApplication& application, TLanguage language) {
  // Qt's own texts are English.
  if (language == TLanguage::kEnglish) return true;
  // The translator must outlive this call, since installing it does not copy it; hence the
  // application as parent.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_") + QtText(LanguageName(language)),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}
