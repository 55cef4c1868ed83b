// quorrin: the window that turns a list of addresses into a page of links.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "application.h"
#include "main_window.h"
#include "qt_words.h"
#include "startup_arguments.h"
#include "unfinished_pages.h"

int main(int argc, char** argv) {
  // Help and version are answered before any window, with no display needed.
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const TStartupArguments startup = ReadStartupArguments(arguments);
  if (startup.request != TStartupArguments::kWindow) {
    UseLanguage(SystemLanguage());
    const std::string program = argc > 0 ? QFileInfo(QFile::decodeName(argv[0])).fileName().toStdString() : "quorrin";
    const std::string text = startup.request == TStartupArguments::kHelp ? StartupHelpText(program)
                                                                           : StartupVersionText(program);
    std::fputs((text + "\n").c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  TApplication application(argc, argv);
  // A write that the program's end cuts short (SIGTERM at a logout, Ctrl+C
  // in its terminal, the session's quit) leaves no hidden file behind.
  linkpage::RemoveUnfinishedPagesWhenInterrupted();
  QObject::connect(&application, &QCoreApplication::aboutToQuit, [] { linkpage::TUnfinishedPages::RemoveAll(); });
  try {
    // The windows speak the system's language, Qt's own dialogs with them.
    UseLanguage(SystemLanguage());
    LoadQtTranslations(application, LanguageInUse());
    TForm1 Form1;
    // Qt has taken its own options out: what is left names lists.
    const std::vector<std::string> left(argv + 1, argv + argc);
    QStringList names;
    for (const std::string& name : ReadStartupArguments(left).names) names.append(QFile::decodeName(name.c_str()));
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
