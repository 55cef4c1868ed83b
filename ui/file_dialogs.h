// The open and save dialogs as the window uses them: Execute() is true when
// the user confirmed, and FileName() then holds the chosen name, which the
// dialog offers again the next time.
//
// Both show no read-only box, can be resized, check nothing themselves (no
// must-exist check, no overwrite prompt), are modal, and open centred
// horizontally one third of the way down the screen.
#pragma once

#include <QFileDialog>
#include <QString>

#include "qt_words.h"

class QWidget;

class TFileDialog {
 public:
  TFileDialog(const TFileDialog&) = delete;
  TFileDialog& operator=(const TFileDialog&) = delete;

  bool Execute();
  const QString& FileName() const { return fileName_; }

 protected:
  // `filter` pairs a description with its patterns, "description|*.a;*.b",
  // and more pairs may follow, "|description|patterns". `defaultExt` is the
  // extension added to a name typed without one, written as "*.txt".
  TFileDialog(QWidget* owner, QFileDialog::AcceptMode mode, QString title, QString filter,
              QString defaultExt);

 private:
  QWidget* owner_;
  QFileDialog::AcceptMode mode_;
  QString title_;
  QString filter_;
  QString defaultExt_;
  QString fileName_;
};

class TOpenDialog : public TFileDialog {
 public:
  TOpenDialog(QWidget* owner, QString filter, QString defaultExt)
      : TFileDialog(owner, QFileDialog::AcceptOpen, QtWord(TWord::kSourceDialogTitle), std::move(filter),
                    std::move(defaultExt)) {}
};

class TSaveDialog : public TFileDialog {
 public:
  TSaveDialog(QWidget* owner, QString filter, QString defaultExt)
      : TFileDialog(owner, QFileDialog::AcceptSave, QtWord(TWord::kOutputDialogTitle), std::move(filter),
                    std::move(defaultExt)) {}
};

// "description|*.a;*.b" as the dialog's name filters. Patterns match
// regardless of case, as file names do where the lists come from.
QStringList NameFilters(const QString& filter);
