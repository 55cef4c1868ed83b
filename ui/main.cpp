// quorrin: the window that turns a list of addresses into a page of links.
#include <exception>

#include <QFile>
#include <QStringList>

#include "application.h"
#include "main_window.h"
#include "qt_words.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  try {
    // The windows speak the system's language, Qt's own dialogs with them.
    UseLanguage(SystemLanguage());
    LoadQtTranslations(application, LanguageInUse());
    TForm1 Form1;
    // Qt has taken its own options out: what is left names lists.
    QStringList names;
    for (int i = 1; i < argc; ++i) names.append(QFile::decodeName(argv[i]));
    Form1.TakeStartupSources(names);
    Form1.show();
    // The program ends when the main window closes.
    return application.exec();
  } catch (const std::exception& error) {
    application.ShowException(error.what());
  } catch (...) {
    application.ShowException({});
  }
  return 1;
}
