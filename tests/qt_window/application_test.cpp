// The application object: exception display, Qt's Chinese texts.
#include <stdexcept>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>

#include "application.h"
#include "window_test_support.h"

namespace {

// Throws a standard exception with `message`, or, without one, something
// that is no exception object.
class TThrowingObject : public QObject {
 public:
  explicit TThrowingObject(const char* message) : message_(message) {}
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    if (message_ != nullptr) throw std::runtime_error(message_);
    throw 42;
  }

 private:
  const char* message_;
};

TEST(Application, AnExceptionInAHandlerIsShownAndTheProgramGoesOn) {
  struct TCase {
    const char* message;
    const char* text;
  };
  for (const TCase c : {TCase{"Disk gone", "Disk gone."}, TCase{"磁盘已满", "磁盘已满."},
                        TCase{nullptr, ""}}) {
    TScriptedDialogs dialogs;
    TThrowingObject object(c.message);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&object, &event);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].icon, QMessageBox::Critical);
    EXPECT_EQ(dialogs.messages[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(dialogs.messages[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(dialogs.messages[0].title, ProgramTitle());
  }
  EXPECT_EQ(ProgramTitle(), "Quorrin");
}

TEST(Application, QtsOwnTextsAreChinese) {
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "确定");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "取消");
}

// Qt's own dialogs speak the window's language: its translations of both
// Chinese languages are there, and English needs none.
TEST(Application, QtsOwnTextsInEachLanguage) {
  for (const TLanguage language : {TLanguage::kTraditionalChinese, TLanguage::kEnglish}) {
    EXPECT_TRUE(LoadQtTranslations(*QCoreApplication::instance(), language)) << LanguageName(language);
  }
  EXPECT_TRUE(LoadQtTranslations(*QCoreApplication::instance(), TLanguage::kSimplifiedChinese));
}

}  // namespace
