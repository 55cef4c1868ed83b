// The generate command, end to end with real files and a recording opener.
#include <cstdio>
#include <string_view>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include "choosing_scenarios.h"
#include "engine_page.h"
#include "everyday_lists.h"
#include "generate_scenarios.h"
#include "long_write_scenarios.h"
#include "startup_scenarios.h"
#include "main_window.h"
#include "page_encoding.h"
#include "page_writer.h"
#include "source_reader.h"
#include "test_files.h"
#include "qt_words.h"
#include "window_test_support.h"

namespace {

class Generate : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    // Non-ASCII and a space in every path: names must reach the files unchanged.
    dir_ = QDir(root_.filePath(QStringLiteral("链接 页")));
    // mkpath(".") creates the directory dir_ itself names; the QDir above is only a path until
    // then.
    ASSERT_TRUE(dir_.mkpath(QStringLiteral(".")));
    source_ = dir_.filePath(QStringLiteral("列表.txt"));
    // Mixes line endings and adds a line that is plain text, so the page depends on more than a
    // tidy list of links.
    WriteFile(source_, "http://www.example.com/\r\nmailto:someone@example.com\n链接\n");
  }

  QLineEdit* Edit(const char* name) { return form_.findChild<QLineEdit*>(QString::fromLatin1(name)); }
  void PressStart() { ::PressStart(form_); }
  // The page the engine writes for the source with `settings`.
  std::string EnginePage(const linkpage::TLinkPageSettings& settings) {
    return testsupport::EnginePage(QFile::encodeName(source_).toStdString(), settings);
  }

  QTemporaryDir root_;
  QDir dir_;
  QString source_;
  TForm1 form_;
  TRecordingOpener opener_;
  TScriptedDialogs dialogs_;
};

TEST_F(Generate, DropTypeAndStartWritesThePageAndOpensIt) {
  const QString output = source_ + QStringLiteral(".html");
  // Far longer than the new page, so writing over it without cutting it off would leave a tail of
  // x's and fail the comparison.
  WriteFile(output, std::string(10000, 'x'));  // an older, longer page is replaced
  ASSERT_TRUE(DropFiles(&form_, {source_}));
  // Dropping a source also proposes the output name, the source's full name with .html added.
  ASSERT_EQ(Edit("SaveEdit")->text(), output);
  Edit("TitleEdit")->selectAll();
  // The title holds characters that have a meaning in HTML, so the comparison covers how they are
  // written as well.
  Type(Edit("TitleEdit"), QStringLiteral("我的链接 <&\">"));
  // The third entry of the box corresponds to ltBlank in the expected settings below.
  form_.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(2);

  PressStart();

  linkpage::TLinkPageSettings settings;
  settings.title = "我的链接 <&\">";
  settings.target = linkpage::ltBlank;
  EXPECT_EQ(FileBytes(output), EnginePage(settings));
  EXPECT_EQ(opener_.targets, std::vector<std::string>{QFile::encodeName(output).toStdString()});
  // The page is opened on behalf of this window, whose handle is passed as the owner.
  EXPECT_EQ(opener_.owners, std::vector<shell::TWindowHandle>{form_.winId()});
  // Both names are filled in, so there is nothing to ask for.
  EXPECT_TRUE(dialogs_.fileDialogs.empty());
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor is taken away";
}

// Notepad's "Unicode": the window writes the page the command line writes.
TEST_F(Generate, AUtf16ListDroppedGivesTheCommandLinesPage) {
  for (const auto& list : testsupport::SavedEverydayLists()) {
    if (!list.name.starts_with("Utf16")) continue;
    SCOPED_TRACE(list.name);
    // The lists take turns in the same source file, and each page replaces the one before under
    // the same name.
    WriteFile(source_, list.bytes);
    const QString output = source_ + QStringLiteral(".html");
    ASSERT_TRUE(DropFiles(&form_, {source_}));
    ASSERT_EQ(Edit("SaveEdit")->text(), output);
    PressStart();
    // An empty string means no difference; comparing this way makes a failure show where the pages
    // part instead of printing both.
    EXPECT_EQ(testsupport::FirstDifference(
                  testsupport::ExpectedEverydayPage(testsupport::EverydayPages()[0], list), FileBytes(output)),
              "");
  }
}

