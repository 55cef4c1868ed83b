#include "window_font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

QFont WindowFont() {
  QFont font(QStringLiteral(QUORRIN_WINDOW_FACE));
  font.setPixelSize(QUORRIN_WINDOW_PIXELS);
  return font;
}

int ScreenPixelsPerInch() {
  static const int pixelsPerInch = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
  }();
  return pixelsPerInch;
}

QFont ScreenFont(const TWindowFont& font) {
  QFont screenFont(QString::fromStdString(font.name));
  // Qt has no cell heights: both kinds are taken as the character height.
  screenFont.setPixelSize(std::max(1, std::abs(font.height)));
  screenFont.setBold(font.style.Contains(linkpage::fsBold));
  screenFont.setItalic(font.style.Contains(linkpage::fsItalic));
  screenFont.setUnderline(font.style.Contains(linkpage::fsUnderline));
  screenFont.setStrikeOut(font.style.Contains(linkpage::fsStrikeOut));
  return screenFont;
}

QColor ScreenColor(linkpage::TColor color, const QPalette& palette) {
  // The only system colour a font gets here is the window-text colour it
  // starts with.
  if ((color & 0xFF000000U) != 0) return palette.color(QPalette::WindowText);
  // Qt reads and writes "#RRGGBB" as the page does.
  return QColor::fromString(QString::fromStdString("#" + linkpage::HtmlColorHex(color)));
}

linkpage::TColor ColorValue(const QColor& color) {
  return linkpage::ColorOfHtmlHex(color.toRgb().name(QColor::HexRgb).sliced(1).toStdString()).value_or(0);
}
