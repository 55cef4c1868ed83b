// The application object: exception display, Qt's Chinese texts.
#include <stdexcept>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>

#include "application.h"
#include "window_test_support.h"

namespace {

TEST(Application, TitleIsTheProgramFileNameUpToItsFirstDot) {
  struct TCase {
    const char* file;
    const char* title;
  };
  // The name is cut at its first dot, so "a.b.c" gives "a" and ".hidden" gives an empty title.
  // Case matters too: the all-capitals "QUORRIN.EXE" comes out as "Quorrin", while "quorrin" keeps
  // its small q.
  const TCase cases[] = {
      {"quorrin", "quorrin"}, {"Quorrin.exe", "Quorrin"}, {"QUORRIN.EXE", "Quorrin"},
      {"a.b.c", "a"},         {".hidden", ""},            {"", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(ApplicationTitle(QString::fromUtf8(c.file)), c.title) << c.file;
}

TEST(Application, ExceptionTextGetsAFullStopAfterCharactersSortingAfterIt) {
  struct TCase {
    const char* message;
    const char* shown;
  };
  // The last character decides. '/' (0x2F) and '?' (0x3F) sort after '.' (0x2E) and get a full
  // stop; '!', ')' and '-' sort before it and get none, nor does a message already ending in '.'.
  // An empty message stays empty.
  const TCase cases[] = {
      {"", ""},         {"Disk gone", "Disk gone."}, {"Done.", "Done."}, {"Why?", "Why?."},
      {"Stop!", "Stop!"}, {"(a)", "(a)"},            {"a/", "a/."},      {"磁盘", "磁盘."},
      {"a-", "a-"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(ExceptionText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown)) << c.message;
  }
}

class TThrowingObject : public QObject {
 public:
  explicit TThrowingObject(bool standard) : standard_(standard) {}
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    if (standard_) throw std::runtime_error("Disk gone");
    // An int is no std::exception and carries no text, so the message box is expected to be empty
    // but still to appear.
    throw 42;
  }

 private:
  bool standard_;
};

TEST(Application, AnExceptionInAHandlerIsShownAndTheProgramGoesOn) {
  struct TCase {
    bool standard;
    const char* text;
  };
  for (const TCase c : {TCase{true, "Disk gone."}, TCase{false, ""}}) {
    // Made anew for each case, so the count of one message below belongs to this event alone.
    TScriptedDialogs dialogs;
    TThrowingObject object(c.standard);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&object, &event);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, QMessageBox::Critical);
    EXPECT_EQ(dialogs.messages[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(dialogs.messages[0].text, c.text);
    EXPECT_EQ(dialogs.messages[0].title, ProgramTitle());
  }
  EXPECT_EQ(ProgramTitle(), "window_tests");
}

TEST(Application, QtsOwnTextsAreChinese) {
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "确定");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "取消");
}

}  // namespace
