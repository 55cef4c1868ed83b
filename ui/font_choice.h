// What the font dialog says when it is confirmed, and how that changes the
// page font.
#pragma once

#include <optional>

#include <QString>

#include "window_font.h"

struct TFontChoice {
  QString face;
  int height = -11;
  int weight = 400;  // 400 regular, 700 bold
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int charset = kAnsiCharset;  // of the script shown in the dialog
  bool scriptPicked = false;   // the user picked an entry of the script list
  // Set only when the user picked an entry of the colour list.
  std::optional<linkpage::TColor> pickedColor;
};

// Longest face name a font keeps; the rest is dropped.
inline constexpr int kMaxFaceLength = 31;

// The font after a confirmed choice. Face (cut to kMaxFaceLength characters),
// height and styles are always taken, bold when the weight is above 400. The
// character set is taken only when the face changed (regardless of case) or a
// script was picked, the colour only when one was picked: the dialog shows a
// script and a colour even when the user never looked at them.
TWindowFont ApplyFontChoice(const TWindowFont& current, const TFontChoice& choice);
