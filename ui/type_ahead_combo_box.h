// A combo box that accepts typing, following app/'s type-ahead: the entry
// that a rule names for the typed text is selected and completes the text;
// typing for which the rule names none leaves no entry selected
// (currentIndex() is -1).
#pragma once

#include <functional>
#include <string_view>

#include <QComboBox>
#include <QString>

#include "type_ahead.h"

class TTypeAheadComboBox : public QComboBox {
  Q_OBJECT

 public:
  // The position of the entry that `typed` (UTF-8) selects, or -1 for none.
  using TTypeAheadRule = std::function<int(std::string_view typed)>;

  explicit TTypeAheadComboBox(QWidget* parent = nullptr);

  // Until a rule is set, typing selects no entry.
  void SetTypeAheadRule(TTypeAheadRule rule) { typeAhead_ = TTypeAhead(std::move(rule)); }

 private:
  void FollowTyping(const QString& typed);

  TTypeAhead typeAhead_{[](std::string_view) { return -1; }};
};
