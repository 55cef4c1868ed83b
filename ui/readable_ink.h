// The colours of text a window draws in colours of its own (the addresses,
// 效果, the font dialog's sample), kept readable on the window's palette as
// app/'s readable_colours says.
#pragma once

#include <QColor>

#include "readable_colours.h"

class QLabel;
class QPalette;

TRgb RgbOf(const QColor& colour);
QColor QtColor(TRgb colour);

// `label` draws its text in `ink`; on a backing as PreviewBacking() says
// where `ink` would not stand out from the window of `window`.
void ShowInk(QLabel& label, const QColor& ink, const QPalette& window);

// `label`, an address, draws its text in AddressColor() of `fixed`.
void ShowAddressInk(QLabel& label, TRgb fixed, const QPalette& window);
