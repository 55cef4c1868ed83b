// The notice, a message that does not stop the user: shown beside the main
// window, which it belongs to and which stays usable; where a window that
// belongs to another would take the keyboard whenever that one is chosen
// (Wayland), the window system is told of no owner. Left open, it does not
// keep the program running once the main window closes.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "main_window.h"
#include "window_system.h"

namespace {

constexpr const char* kMissingList = "quorrin-no-such-list.txt";

// The notice of a list the program was started with and cannot read, once
// it is on the screen.
QPointer<QMessageBox> ShowNotice(TForm1& form) {
  form.TakeStartupSources({QDir::temp().filePath(QString::fromLatin1(kMissingList))});
  QPointer<QMessageBox> notice;
  const auto shown = [&notice] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(window);
      if (box != nullptr && box->isVisible()) notice = box;
    }
    return !notice.isNull();
  };
  EXPECT_TRUE(QTest::qWaitFor(shown, 10000)) << "no notice shown";
  return notice;
}

TEST(Notice, BelongsToTheMainWindowAndLeavesItUsable) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QPointer<QMessageBox> notice = ShowNotice(form);
  ASSERT_FALSE(notice.isNull());
  EXPECT_TRUE(notice->text().contains(QLatin1String(kMissingList))) << notice->text().toStdString();
  EXPECT_EQ(notice->parentWidget(), &form);
  EXPECT_EQ(notice->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the main window stays usable";
  ASSERT_TRUE(notice->windowHandle() != nullptr && form.windowHandle() != nullptr);
  EXPECT_EQ(notice->windowHandle()->transientParent(),
            OwnedWindowsTakeTheKeyboard() ? nullptr : form.windowHandle());
  notice->button(QMessageBox::Ok)->click();
  EXPECT_TRUE(QTest::qWaitFor([&notice] { return notice.isNull(); }, 10000)) << "closing deletes it";
}

TEST(Notice, LeftOpenItDoesNotKeepTheProgramRunning) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QPointer<QMessageBox> notice = ShowNotice(form);
  ASSERT_FALSE(notice.isNull());
  bool lastClosed = false;
  const QMetaObject::Connection watch = QObject::connect(
      qApp, &QGuiApplication::lastWindowClosed, [&lastClosed] { lastClosed = true; });
  QTimer::singleShot(0, &form, [&form, &lastClosed] {
    form.close();
    // Still running with the notice open: end it, as a failure.
    if (!lastClosed) QApplication::exit(1);
  });
  EXPECT_EQ(QApplication::exec(), 0);
  QObject::disconnect(watch);
}

}  // namespace
