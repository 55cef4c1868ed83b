// quorrin: the window that turns a list of addresses into a page of links.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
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
#include "window_system.h"
#include "words.h"

namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// No display to show the window on (an ssh session): no X or Wayland
// display named, and no platform chosen for Qt, in its variable or with its
// -platform option (the tests choose offscreen). Qt would stop the program
// with its platform plugin's abort; the program says why instead.
bool FindsNoDesktop(int argc, char** argv) {
  if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM")) return false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-platform" || argument == "--platform") return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Help and version are answered before any window, with no display needed.
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const TStartupArguments startup = ReadStartupArguments(arguments);
  const std::string program = argc > 0 ? QFileInfo(QFile::decodeName(argv[0])).fileName().toStdString() : "quorrin";
  if (startup.request != TStartupArguments::kWindow) {
    UseLanguage(SystemLanguage());
    const std::string text = startup.request == TStartupArguments::kHelp ? StartupHelpText(program)
                                                                           : StartupVersionText(program);
    std::fputs((text + "\n").c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  if (FindsNoDesktop(argc, argv)) {
    UseLanguage(SystemLanguage());
    std::fputs((Filled(Word(TWord::kNoDesktop), {program}) + "\n").c_str(), stderr);
    return 1;
  }
  TApplication application(argc, argv);
  // A write that the program's end cuts short (SIGTERM at a logout, Ctrl+C
  // in its terminal, the session's quit) leaves no hidden file behind.
  linkpage::RemoveUnfinishedPagesWhenInterrupted();
  QObject::connect(&application, &QCoreApplication::aboutToQuit, [] { linkpage::TUnfinishedPages::RemoveAll(); });
  int status = 1;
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
    status = application.exec();
  } catch (const std::exception& error) {
    application.ShowException(error.what());
  } catch (...) {
    application.ShowException({});
  }
  EndAtOnceWhereTeardownHangs(status);
  return status;
}
