#include "window_system.h"

#include <cstdio>
#include <cstdlib>

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's Wayland platforms are "wayland", "wayland-egl" and the like.
bool OnWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Told a window is shown once its handle is made and before the window
// system hears of it: the one moment the handle's owner can still be unsaid.
class TOwnerKeyboardKeeper : public QObject {
 public:
  explicit TOwnerKeyboardKeeper(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (QWindow* handle = static_cast<QWidget*>(watched)->windowHandle()) handle->setTransientParent(nullptr);
    }
    return false;
  }
};

}  // namespace

bool PositionsAreReal() {
  return !OnWayland();
}

bool MaximisedSizeIsImposed() {
  return OnWayland();
}

bool OwnedWindowsTakeTheKeyboard() {
  return OnWayland();
}

void LetOwnerKeepTheKeyboard(QWidget& window) {
  // A window that belongs to no other is one the program runs for.
  window.setAttribute(Qt::WA_QuitOnClose, false);
  if (OwnedWindowsTakeTheKeyboard()) new TOwnerKeyboardKeeper(window);
}

void EndAtOnceWhereTeardownHangs(int status) {
  if (!OnWayland()) return;
  std::fflush(nullptr);
  std::_Exit(status);
}
