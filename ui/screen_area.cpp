/*
 * Measures the screen and the framed window for placing windows on it.
 */
#include "screen_area.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

TScreenArea WorkArea(const QWidget& window) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  // With no screen at all, the window's own size at the origin stands in.
  if (screen == nullptr) return {0, 0, window.width(), window.height()};
  const QRect area = screen->availableGeometry();
  return {area.x(), area.y(), area.width(), area.height()};
}

QSize FrameSize(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  // Differing sizes mean that the desktop's frame is already known.
  if (frame.size() != window.size()) return frame.size();
  // Desktops draw frames of their own, often wider than the style's: room
  // is left for a common one.
  const int border = std::max(window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth), 8);
  const int title = std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight), 32);
  // With a border of 8 and a title of 32, 400 x 300 becomes 416 x 348.
  return window.size() + QSize(2 * border, title + 2 * border);
}

TScreenRect FrameRect(const QWidget& window) {
  const QSize size = FrameSize(window);
  // For a top-level window x() and y() include the frame, so they match the framed size.
  return {window.x(), window.y(), size.width(), size.height()};
}
