#include "choice_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFocusEvent>
#include <QTimer>

namespace {

void TellFocusOn(QAbstractItemView* view, int row) {
  if (!QAccessible::isActive() || row < 0) return;
  QAccessibleEvent event(view, QAccessible::Focus);
  event.setChild(row);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void TChoiceList::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  // Qt tells of the list's own focus once this has returned; the item's
  // focus is told after it.
  QTimer::singleShot(0, this, [this] {
    const QListWidgetItem* current = currentItem();
    if (hasFocus() && current != nullptr && current->isSelected()) TellFocusOn(this, currentRow());
  });
}

void TChoiceList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (hasFocus()) {
    QListWidget::currentChanged(current, previous);
  } else {
    // The list view's own part is only the telling of focus.
    QAbstractItemView::currentChanged(current, previous);  // NOLINT(bugprone-parent-virtual-call)
  }
}

void TellCurrentEntry(QComboBox& combo) {
  if (combo.hasFocus() && !combo.view()->isVisible()) TellFocusOn(combo.view(), combo.currentIndex());
}
