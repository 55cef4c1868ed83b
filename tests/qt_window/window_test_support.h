// Stand-ins for the person and the desktop in the window tests: scripted
// answers for dialogs, a recording shell opener, typing, dropping.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QAccessible>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class TForm1;

#include "link_page_settings.h"
#include "modal_dialogs.h"
#include "shell_open.h"

class QComboBox;
class QDialog;
class QListWidget;
class QWidget;

// What a file dialog looked like when it was run.
struct TAskedFileDialog {
  QFileDialog::AcceptMode mode;
  QString title;
  QStringList nameFilters;
  QString defaultSuffix;
  QFileDialog::Options options;
  QFileDialog::FileMode fileMode;
  bool sizeGrip;
  Qt::WindowModality modality;
  QString offeredDirectory;
  QString offeredName;  // the text in the dialog's name box
  QRect geometry;
  QRect screenArea;
  bool moved;  // placed by the program
  QWidget* parent;
};

struct TShownMessage {
  QMessageBox::Icon icon;
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
  // As assistive technology is told it: the box's role, and its text's name.
  QAccessible::Role role;
  QString spokenText;
};

// A person at one of our own dialogs (font, colour): does what a user would
// with its controls and ends by pressing OK or Cancel.
using TDialogPerson = std::function<void(QDialog& dialog)>;

// Answers file dialogs from a queue (nullopt cancels) and the other dialogs
// by a queue of persons, and records every dialog and message box; the
// previous runners come back at the end.
class TScriptedDialogs {
 public:
  TScriptedDialogs();
  ~TScriptedDialogs();

  void Answer(std::optional<QString> answer) { answers_.push_back(std::move(answer)); }
  void Answer(TDialogPerson person) { persons_.push_back(std::move(person)); }

  std::vector<TAskedFileDialog> fileDialogs;
  std::vector<TShownMessage> messages;
  std::vector<QString> dialogTitles;  // of the other dialogs

 private:
  std::deque<std::optional<QString>> answers_;
  std::deque<TDialogPerson> persons_;
  TFileDialogRunner previousFileRunner_;
  TMessageBoxRunner previousMessageRunner_;
  TDialogRunner previousDialogRunner_;
};

// What a user does in a dialog. Each fails the test when the item, entry or
// button is not there.
void ClickItem(QListWidget* list, const QString& text);
// Picks the entry with the keyboard, as a user does without the mouse.
void PickEntry(QComboBox* combo, const QString& text);
void PressOk(QDialog& dialog);
void PressCancel(QDialog& dialog);

// Records what the program asks the desktop to open, instead of opening it.
class TRecordingOpener {
 public:
  TRecordingOpener();
  ~TRecordingOpener();

  std::vector<std::string> targets;
  std::vector<shell::TWindowHandle> owners;
  std::error_code refusal;  // the desktop's answer to each

 private:
  shell::TShellOpener previous_;
};

// Clicks "开工" and waits until its write has ended and its outcome is shown
// (a minute at most).
void PressStart(TForm1& form);

// Types `text` as an input method commits it (Chinese included).
void Type(QWidget* widget, const QString& text);
// Drags local files onto `widget` and drops them there; false when the
// widget refused the drag.
bool DropFiles(QWidget* widget, const QStringList& names);

// Failure messages show texts as text.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);

// The bytes of a file, empty when it cannot be read.
std::string FileBytes(const QString& name);
void WriteFile(const QString& name, const std::string& bytes);
