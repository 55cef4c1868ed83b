#include "type_ahead_combo_box.h"

#include <QLineEdit>

TTypeAheadComboBox::TTypeAheadComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // Qt's completer fills in the text but leaves the selection where it was.
  setCompleter(nullptr);
  connect(lineEdit(), &QLineEdit::textEdited, this, &TTypeAheadComboBox::FollowTyping);
  // An entry picked from the list: typing starts afresh.
  connect(this, &QComboBox::activated, this, [this] { typeAhead_.Forget(); });
}

void TTypeAheadComboBox::FollowTyping(const QString& typed) {
  QLineEdit* edit = lineEdit();
  const int cursor = edit->cursorPosition();
  TTypeAhead::TStep step = typeAhead_.Follow(typed.toStdString(), cursor == typed.size());
  if (step.position >= count()) step = {-1, false};

  setCurrentIndex(step.position);
  if (step.complete) {
    // The completed rest stays selected, so that further typing replaces it.
    const QString whole = itemText(step.position);
    edit->setText(whole);
    const int completed = static_cast<int>(whole.size());
    edit->setSelection(completed, cursor - completed);
  } else {
    edit->setText(typed);
    edit->setCursorPosition(cursor);
  }
}
