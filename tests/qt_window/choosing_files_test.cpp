// Choosing the source and output: both dialogs and the drop.
#include <cstdlib>

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "window_system.h"
#include "file_dialogs.h"
#include "main_window.h"
#include "main_window_commands.h"
#include "test_files.h"
#include "window_test_support.h"

namespace {

// Gives each test its own main window, built anew by the framework. Tests that walk a table build
// a further window for each row, so typed text from one row cannot reach the next.
class ChoosingFiles : public testing::Test {
 protected:
  // Looks the button up by object name; findChild gives null for a name no button has, so the name
  // must match exactly.
  QPushButton* Button(const char* name) {
    return form_.findChild<QPushButton*>(QString::fromLatin1(name));
  }

  TForm1 form_;
};

// What each dialog's answer does, and what a drop does, the shared choosing
// scenarios tell (ChoosingScenarios, generate_test.cpp).

TEST_F(ChoosingFiles, HowTheDialogsAreSetUp) {
  TScriptedDialogs dialogs;
  dialogs.Answer(std::nullopt);
  dialogs.Answer(std::nullopt);
  QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  QTest::mouseClick(Button("Button3"), Qt::LeftButton);
  ASSERT_EQ(dialogs.fileDialogs.size(), 2U);

  const TAskedFileDialog& source = dialogs.fileDialogs[0];
  EXPECT_EQ(source.mode, QFileDialog::AcceptOpen);
  EXPECT_EQ(source.title, "打开");
  EXPECT_EQ(source.nameFilters, QStringList{"(Text File) (*.[tT][xX][tT])"});
  EXPECT_EQ(source.defaultSuffix, "txt");
  const TAskedFileDialog& output = dialogs.fileDialogs[1];
  EXPECT_EQ(output.mode, QFileDialog::AcceptSave);
  EXPECT_EQ(output.title, "另存为");
  EXPECT_EQ(output.nameFilters, QStringList{"(*.html) (*.[hH][tT][mM][lL])"});
  EXPECT_EQ(output.defaultSuffix, "html");

  for (const TAskedFileDialog& dialog : dialogs.fileDialogs) {
    SCOPED_TRACE(dialog.title.toStdString());
    // Shown as the description alone; no must-exist check, no overwrite prompt.
    EXPECT_TRUE(dialog.options.testFlag(QFileDialog::HideNameFilterDetails));
    EXPECT_TRUE(dialog.options.testFlag(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog.fileMode, QFileDialog::AnyFile);
    EXPECT_TRUE(dialog.sizeGrip);
    EXPECT_EQ(dialog.modality, Qt::ApplicationModal);
    EXPECT_EQ(dialog.parent, &form_) << "a dialog of the main window";
    if (!PositionsAreReal()) {
      // The desktop places it over the window it belongs to.
      EXPECT_FALSE(dialog.moved) << "a place reckoned from made-up positions";
      continue;
    }
    // Centred across, one third of the way down.
    const QRect& area = dialog.screenArea;
    const QRect& place = dialog.geometry;
    EXPECT_LE(std::abs(2 * (place.x() - area.x()) + place.width() - area.width()), 2);
    EXPECT_LE(std::abs(3 * (place.y() - area.y()) + place.height() - area.height()), 3);
  }
}

TEST_F(ChoosingFiles, TheSourceFilterListsAnyCaseOfTxt) {
  const QStringList filters = NameFilters(QString::fromStdString(SourceFilter()));
  ASSERT_EQ(filters.size(), 1);
  // The description has parentheses of its own, so the pattern is what follows the last opening
  // one, less the closing one: *.[tT][xX][tT].
  const QString pattern = filters[0].section(u'(', -1).chopped(1);
  // The converted expression is anchored at both ends, so the whole name has to match.
  const QRegularExpression matcher(QRegularExpression::wildcardToRegularExpression(pattern));
  for (const char* name : {"a.txt", "a.TXT", "notes.Txt"}) EXPECT_TRUE(matcher.match(name).hasMatch()) << name;
  EXPECT_FALSE(matcher.match("a.html").hasMatch());
}

TEST_F(ChoosingFiles, EachDialogOffersItsLastNameAgain) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString chosen = folder.filePath(QStringLiteral("上次.txt"));
  WriteFile(chosen, "a\n");
  TScriptedDialogs dialogs;
  // The first dialog is confirmed to give it a name to remember; the second is cancelled, as only
  // what it offers is checked.
  dialogs.Answer(chosen);
  dialogs.Answer(std::nullopt);
  QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  QTest::mouseClick(Button("Button2"), Qt::LeftButton);
  ASSERT_EQ(dialogs.fileDialogs.size(), 2U);
  EXPECT_EQ(dialogs.fileDialogs[1].offeredDirectory, QDir(folder.path()).absolutePath());
  EXPECT_EQ(dialogs.fileDialogs[1].offeredName, "上次.txt");
}

// Drops land wherever on the window: on the form, an edit field or a
// button, the first file is taken through the source rule (the shared
// choosing scenarios drop on the form with every kind of name).
TEST_F(ChoosingFiles, Drops) {
  struct TCase {
    const char* what;
    const char* onto;
    QStringList names;
    QString openAfter;
    QString saveAfter;
  };
  const TCase cases[] = {
      {"onto the form", "Form1", {"/w/first.txt", "/w/second.txt"}, "/w/first.txt", "/w/first.txt.html"},
      {"onto an edit field", "OpenEdit", {"/w/列表.TXT"}, "/w/列表.TXT", "/w/列表.TXT.html"},
      {"onto a button", "Button4", {"/w/a.txt"}, "/w/a.txt", "/w/a.txt.html"},
      {"refused onto an edit field", "SaveEdit", {"/w/links.list"}, "typed.txt", "typed.html"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TScriptedDialogs notices;
    TForm1 form;
    auto* open = form.findChild<QLineEdit*>(QStringLiteral("OpenEdit"));
    auto* save = form.findChild<QLineEdit*>(QStringLiteral("SaveEdit"));
    open->setText(QStringLiteral("typed.txt"));
    save->setText(QStringLiteral("typed.html"));
    QWidget* target = form.objectName() == c.onto ? &form : form.findChild<QWidget*>(c.onto);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(DropFiles(target, c.names));
    EXPECT_EQ(open->text(), c.openAfter);
    EXPECT_EQ(save->text(), c.saveAfter);
    EXPECT_EQ(notices.messages.size(), c.openAfter == "typed.txt" ? 1U : 0U) << "a refused file is told";
  }
}

// "quorrin LIST" (and a file manager's "Open with"): the first name that is a
// text list is taken, a relative name from the current folder; the shared
// start-up scenarios tell the rest.
TEST_F(ChoosingFiles, AListNamedWhenTheProgramStarts) {
  QTemporaryDir root;
  const QString folder = root.filePath(QStringLiteral("我的 列表"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString list = folder + QStringLiteral("/地址.txt");
  WriteFile(list, "http://www.example.com/\n");
  // Unlike a drop, a missing first name is passed over and the next one tried. With no names both
  // fields stay empty, as nothing is typed beforehand.
  struct TCase {
    const char* what;
    QStringList names;
    QString openAfter;
    QString saveAfter;
  };
  const TCase cases[] = {
      {"a Chinese name in a folder with a space", {list}, list, list + QStringLiteral(".html")},
      {"relative to the current folder", {QStringLiteral("地址.txt")}, list, list + QStringLiteral(".html")},
      {"of several, the first", {list, QStringLiteral("/w/b.txt")}, list, list + QStringLiteral(".html")},
      {"a missing name, then the list", {folder + QStringLiteral("/none.txt"), list}, list,
       list + QStringLiteral(".html")},
      {"none", {}, "", ""},
  };
  // The relative row depends on this: 地址.txt has to come out as the full path in list. The folder
  // must already exist here.
  const testsupport::TCurrentFolder inFolder(QFile::encodeName(folder).toStdString());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // In place before the window takes its names, so that a message raised meanwhile does not wait
    // for a user.
    TScriptedDialogs notices;
    TForm1 form;
    form.TakeStartupSources(c.names);
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("OpenEdit"))->text(), c.openAfter);
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("SaveEdit"))->text(), c.saveAfter);
  }
}

TEST_F(ChoosingFiles, DragsWithoutFilesAreNotTaken) {
  QMimeData data;
  // The path ends in .txt, yet the address is not a local file, so the ending alone must not get
  // the drag accepted.
  data.setUrls({QUrl(QStringLiteral("http://www.example.com/list.txt"))});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // sendEvent returns after the window has handled the event, so its answer can be read at once.
  QApplication::sendEvent(&form_, &enter);
  EXPECT_FALSE(enter.isAccepted());
}

}  // namespace
