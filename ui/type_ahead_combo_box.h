// A combo box that accepts typing: typing the beginning of an entry's text
// selects that entry and completes the text; any other typing leaves no
// entry selected (currentIndex() is -1).
#pragma once

#include <QComboBox>
#include <QString>

class TTypeAheadComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TTypeAheadComboBox(QWidget* parent = nullptr);

 private:
  void FollowTyping(const QString& typed);

  QString typedBefore_;  // what the user had typed, without the completion
};