// The Qt window as the shared scenarios drive it.
class TQtDriver final : public testsupport::TKeyboardWindowDriver {
 public:
  void TypeSource(const std::string& text) override { Edit("OpenEdit")->setText(QString::fromStdString(text)); }
  void TypeOutput(const std::string& text) override { Edit("SaveEdit")->setText(QString::fromStdString(text)); }
  std::string SourceText() override { return Edit("OpenEdit")->text().toStdString(); }
  std::string OutputText() override { return Edit("SaveEdit")->text().toStdString(); }
  // As a user does: the list opened from the keyboard, the row's entry taken.
  void ChoosePageKind(linkpage::TPageKind kind) override {
    auto* list = form_.findChild<QComboBox*>(QStringLiteral("ComboBox2"));
    ASSERT_NE(list, nullptr);
    const int row = list->findData(static_cast<int>(kind));
    ASSERT_GE(row, 0);
    list->setFocus();
    // Home goes to the first entry; each Down to the next.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->currentIndex(), row);
  }
  void PressGenerate() override {
    PressStart(form_);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor is taken away";
  }
  // The first press clicks the button on the window shown; a press while
  // the progress shows reaches the button however it comes.
  void Press() override {
    auto* start = form_.findChild<QPushButton*>(QStringLiteral("Button4"));
    if (form_.Writing()) {
      start->click();
      return;
    }
    form_.show();
    QTest::mouseClick(start, Qt::LeftButton);
  }
  // The two clicks of a double-click, each a press and a release.
  void DoubleClickGenerate() override {
    QStyleHints* hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(60000);
    auto* start = form_.findChild<QPushButton*>(QStringLiteral("Button4"));
    for (int click = 0; click < 2; ++click) {
      QTest::mouseClick(start, Qt::LeftButton);
      EXPECT_TRUE(QTest::qWaitFor([this] { return !form_.Writing(); }, 60000));
    }
    hints->setMouseDoubleClickInterval(interval);
  }
  // After half a second, the progress dialog, titled, naming the page.
  bool AwaitProgress() override {
    const bool shown = QTest::qWaitFor([this] {
      progress_ = form_.findChild<QProgressDialog*>();
      return progress_ != nullptr && progress_->isVisible();
    }, 10000);
    if (!shown) return false;
    EXPECT_EQ(progress_->windowTitle(), QtWord(TWord::kProgressTitle));
    EXPECT_TRUE(progress_->labelText().contains(Edit("SaveEdit")->text()));
    return true;
  }
  bool AwaitWriteEnd() override {
    const bool ended = QTest::qWaitFor([this] { return !form_.Writing(); }, 60000);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor is taken away";
    return ended;
  }
  bool Writing() override { return form_.Writing(); }
  bool ProgressShown() override {
    auto* progress = form_.findChild<QProgressDialog*>();
    return progress != nullptr && progress->isVisible();
  }
  // Escape is the dialog's shortcut, which only an active window takes. A
  // headless compositor has no keyboard, so no window of its is ever
  // active: there the other acts are tried, and the runs with a keyboard
  // (X11, a weston with one) try Escape.
  std::vector<std::string> WaysToCancel() override {
    form_.show();
    if (!QTest::qWaitFor([this] { return form_.isActiveWindow(); }, 3000)) {
      std::printf("Escape not tried: no window is made active on %s, which has no keyboard\n",
                  qPrintable(QGuiApplication::platformName()));
      return {"取消 clicked", "the dialog closed"};
    }
    return {"取消 clicked", "Escape", "the dialog closed"};
  }
  void CancelBy(const std::string& way) override {
    ASSERT_NE(progress_, nullptr);
    if (way == "取消 clicked") {
      auto* cancel = progress_->findChild<QPushButton*>();
      ASSERT_NE(cancel, nullptr);
      EXPECT_EQ(cancel->text(), QtWord(TWord::kProgressCancel));
      QTest::mouseClick(cancel, Qt::LeftButton);
    } else if (way == "Escape") {
      // The dialog's shortcut, which the active window takes: the dialog in
      // front, as for the user who just pressed 开工.
      progress_->activateWindow();
      EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == progress_; }, 10000))
          << "the progress dialog never became active";
      QTest::keyClick(progress_, Qt::Key_Escape);
    } else {
      progress_->close();
    }
  }
  // Given as a click or Tab gives it; a window not active keeps it for
  // when it is.
  void FocusGenerate() override {
    form_.show();
    form_.findChild<QPushButton*>(QStringLiteral("Button4"))->setFocus();
  }
  // On the progress dialog shown, the key goes to what it gives the focus
  // to and to the dialog itself, which takes what its controls leave.
  void PressKey(testsupport::TKey key) override {
    const Qt::Key code = key == testsupport::TKey::kSpace   ? Qt::Key_Space
                         : key == testsupport::TKey::kEnter ? Qt::Key_Return
                                                            : Qt::Key_Enter;
    auto* progress = form_.findChild<QProgressDialog*>();
    if (progress == nullptr || !progress->isVisible()) {
      QWidget* focus = form_.focusWidget();
      ASSERT_NE(focus, nullptr);
      QTest::keyClick(focus, code);
      return;
    }
    if (QWidget* focus = progress->focusWidget()) QTest::keyClick(focus, code);
    QTest::keyClick(progress, code);
  }
  std::string FocusedControl() override {
    auto* progress = form_.findChild<QProgressDialog*>();
    const QWidget* focus =
        progress != nullptr && progress->isVisible() ? progress->focusWidget() : form_.focusWidget();
    if (focus == nullptr) return "";
    return focus->objectName().isEmpty() ? focus->metaObject()->className() : focus->objectName().toStdString();
  }
  void PressChooseSource() override {
    QTest::mouseClick(form_.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
  }
  void PressChooseOutput() override {
    QTest::mouseClick(form_.findChild<QPushButton*>(QStringLiteral("Button3")), Qt::LeftButton);
  }
  void StartWith(const std::vector<std::string>& names) override {
    QStringList given;
    for (const std::string& name : names) given.append(QString::fromStdString(name));
    form_.TakeStartupSources(given);
  }
  void Drop(const std::vector<std::string>& names) override {
    QStringList dropped;
    for (const std::string& name : names) dropped.append(QString::fromStdString(name));
    EXPECT_TRUE(DropFiles(&form_, dropped));
  }
  void AnswerFileDialog(std::optional<std::string> name) override {
    dialogs_.Answer(name ? std::optional(QString::fromStdString(*name)) : std::nullopt);
  }
  void AnswerOpens(std::error_code refusal) override { opener_.refusal = refusal; }
  std::vector<std::string> Events() override {
    std::vector<std::string> events;
    for (const TAskedFileDialog& dialog : dialogs_.fileDialogs) {
      events.push_back(dialog.mode == QFileDialog::AcceptOpen ? "source dialog" : "output dialog");
    }
    for (const std::string& target : opener_.targets) events.push_back("open " + target);
    for (const TShownMessage& message : dialogs_.messages) {
      EXPECT_EQ(message.buttons, QMessageBox::Ok);
      EXPECT_TRUE(message.icon == QMessageBox::Warning || message.icon == QMessageBox::Information);
      // A notice does not stop the user; a screen reader speaks it as an
      // alert as it appears.
      if (message.icon == QMessageBox::Information) {
        EXPECT_EQ(message.role, QAccessible::AlertMessage);
        EXPECT_EQ(message.spokenText, message.text);
      }
      events.push_back((message.icon == QMessageBox::Warning ? "warning: " : "notice: ") + message.text.toStdString());
    }
    return events;
  }

 private:
  QLineEdit* Edit(const char* name) { return form_.findChild<QLineEdit*>(QString::fromLatin1(name)); }

  TForm1 form_;
  TRecordingOpener opener_;
  TScriptedDialogs dialogs_;
  QProgressDialog* progress_ = nullptr;
};

TEST(GenerateScenarios, OnTheQtWindow) {
  // A factory rather than one driver, so that each call gives a scenario runner a fresh window
  // with empty records.
  testsupport::RunGenerateScenarios([] { return std::make_unique<TQtDriver>(); });
}

TEST(StartupScenarios, OnTheQtWindow) {
  testsupport::RunStartupScenarios([] { return std::make_unique<TQtDriver>(); });
}

TEST(LongWriteScenarios, OnTheQtWindow) {
  testsupport::RunLongWriteScenarios([] { return std::make_unique<TQtDriver>(); });
}

TEST(KeysDuringALongWriteScenario, OnTheQtWindow) {
  testsupport::RunKeysDuringALongWriteScenario([] { return std::make_unique<TQtDriver>(); });
}

TEST(DoubleClickScenarios, OnTheQtWindow) {
  testsupport::RunDoubleClickScenarios([] { return std::make_unique<TQtDriver>(); });
}

TEST(ChoosingScenarios, OnTheQtWindow) {
  testsupport::RunChoosingScenarios([] { return std::make_unique<TQtDriver>(); });
}

}  // namespace
