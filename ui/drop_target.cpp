#include "drop_target.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

constexpr const char* kFilterName = "DropTarget";

QStringList LocalFiles(const QMimeData* data) {
  QStringList names;
  if (data == nullptr || !data->hasUrls()) return names;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) names.append(url.toLocalFile());
  }
  return names;
}

// Sits on the window and on each of its controls, because a control that
// takes text drops (an edit field) would otherwise swallow the file.
class TDropFilter final : public QObject {
 public:
  TDropFilter(QWidget& window, TDropHandler handler)
      : QObject(&window), handler_(std::move(handler)) {
    setObjectName(kFilterName);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (LocalFiles(drag->mimeData()).isEmpty()) break;
        drag->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        QStringList names = LocalFiles(drop->mimeData());
        if (names.isEmpty()) break;
        drop->acceptProposedAction();
        handler_(TDroppedFiles(std::move(names)));
        return true;
      }
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TDropHandler handler_;
};

}  // namespace

void DropTarget::Register(QWidget& window, TDropHandler handler) {
  Withdraw(window);
  auto* filter = new TDropFilter(window, std::move(handler));
  window.installEventFilter(filter);
  for (QWidget* control : window.findChildren<QWidget*>()) control->installEventFilter(filter);
  window.setAcceptDrops(true);
}

void DropTarget::Withdraw(QWidget& window) {
  window.setAcceptDrops(false);
  // Deleting the filter also takes it off every object it watched.
  delete window.findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly);
}

