// What assistive technology is told of a choice's current entry, beyond what
// Qt tells it.
#pragma once

#include <QListWidget>

class QComboBox;

// A list of choices whose current item is its chosen entry. Focus entering
// it is told as focus on that item, so that a screen reader names the entry
// ("字形 list, 常规"), where Qt tells the list alone; without a chosen entry
// the list is told as a whole, with its description. A current item set
// while the focus is elsewhere (a size typed beside the list) is not told as
// focus, as Qt would, taking the screen reader away from where the user is.
class TChoiceList : public QListWidget {
  Q_OBJECT

 public:
  explicit TChoiceList(QWidget* parent = nullptr) : QListWidget(parent) {}

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

// Tells assistive technology the entry `combo` shows now, while it has the
// focus and is closed: a screen reader names it as the arrow keys change it,
// where Qt tells the change in a way no screen reader reads.
void TellCurrentEntry(QComboBox& combo);
