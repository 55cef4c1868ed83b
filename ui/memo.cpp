/*
 * Lets the text area handle a double click first, then signals left-button ones.
 */
#include "memo.h"

#include <QMouseEvent>

void TMemo::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}
