#include "type_ahead_combo_box.h"

#include <QLineEdit>

TTypeAheadComboBox::TTypeAheadComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // Qt's completer fills in the text but leaves the selection where it was.
  setCompleter(nullptr);
  connect(lineEdit(), &QLineEdit::textEdited, this, &TTypeAheadComboBox::FollowTyping);
}

void TTypeAheadComboBox::FollowTyping(const QString& typed) {
  QLineEdit* edit = lineEdit();
  int match = rule_ ? rule_(typed) : -1;
  if (match >= count()) match = -1;
  // Completing only while the text grows lets backspace take the completion away.
  const bool growing = typed.size() > typedBefore_.size() && typed.startsWith(typedBefore_);
  typedBefore_ = typed;

  const int cursor = edit->cursorPosition();
  setCurrentIndex(match);
  if (match >= 0 && growing && cursor == typed.size()) {
    // The completed rest stays selected, so that further typing replaces it.
    const QString whole = itemText(match);
    edit->setText(whole);
    const int completed = static_cast<int>(whole.size());
    edit->setSelection(completed, cursor - completed);
  } else {
    edit->setText(typed);
    edit->setCursorPosition(cursor);
  }
}
