// The generate command, end to end with real files and a recording opener.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "everyday_lists.h"
#include "main_window.h"
#include "page_encoding.h"
#include "page_writer.h"
#include "source_reader.h"
#include "test_files.h"
#include "window_test_support.h"

namespace {

// Each test gets its own folder, source file and window. The opener and the dialogs are not handed
// to the form: they take effect by existing, so they have to be alive whenever a test presses the
// start button.
class Generate : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    // Non-ASCII and a space in every path: names must reach the files unchanged.
    dir_ = QDir(root_.filePath(QStringLiteral("链接 页")));
    ASSERT_TRUE(dir_.mkpath(QStringLiteral(".")));
    source_ = dir_.filePath(QStringLiteral("列表.txt"));
    // Line ends are mixed on purpose, CRLF and then LF, and the lines cover a web address, a mail
    // address and plain text.
    WriteFile(source_, "http://www.example.com/\r\nmailto:someone@example.com\n链接\n");
  }

  QLineEdit* Edit(const char* name) { return form_.findChild<QLineEdit*>(QString::fromLatin1(name)); }
  // The click is handled before mouseClick returns, so a test can check files, dialogs and opener
  // straight afterwards. Answers to dialogs have to be queued before this call.
  void PressStart() {
    QTest::mouseClick(form_.findChild<QPushButton*>(QStringLiteral("Button4")), Qt::LeftButton);
  }
  // The page the engine writes for the source with `settings`.
  std::string EnginePage(const linkpage::TLinkPageSettings& settings) {
    // Written beside the source and removed once read, so it does not turn up in FilesInDir or get
    // in the way of a later call.
    const QString expected = dir_.filePath(QStringLiteral("expected.html"));
    linkpage::TSourceLineReader reader;
    // The source is read as it is on disk now, so a test that rewrites it has to do so before
    // asking for the expected page.
    reader.Open(QFile::encodeName(source_).toStdString());
    EXPECT_TRUE(linkpage::WriteLinkPage(reader, QFile::encodeName(expected).toStdString(), settings)
                    .Written());
    std::string page = FileBytes(expected);
    QFile::remove(expected);
    return page;
  }
  QStringList FilesInDir() { return dir_.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

  QTemporaryDir root_;
  QDir dir_;
  QString source_;
  // Declared ahead of the opener and the dialogs, so it is destroyed after them and before the
  // folder with its files.
  TForm1 form_;
  TRecordingOpener opener_;
  TScriptedDialogs dialogs_;
};

TEST_F(Generate, DropTypeAndStartWritesThePageAndOpensIt) {
  // Dropping a file fills in the output field too: the source path with ".html" added, giving
  // "列表.txt.html" and not "列表.html".
  const QString output = source_ + QStringLiteral(".html");
  WriteFile(output, std::string(10000, 'x'));  // an older, longer page is replaced
  ASSERT_TRUE(DropFiles(&form_, {source_}));
  ASSERT_EQ(Edit("SaveEdit")->text(), output);
  Edit("TitleEdit")->selectAll();
  Type(Edit("TitleEdit"), QStringLiteral("我的链接 <&\">"));
  // Entry 2 is 新建页面, which has to reach the page as ltBlank in the settings below.
  form_.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(2);

  PressStart();

  linkpage::TLinkPageSettings settings;
  settings.title = "我的链接 <&\">";
  settings.target = linkpage::ltBlank;
  EXPECT_EQ(FileBytes(output), EnginePage(settings));
  // The opener gets the path in the file system's encoding, as the engine does, not as a QString.
  EXPECT_EQ(opener_.targets, std::vector<std::string>{QFile::encodeName(output).toStdString()});
  EXPECT_EQ(opener_.owners, std::vector<shell::TWindowHandle>{form_.winId()});
  // The drop has filled both fields, so there is nothing left to ask for.
  EXPECT_TRUE(dialogs_.fileDialogs.empty());
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor is taken away";
}

// Notepad's "Unicode": the window writes the page the command line writes.
TEST_F(Generate, AUtf16ListDroppedGivesTheCommandLinesPage) {
  // One window serves all the lists: each round overwrites the source, drops it again and replaces
  // the page of the round before.
  for (const auto& list : testsupport::SavedEverydayLists()) {
    if (!list.name.starts_with("Utf16")) continue;
    SCOPED_TRACE(list.name);
    WriteFile(source_, list.bytes);
    const QString output = source_ + QStringLiteral(".html");
    ASSERT_TRUE(DropFiles(&form_, {source_}));
    ASSERT_EQ(Edit("SaveEdit")->text(), output);
    PressStart();
    // FirstDifference gives an empty text for equal pages, so a failure shows where they part
    // instead of printing both pages whole.
    EXPECT_EQ(testsupport::FirstDifference(
                  testsupport::ExpectedEverydayPage(testsupport::EverydayPages()[0], list), FileBytes(output)),
              "");
  }
}

TEST_F(Generate, AnEmptyOutputFieldAsksForTheOutput) {
  const QString output = dir_.filePath(QStringLiteral("选定.html"));
  // Set directly instead of dropped, because a drop would fill in the output field as well and no
  // dialog would open.
  Edit("OpenEdit")->setText(source_);
  dialogs_.Answer(output);
  PressStart();
  ASSERT_EQ(dialogs_.fileDialogs.size(), 1U);
  EXPECT_EQ(dialogs_.fileDialogs[0].mode, QFileDialog::AcceptSave);
  // The page goes to the answered path in the same run; no second press is needed.
  EXPECT_EQ(FileBytes(output), EnginePage(linkpage::TLinkPageSettings{}));
  EXPECT_EQ(opener_.targets, std::vector<std::string>{QFile::encodeName(output).toStdString()});
}

