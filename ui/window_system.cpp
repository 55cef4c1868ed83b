#include "window_system.h"

#include <QGuiApplication>

namespace {

// Qt's Wayland platforms are "wayland", "wayland-egl" and the like.
bool OnWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

bool PositionsAreReal() {
  return !OnWayland();
}

bool MaximisedSizeIsImposed() {
  return OnWayland();
}
