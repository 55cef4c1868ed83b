// Every modal dialog of the program is run through here, so that a test can
// answer it in place of a person: the handlers that open dialogs stay the
// same, only the runner is replaced.
#pragma once

#include <functional>
#include <optional>

#include <QString>

class QFileDialog;
class QMessageBox;

// Shows a fully set-up file dialog and gives the confirmed name, or nothing
// when it was cancelled.
using TFileDialogRunner = std::function<std::optional<QString>(QFileDialog& dialog)>;
// Shows a fully set-up message box until it is answered.
using TMessageBoxRunner = std::function<void(QMessageBox& box)>;

// Each returns the runner it replaces; an empty runner lets a person answer.
TFileDialogRunner SetFileDialogRunner(TFileDialogRunner runner);
TMessageBoxRunner SetMessageBoxRunner(TMessageBoxRunner runner);

std::optional<QString> RunFileDialog(QFileDialog& dialog);
void RunMessageBox(QMessageBox& box);
