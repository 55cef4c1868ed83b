// The windows of one fixed size offer no maximise, and survive one all the
// same, as Qt's Wayland title bar or a window manager asks for it: each
// goes back to its size with everything typed in it. On Wayland a window
// that answered a maximise with its own size ends the program at its next
// drawing, so every case runs in a process of its own and draws afterwards.
#include <string>

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "about_box.h"
#include "application.h"
#include "engine_page.h"
#include "main_window.h"
#include "modal_dialogs.h"
#include "window_test_support.h"

namespace {

// How the maximise is asked for.
enum class TAsk {
  kTitleBar,  // as Qt's Wayland title bar does, on the window
  kProgram,   // on the widget
  kFullScreen,
};

struct TMaximiseCase {
  const char* name;
  TAsk ask;
};

const TMaximiseCase kCases[] = {
    {"TitleBar", TAsk::kTitleBar},
    {"Program", TAsk::kProgram},
    {"FullScreen", TAsk::kFullScreen},
};

void Ask(QWidget& window, TAsk ask) {
  switch (ask) {
    case TAsk::kTitleBar:
      window.windowHandle()->setWindowStates(Qt::WindowMaximized);
      break;
    case TAsk::kProgram:
      window.showMaximized();
      break;
    case TAsk::kFullScreen:
      window.windowHandle()->setWindowStates(Qt::WindowFullScreen);
      break;
  }
}

constexpr Qt::WindowStates kGrown = Qt::WindowMaximized | Qt::WindowFullScreen;

bool BackToItsSize(QWidget& window, QSize size) {
  const QWindow* handle = window.windowHandle();
  return handle != nullptr && (handle->windowStates() & kGrown) == 0 && (window.windowState() & kGrown) == 0 &&
         window.isVisible() && handle->isExposed() && window.size() == size;
}

// Draws the window and waits until the window system has shown that
// drawing: a window the compositor refuses never gets that far.
void DrawAndWaitForTheFrame(QWidget& window) {
  window.repaint();
  QWindow* handle = window.windowHandle();
  ASSERT_NE(handle, nullptr);
  // A requested update comes once the window system is done with the last
  // frame.
  bool drawn = false;
  class TUpdateWatch : public QObject {
   public:
    explicit TUpdateWatch(bool& seen) : seen_(seen) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::UpdateRequest) seen_ = true;
      return false;
    }

   private:
    bool& seen_;
  } updates(drawn);
  handle->installEventFilter(&updates);
  handle->requestUpdate();
  EXPECT_TRUE(QTest::qWaitFor([&drawn] { return drawn; }, 10000)) << "the window was never drawn again";
  handle->removeEventFilter(&updates);
}

// Maximises `window` as `ask` says and checks that it is back at `size`,
// shown, and drawn.
void MaximiseAndCheck(QWidget& window, TAsk ask, QSize size) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "a window of one size";
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << "it offers a maximise";
  Ask(window, ask);
  EXPECT_TRUE(QTest::qWaitFor([&window, size] { return BackToItsSize(window, size); }, 10000))
      << "still maximised, not shown again, or not at its size";
  EXPECT_EQ(window.size(), size);
  DrawAndWaitForTheFrame(window);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.size(), size);
}

class Maximise : public testing::TestWithParam<TMaximiseCase> {};

TEST_P(Maximise, TheMainWindowKeepsItsSizeAndWhatWasTypedAndStillWritesThePage) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString source = QDir(root.path()).filePath(QStringLiteral("列表.txt"));
  const QString output = QDir(root.path()).filePath(QStringLiteral("链接.html"));
  WriteFile(source, "http://www.example.com/\nmailto:someone@example.com\n");
  TForm1 form;
  TRecordingOpener opener;
  const auto edit = [&form](const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name)); };
  edit("OpenEdit")->setText(source);
  edit("SaveEdit")->setText(output);
  edit("TitleEdit")->selectAll();
  Type(edit("TitleEdit"), QStringLiteral("我的链接"));
  const QSize size = form.size();
  form.show();

  MaximiseAndCheck(form, GetParam().ask, size);

  EXPECT_EQ(edit("OpenEdit")->text(), source);
  EXPECT_EQ(edit("SaveEdit")->text(), output);
  EXPECT_EQ(edit("TitleEdit")->text(), QStringLiteral("我的链接"));
  TScriptedDialogs dialogs;
  PressStart(form);
  linkpage::TLinkPageSettings settings;
  settings.title = "我的链接";
  EXPECT_EQ(FileBytes(output), testsupport::EnginePage(QFile::encodeName(source).toStdString(), settings));
  EXPECT_EQ(opener.targets.size(), 1U);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_P(Maximise, TheInstructionsKeepTheirSizeAndText) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  auto* about = form.findChild<TAboutBox*>();
  ASSERT_NE(about, nullptr);
  const QString text = about->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();

  MaximiseAndCheck(*about, GetParam().ask, QSize(391, 206));

  EXPECT_EQ(about->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText(), text);
  EXPECT_TRUE(form.isVisible());
}

// The box is shown as every warning is, and stays up until its button is pressed.
TEST_P(Maximise, AWarningBoxKeepsItsSizeAndWaitsForItsAnswer) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QMessageBox box(QMessageBox::Warning, ProgramTitle(), QStringLiteral("无法写入 /no/such/dir/x.html"),
                  QMessageBox::Ok, &form);
  int checks = 0;
  QTimer::singleShot(0, &box, [&] {
    ++checks;
    MaximiseAndCheck(box, GetParam().ask, box.size());
    EXPECT_EQ(box.text(), QStringLiteral("无法写入 /no/such/dir/x.html"));
    EXPECT_TRUE(box.isModal());
    QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
  });
  RunMessageBox(box);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(box.clickedButton(), box.button(QMessageBox::Ok)) << "put away unanswered";
  EXPECT_FALSE(box.isVisible());
}

// The notice that does not stop the user, shown as every notice is.
TEST_P(Maximise, ANoticeKeepsItsSizeAndStaysUntilClosed) {
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto* box = new QMessageBox(QMessageBox::Information, ProgramTitle(), QStringLiteral("留下了 2 个列表"),
                              QMessageBox::Ok, &form);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  const QPointer<QMessageBox> notice(box);
  ShowNoticeBox(*box);
  ASSERT_TRUE(QTest::qWaitFor([&notice] { return notice && notice->isVisible(); }, 10000));

  MaximiseAndCheck(*notice, GetParam().ask, notice->size());

  ASSERT_FALSE(notice.isNull()) << "put away unread";
  EXPECT_EQ(notice->text(), QStringLiteral("留下了 2 个列表"));
  notice->button(QMessageBox::Ok)->click();
  EXPECT_TRUE(QTest::qWaitFor([&notice] { return notice.isNull(); }, 10000)) << "closing deletes it";
}

INSTANTIATE_TEST_SUITE_P(Asked, Maximise, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TMaximiseCase>& info) { return std::string(info.param.name); });

}  // namespace
