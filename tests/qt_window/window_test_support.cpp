#include "window_test_support.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include "main_window.h"

TScriptedDialogs::TScriptedDialogs() {
  previousFileRunner_ = SetFileDialogRunner([this](QFileDialog& dialog) -> std::optional<QString> {
    auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    fileDialogs.push_back({dialog.acceptMode(), dialog.windowTitle(), dialog.nameFilters(),
                           dialog.defaultSuffix(), dialog.options(), dialog.fileMode(),
                           dialog.isSizeGripEnabled(), dialog.windowModality(),
                           dialog.directory().absolutePath(),
                           nameBox != nullptr ? nameBox->text() : QString(), dialog.geometry(),
                           dialog.screen()->availableGeometry(), dialog.testAttribute(Qt::WA_Moved),
                           dialog.parentWidget()});
    if (answers_.empty()) {
      ADD_FAILURE() << "file dialog \"" << dialog.windowTitle().toStdString()
                    << "\" was run with no answer scripted";
      return std::nullopt;
    }
    const bool confirmed = answers_.front().has_value();
    const QString name = answers_.front().value_or(QString());
    answers_.pop_front();
    if (!confirmed) return std::nullopt;
    return name;
  });
  previousMessageRunner_ = SetMessageBoxRunner([this](QMessageBox& box) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&box);
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QAccessibleInterface* spokenLabel = label != nullptr ? QAccessible::queryAccessibleInterface(label) : nullptr;
    messages.push_back({box.icon(), box.windowTitle(), box.text(), box.standardButtons(),
                        spoken != nullptr ? spoken->role() : QAccessible::NoRole,
                        spokenLabel != nullptr ? spokenLabel->text(QAccessible::Name) : QString()});
  });
  previousDialogRunner_ = SetDialogRunner([this](QDialog& dialog) {
    dialogTitles.push_back(dialog.windowTitle());
    if (persons_.empty()) {
      ADD_FAILURE() << "dialog \"" << dialog.windowTitle().toStdString()
                    << "\" was run with no answer scripted";
      return static_cast<int>(QDialog::Rejected);
    }
    const TDialogPerson person = std::move(persons_.front());
    persons_.pop_front();
    dialog.show();
    person(dialog);
    if (dialog.isVisible()) {
      ADD_FAILURE() << "dialog \"" << dialog.windowTitle().toStdString()
                    << "\" was left open; cancelled";
      dialog.reject();
    }
    return dialog.result();
  });
}

// The hooks are restored first, then leftover answers are reported; an unused answer means that an
// expected dialog never ran.
TScriptedDialogs::~TScriptedDialogs() {
  SetFileDialogRunner(std::move(previousFileRunner_));
  SetMessageBoxRunner(std::move(previousMessageRunner_));
  SetDialogRunner(std::move(previousDialogRunner_));
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answer(s) never asked for";
  EXPECT_TRUE(persons_.empty()) << persons_.size() << " scripted dialog answer(s) never asked for";
}

// Clicks the first of the items whose text matches exactly. A failed ASSERT leaves only this
// helper, and the test that called it runs on.
void ClickItem(QListWidget* list, const QString& text) {
  ASSERT_NE(list, nullptr);
  const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
  ASSERT_FALSE(items.isEmpty()) << "no item \"" << text.toStdString() << "\" in "
                                << list->objectName().toStdString();
  // An item outside the visible part has a rectangle outside the viewport, where the click would
  // miss it. The rectangle is in viewport coordinates, hence the click on the viewport and not on
  // the list.
  list->scrollToItem(items.front());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(items.front()).center());
  EXPECT_EQ(list->currentItem(), items.front());
}

void PickEntry(QComboBox* combo, const QString& text) {
  ASSERT_NE(combo, nullptr);
  const int index = combo->findText(text);
  ASSERT_GE(index, 0) << "no entry \"" << text.toStdString() << "\" in "
                      << combo->objectName().toStdString();
  // Home gives a known start whatever was chosen before. For index 2 the keys are Home, Down,
  // Down, and the combo passes through each entry on the way; the check at the end catches a key
  // that did not move it by one.
  QTest::keyClick(combo, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(combo->currentIndex(), index);
}

namespace {

// A button with the given object name wins; otherwise the dialog's button box is asked for the
// standard one. Null when neither exists, which Press reports.
QPushButton* DialogButton(QDialog& dialog, const char* name, QDialogButtonBox::StandardButton role) {
  if (auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name))) return button;
  if (auto* box = dialog.findChild<QDialogButtonBox*>()) return box->button(role);
  return nullptr;
}

void Press(QDialog& dialog, const char* name, QDialogButtonBox::StandardButton role) {
  QPushButton* button = DialogButton(dialog, name, role);
  ASSERT_NE(button, nullptr) << "no " << name << " in " << dialog.windowTitle().toStdString();
  // A disabled button swallows the click without a word, and the failure would only show later as
  // a dialog left open.
  ASSERT_TRUE(button->isEnabled()) << name << " is disabled";
  QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

void PressOk(QDialog& dialog) {
  Press(dialog, "OkButton", QDialogButtonBox::Ok);
}

void PressCancel(QDialog& dialog) {
  Press(dialog, "CancelButton", QDialogButtonBox::Cancel);
}

TRecordingOpener::TRecordingOpener() {
  // The refusal is read at each call, so a test can change it between two opens. Its default value
  // means success.
  previous_ = shell::SetShellOpener([this](shell::TWindowHandle owner, const std::string& target) {
    owners.push_back(owner);
    targets.push_back(target);
    return refusal;
  });
}

TRecordingOpener::~TRecordingOpener() {
  shell::SetShellOpener(std::move(previous_));
}

void PressStart(TForm1& form) {
  QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button4")), Qt::LeftButton);
  // qWaitFor keeps handling events while it polls Writing(), so a write that reports back through
  // the event loop can end; a plain sleep would hold it up.
  EXPECT_TRUE(QTest::qWaitFor([&form] { return !form.Writing(); }, 60000)) << "the write never ended";
}

// The text arrives in one piece and without key events, so no keyboard layout is needed. sendEvent
// delivers it before returning.
void Type(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

// Sends the enter event and then the drop, both at the widget's centre. The events only point to
// the mime data, so it has to outlive both.
bool DropFiles(QWidget* widget, const QStringList& names) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& name : names) urls.append(QUrl::fromLocalFile(name));
  data.setUrls(urls);
  // File managers offer the names as plain text too, which edit fields take.
  QStringList text;
  for (const QUrl& url : urls) text.append(url.toString());
  data.setText(text.join(u'\n'));
  const QPoint centre = widget->rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &enter);
  // As in a real drag, a widget that refuses the enter event never gets the drop.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &drop);
  return drop.isAccepted();
}

// Binary mode keeps CR LF as it is on every platform. A stream that failed to open reads as ended
// at once, which gives the empty string.
std::string FileBytes(const QString& name) {
  std::ifstream in(QFile::encodeName(name).toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The stream closes on return, so the bytes can be read back straight
// after the call.
void WriteFile(const QString& name, const std::string& bytes) {
  std::ofstream out(QFile::encodeName(name).toStdString(), std::ios::binary | std::ios::trunc);
  out << bytes;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in QString's own
// namespace, the global one.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

// Two texts print as {"a", "b"} and an empty list as {}.
void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{';
  for (qsizetype i = 0; i < texts.size(); ++i) {
    if (i > 0) *out << ", ";
    PrintTo(texts[i], out);
  }
  *out << '}';
}
