#include "modal_dialogs.h"

#include <utility>

#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "fixed_size.h"
#include "window_system.h"

namespace {

// Returned by reference, so that SetFileDialogRunner() changes the very object RunFileDialog()
// reads. It starts empty.
TFileDialogRunner& FileDialogRunner() {
  static TFileDialogRunner runner;
  return runner;
}

TMessageBoxRunner& MessageBoxRunner() {
  static TMessageBoxRunner runner;
  return runner;
}

TDialogRunner& DialogRunner() {
  static TDialogRunner runner;
  return runner;
}

// A box has its one size; it offers no maximise and stays its size when the
// desktop maximises it anyway.
void KeepMessageBoxSize(QMessageBox& box) {
  box.setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  KeepFixedSize(box);
}

}  // namespace

TFileDialogRunner SetFileDialogRunner(TFileDialogRunner runner) {
  return std::exchange(FileDialogRunner(), std::move(runner));
}

TMessageBoxRunner SetMessageBoxRunner(TMessageBoxRunner runner) {
  return std::exchange(MessageBoxRunner(), std::move(runner));
}

TDialogRunner SetDialogRunner(TDialogRunner runner) {
  return std::exchange(DialogRunner(), std::move(runner));
}

std::optional<QString> RunFileDialog(QFileDialog& dialog) {
  if (const TFileDialogRunner& runner = FileDialogRunner()) return runner(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList names = dialog.selectedFiles();
  // Accepted with nothing selected counts as cancelled, which also keeps front() off an empty
  // list.
  if (names.isEmpty()) return std::nullopt;
  return names.front();
}

void RunMessageBox(QMessageBox& box) {
  KeepMessageBoxSize(box);
  if (const TMessageBoxRunner& runner = MessageBoxRunner()) {
    runner(box);
  } else {
    // Shown afresh at its size, it was not answered: its loop runs again.
    do {
      box.exec();
    } while (TakeShownAfresh(box) && box.isVisible());
  }
}

void ShowNoticeBox(QMessageBox& box) {
  KeepMessageBoxSize(box);
  LetOwnerKeepTheKeyboard(box);
  if (const TMessageBoxRunner& runner = MessageBoxRunner()) {
    runner(box);
    box.close();
  } else {
    // After what runs now: a notice at start-up comes after its window.
    QTimer::singleShot(0, &box, &QWidget::show);
  }
}

int RunDialog(QDialog& dialog) {
  if (const TDialogRunner& runner = DialogRunner()) return runner(dialog);
  return dialog.exec();
}
