// The instructions window: created hidden, its text, shown without blocking
// the main window, hidden (never destroyed) by its close box or a double
// click, centred the first time and later where it was left.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "about_box.h"
#include "main_window.h"
#include "window_system.h"
#include "window_test_support.h"

namespace {

TAboutBox* FindAboutBox() {
  TAboutBox* found = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() != "AboutBox") continue;
    EXPECT_EQ(found, nullptr) << "more than one instructions window";
    found = qobject_cast<TAboutBox*>(window);
  }
  if (found == nullptr) ADD_FAILURE() << "no instructions window";
  return found;
}

const char* const kLines[] = {
    "为了降低我手工编写连接而做此小软件。",
    "此功能很少,但对我来说已经足够,临时不再开发新功能。",
    "用法:",
    "把需要制作的连接按照每一行一个地址存问一个txt文件作为源",
    "文件即可",
    "例如：",
    "http://www.example.com/",
    "mailto:someone@example.com",
    "ftp://ftp.example.com/",
    "等",
    "",
    "此程序，没有详细考虑特殊情况，因此也许会有很多问题，请",
    "谅解。",
    "Brelvo",
    "03-05-03",
};

class AboutBox : public testing::Test {
 protected:
  void SetUp() override {
    box_ = FindAboutBox();
    ASSERT_NE(box_, nullptr);
    memo_ = box_->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo_, nullptr);
  }
  void PressInstructions() {
    QTest::mouseClick(form_.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
  }
  QStringList Lines() { return memo_->toPlainText().split(u'\n'); }

  TForm1 form_;
  TAboutBox* box_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
};

TEST_F(AboutBox, IsCreatedHiddenWithItsTextAndLook) {
  EXPECT_FALSE(box_->isVisible());
  EXPECT_EQ(box_->windowTitle(), "说明");
  EXPECT_EQ(box_->size(), QSize(391, 206));
  EXPECT_EQ(box_->minimumSize(), box_->maximumSize()) << "a fixed frame";
  const Qt::WindowFlags flags = box_->windowFlags();
  EXPECT_EQ(box_->windowType(), Qt::Dialog);
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(box_->font().family(), "MS Sans Serif");
  EXPECT_EQ(box_->font().pixelSize(), 11);

  EXPECT_EQ(memo_->geometry(), QRect(0, 0, 391, 206));
  EXPECT_TRUE(memo_->isReadOnly());
  QStringList expected;
  for (const char* line : kLines) expected.append(QString::fromUtf8(line));
  EXPECT_EQ(Lines(), expected);
}

TEST_F(AboutBox, ShownWithoutBlockingAndOnlyHiddenWhenClosed) {
  const QStringList lines = Lines();
  PressInstructions();
  EXPECT_TRUE(box_->isVisible());
  EXPECT_EQ(box_->windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the main window stays usable";
  PressInstructions();  // already shown: it stays, and comes forward
  EXPECT_TRUE(box_->isVisible());

  QTest::mouseDClick(memo_->viewport(), Qt::LeftButton);
  EXPECT_FALSE(box_->isVisible()) << "a double click in the text closes it";
  EXPECT_EQ(FindAboutBox(), box_) << "closing only hides it";

  PressInstructions();
  EXPECT_TRUE(box_->isVisible());
  EXPECT_TRUE(box_->close()) << "the close box";
  EXPECT_FALSE(box_->isVisible());
  EXPECT_EQ(FindAboutBox(), box_);

  PressInstructions();
  EXPECT_TRUE(box_->isVisible());
  EXPECT_EQ(Lines(), lines);

  // Escape, from the text, where the focus is.
  QTest::keyClick(memo_, Qt::Key_Escape);
  EXPECT_FALSE(box_->isVisible()) << "Escape closes it";
  EXPECT_EQ(FindAboutBox(), box_);
}

// It belongs to the main window, which is always on top: the window system
// keeps it above that window, and it is shown with no text selected. Where
// a window that belongs to another would take the keyboard whenever that
// one is chosen (Wayland), the window system is told of no owner.
TEST_F(AboutBox, StaysAboveTheMainWindowWithNothingSelected) {
  EXPECT_EQ(box_->parentWidget(), &form_);
  EXPECT_TRUE(box_->isWindow());
  form_.show();
  PressInstructions();
  ASSERT_TRUE(box_->windowHandle() != nullptr && form_.windowHandle() != nullptr);
  EXPECT_EQ(box_->windowHandle()->transientParent(),
            OwnedWindowsTakeTheKeyboard() ? nullptr : form_.windowHandle());
  EXPECT_FALSE(memo_->textCursor().hasSelection());
}

// Beside the main window, not over its fields, and on the screen. Where the
// desktop places windows itself (Wayland), it places the instructions as a
// window of their own, and the program reckons no place of its own.
TEST_F(AboutBox, BesideTheMainWindowTheFirstTimeThenWhereItWasLeft) {
  form_.show();
  PressInstructions();
  if (!PositionsAreReal()) {
    ASSERT_TRUE(box_->windowHandle() != nullptr && form_.windowHandle() != nullptr);
    EXPECT_EQ(box_->windowHandle()->transientParent(),
              OwnedWindowsTakeTheKeyboard() ? nullptr : form_.windowHandle());
    EXPECT_FALSE(box_->testAttribute(Qt::WA_Moved)) << "a place reckoned from made-up positions";
    return;
  }
  EXPECT_FALSE(box_->frameGeometry().intersects(form_.frameGeometry()))
      << "the instructions cover the main window";
  EXPECT_TRUE(QApplication::primaryScreen()->availableGeometry().contains(box_->frameGeometry()));
  box_->move(12, 34);
  box_->close();
  PressInstructions();
  EXPECT_EQ(box_->pos(), QPoint(12, 34));
}

TEST_F(AboutBox, LeftOpenItDoesNotKeepTheProgramRunning) {
  form_.show();
  PressInstructions();
  bool lastClosed = false;
  const QMetaObject::Connection watch = QObject::connect(
      qApp, &QGuiApplication::lastWindowClosed, [&lastClosed] { lastClosed = true; });
  QTimer::singleShot(0, &form_, [this, &lastClosed] {
    form_.close();
    // Still running with the instructions window open: end it, as a failure.
    if (!lastClosed) QApplication::exit(1);
  });
  EXPECT_EQ(QApplication::exec(), 0);
  QObject::disconnect(watch);
}

}  // namespace
