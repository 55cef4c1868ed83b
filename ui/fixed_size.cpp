#include "fixed_size.h"

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "window_system.h"

namespace {

constexpr Qt::WindowStates kGrown = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr const char* kShownAfresh = "quorrinShownAfresh";

class TFixedSizeKeeper : public QObject {
 public:
  explicit TFixedSizeKeeper(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_) return false;
    if (event->type() == QEvent::Show && !watching_ && window_.windowHandle() != nullptr) {
      // A maximise asked for on the window itself (Qt's Wayland title bar
      // does so) is told here before the window system hears of it.
      watching_ = true;
      connect(window_.windowHandle(), &QWindow::windowStateChanged, this,
              [this](Qt::WindowState state) { TurnDown(state); });
    }
    // A maximise by the window system itself is told afterwards.
    if (event->type() == QEvent::WindowStateChange) TurnDown(window_.windowState());
    return false;
  }

 private:
  void TurnDown(Qt::WindowStates state) {
    if ((state & kGrown) == 0 || window_.minimumSize() != window_.maximumSize()) return;
    // Both: a maximise asked for on the window is not yet the widget's.
    window_.setWindowState(window_.windowState() & ~kGrown);
    if (QWindow* handle = window_.windowHandle()) handle->setWindowStates(handle->windowStates() & ~kGrown);
    if (MaximisedSizeIsImposed() && window_.isVisible() && !showingAfresh_) {
      // Once the window system is done telling of the maximise: hiding the
      // window ends its surface, which the telling may still be using.
      showingAfresh_ = true;
      QMetaObject::invokeMethod(this, [this] { ShowAfresh(); }, Qt::QueuedConnection);
    }
  }

  // Shown afresh, the window is configured anew at its own size, and the
  // maximise it was given or asked for lapses with its old surface.
  void ShowAfresh() {
    showingAfresh_ = false;
    if (!window_.isVisible()) return;
    window_.setProperty(kShownAfresh, true);
    window_.hide();
    window_.show();
  }

  QWidget& window_;
  bool watching_ = false;
  bool showingAfresh_ = false;
};

}  // namespace

void KeepFixedSize(QWidget& window) {
  new TFixedSizeKeeper(window);
}

bool TakeShownAfresh(QWidget& window) {
  const bool afresh = window.property(kShownAfresh).toBool();
  window.setProperty(kShownAfresh, QVariant());
  return afresh;
}
