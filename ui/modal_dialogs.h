// Every modal dialog of the program is run through here, so that a test can
// answer it in place of a person: the handlers that open dialogs stay the
// same, only the runner is replaced.
#pragma once

#include <functional>
#include <optional>

#include <QString>

class QDialog;
class QFileDialog;
class QMessageBox;

// Shows a fully set-up file dialog and gives the confirmed name, or nothing
// when it was cancelled.
using TFileDialogRunner = std::function<std::optional<QString>(QFileDialog& dialog)>;
// Shows a fully set-up message box until it is answered.
using TMessageBoxRunner = std::function<void(QMessageBox& box)>;
// Shows any other fully set-up dialog (font, colour) until it is closed, and
// gives its result code (QDialog::Accepted when confirmed).
using TDialogRunner = std::function<int(QDialog& dialog)>;

// Each returns the runner it replaces; an empty runner lets a person answer.
TFileDialogRunner SetFileDialogRunner(TFileDialogRunner runner);
TMessageBoxRunner SetMessageBoxRunner(TMessageBoxRunner runner);
TDialogRunner SetDialogRunner(TDialogRunner runner);

std::optional<QString> RunFileDialog(QFileDialog& dialog);
void RunMessageBox(QMessageBox& box);
// A message box that does not stop the user, made on the heap and deleted
// when closed: shown once the event loop runs, and left to be read. The
// message box runner answers it as any other, then it is closed.
void ShowNoticeBox(QMessageBox& box);
int RunDialog(QDialog& dialog);