// No existing file in the source field: the source dialog opens and the
// command ends, even when a file is then chosen.
TEST_F(Generate, NoSourceFileAsksForTheSourceAndWritesNothing) {
  // A folder with a file's name: the path exists, so a check for mere existence would let it
  // through.
  ASSERT_TRUE(dir_.mkpath(QStringLiteral("folder.txt")));
  struct TCase {
    const char* what;
    QString source;
    std::optional<QString> answer;
  };
  const TCase cases[] = {
      {"empty", QString(), std::nullopt},
      {"missing", dir_.filePath(QStringLiteral("missing.txt")), std::nullopt},
      {"a folder", dir_.filePath(QStringLiteral("folder.txt")), std::nullopt},
      {"empty, then a file chosen", QString(), source_},
  };
  const QString output = dir_.filePath(QStringLiteral("out.html"));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // It takes over from the fixture's dialogs while it lives, which gives each case its own count
    // and its own queued answer.
    TScriptedDialogs dialogs;
    dialogs.Answer(c.answer);
    Edit("OpenEdit")->setText(c.source);
    // The output is filled in so that the source is the only thing lacking, and so that a page
    // written by mistake would be at a known path.
    Edit("SaveEdit")->setText(output);
    PressStart();
    // Exactly one dialog, also in the last case: choosing a file there does not lead on to
    // writing, and the user has to press start again.
    ASSERT_EQ(dialogs.fileDialogs.size(), 1U);
    EXPECT_EQ(dialogs.fileDialogs[0].mode, QFileDialog::AcceptOpen);
    EXPECT_FALSE(QFile::exists(output));
    EXPECT_TRUE(opener_.targets.empty());
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

TEST_F(Generate, CancellingTheOutputDialogEndsTheCommand) {
  Edit("OpenEdit")->setText(source_);
  // No value stands for a cancelled dialog; a path would be the file chosen.
  dialogs_.Answer(std::nullopt);
  PressStart();
  EXPECT_EQ(dialogs_.fileDialogs.size(), 1U);
  EXPECT_EQ(FilesInDir(), QStringList{"列表.txt"}) << "nothing written";
  EXPECT_TRUE(opener_.targets.empty()) << "nothing opened";
  EXPECT_TRUE(dialogs_.messages.empty());
}

// A page that cannot be written is reported in Chinese, naming the file and
// the reason, and nothing is opened.
TEST_F(Generate, AFailureIsToldAndNothingIsOpened) {
  struct TCase {
    const char* what;
    QString output;
    const char* reason;
  };
  // The first two outputs cannot be opened for writing. The third could be, and writing to it
  // would destroy the list being read, so it has to be refused beforehand.
  const TCase cases[] = {
      {"no such folder", dir_.filePath(QStringLiteral("无/out.html")), "没有那个文件或目录"},
      {"a folder", dir_.path(), "是一个目录"},
      {"the source itself", source_, "输出文件就是源文件"},
  };
  // Taken once before the loop, so damage done by one case shows in that case and is not taken for
  // the normal state by the next.
  const std::string sourceBefore = FileBytes(source_);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TScriptedDialogs dialogs;
    Edit("OpenEdit")->setText(source_);
    Edit("SaveEdit")->setText(c.output);
    PressStart();
    ASSERT_EQ(dialogs.messages.size(), 1U);
    const TShownMessage& message = dialogs.messages[0];
    EXPECT_EQ(message.text, QStringLiteral("无法写入网页文件“%1”：%2。").arg(c.output, QString::fromUtf8(c.reason)));
    EXPECT_EQ(message.icon, QMessageBox::Warning);
    EXPECT_EQ(message.buttons, QMessageBox::Ok);
    EXPECT_TRUE(opener_.targets.empty());
    EXPECT_EQ(FileBytes(source_), sourceBefore);
  }
}

// A page the desktop will not open is still written, and the user is told
// which page it is and why it did not open.
TEST_F(Generate, APageTheDesktopWillNotOpenIsToldAsWritten) {
  const QString output = dir_.filePath(QStringLiteral("plain"));
  Edit("OpenEdit")->setText(source_);
  Edit("SaveEdit")->setText(output);
  // The recording opener still notes the target but reports this error, as on a desktop without
  // xdg-open.
  opener_.refusal = shell::TOpenError::kNoOpener;
  PressStart();
  EXPECT_EQ(opener_.targets, std::vector<std::string>{QFile::encodeName(output).toStdString()});
  ASSERT_EQ(dialogs_.messages.size(), 1U);
  EXPECT_EQ(dialogs_.messages[0].text,
            QStringLiteral("网页文件“%1”已写好，但无法打开：找不到打开它的程序 xdg-open。").arg(output));
  EXPECT_EQ(dialogs_.messages[0].icon, QMessageBox::Warning);
  // The refusal comes after writing, so the page has to be complete all the same.
  EXPECT_EQ(FileBytes(output), EnginePage({}));
}

}  // namespace
