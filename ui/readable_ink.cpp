#include "readable_ink.h"

#include <QLabel>
#include <QPalette>

namespace {

TRgb WindowOf(const QPalette& window) {
  return RgbOf(window.color(QPalette::Window));
}

}  // namespace

TRgb RgbOf(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
          static_cast<std::uint8_t>(rgb.blue())};
}

QColor QtColor(TRgb colour) {
  return {colour.red, colour.green, colour.blue};
}

// The roles set on a palette made empty are the label's own, in every colour
// group; the others follow the window's, whatever it changes to.
void ShowInk(QLabel& label, const QColor& ink, const QPalette& window) {
  QPalette colours;
  colours.setColor(QPalette::WindowText, ink);
  const std::optional<TRgb> backing = PreviewBacking(RgbOf(ink), WindowOf(window));
  if (backing) colours.setColor(QPalette::Window, QtColor(*backing));
  label.setPalette(colours);
  label.setAutoFillBackground(backing.has_value());
}

void ShowAddressInk(QLabel& label, TRgb fixed, const QPalette& window) {
  QPalette colours;
  colours.setColor(QPalette::WindowText,
                   QtColor(AddressColor(fixed, WindowOf(window), RgbOf(window.color(QPalette::WindowText)))));
  label.setPalette(colours);
}
