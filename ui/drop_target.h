// Files dropped on a window.
#pragma once

#include <functional>
#include <utility>

#include <QString>
#include <QStringList>

class QWidget;

// The names of the files of one drop, in the order the desktop gave them,
// each whole, however long.
class TDroppedFiles {
 public:
  explicit TDroppedFiles(QStringList names) : names_(std::move(names)) {}

  int Count() const { return static_cast<int>(names_.size()); }
  // The name at `index`, or an empty name past the end.
  QString File(int index) const { return names_.value(index); }

 private:
  QStringList names_;
};

using TDropHandler = std::function<void(const TDroppedFiles& drop)>;

struct DropTarget {
  // From now on, files dropped anywhere on `window`, its controls included,
  // go to `handler`; drags that carry no local file are left to the controls.
  static void Register(QWidget& window, TDropHandler handler);
  // Ends what Register began; the window then refuses dropped files.
  static void Withdraw(QWidget& window);
};

