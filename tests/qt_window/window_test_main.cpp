// Runs the window tests inside the program's own application object, with
// every Qt warning (a misspelt slot in a form's connections, say) counted
// as a failure.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QStyleHints>

#include "application.h"
#include "languages.h"
#include "window_system.h"

namespace {

void FailOnQtWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  // The offscreen platform's own limits (raising a window, size hints for a
  // window manager it does not have) say nothing about the program.
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) {
    return;
  }
  ADD_FAILURE() << "Qt " << (type == QtWarningMsg ? "warning" : "error") << " ["
                << (context.category ? context.category : "") << "]: " << message.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests must work where no display is set up at all.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  // Qt wants a private runtime folder and says so when there is none.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString runtime = QDir::temp().filePath(QStringLiteral("quorrin-window-tests-%1")
                                                      .arg(QString::number(getuid())));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
  }
  qInstallMessageHandler(FailOnQtWarnings);
  TApplication application(argc, argv);
  // Every press of a button is a press of its own, however quickly a test
  // makes the next; the one test of a double-click sets its own time.
  QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
  // The window as it has always been, unless a test chooses another language.
  const testsupport::TLanguageInUse speaking(TLanguage::kSimplifiedChinese);
  LoadQtTranslations(application, TLanguage::kSimplifiedChinese);
  const int status = RUN_ALL_TESTS();
  // Every test has ended and said so: what is left is Qt's own teardown.
  EndAtOnceWhereTeardownHangs(status);
  return status;
}
