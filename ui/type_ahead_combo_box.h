// A combo box that accepts typing: the entry that a rule names for the typed
// text is selected and completes the text; typing for which the rule names
// none leaves no entry selected (currentIndex() is -1).
#pragma once

#include <functional>

#include <QComboBox>
#include <QString>

class TTypeAheadComboBox : public QComboBox {
  Q_OBJECT

 public:
  // The position of the entry that `typed` selects, or -1 for none.
  using TTypeAheadRule = std::function<int(const QString& typed)>;

  explicit TTypeAheadComboBox(QWidget* parent = nullptr);

  // Until a rule is set, typing selects no entry.
  void SetTypeAheadRule(TTypeAheadRule rule) { rule_ = std::move(rule); }

 private:
  void FollowTyping(const QString& typed);

  TTypeAheadRule rule_;
  QString typedBefore_;  // what the user had typed, without the completion
};
