/*
 * Merges a confirmed choice into a copy of the current font, so that whatever the choice leaves
 * open keeps its old value.
 */
#include "font_choice.h"

namespace {

// Whole characters: a character outside the basic plane is never split.
QString CutFace(const QString& face) {
  // Counts UTF-16 units, while kept counts characters: 31 surrogate pairs end at 62. An unpaired
  // surrogate counts as one character.
  qsizetype end = 0;
  for (int kept = 0; kept < kMaxFaceLength && end < face.size(); ++kept) {
    const bool pair = face[end].isHighSurrogate() && end + 1 < face.size() &&
                      face[end + 1].isLowSurrogate();
    end += pair ? 2 : 1;
  }
  return face.left(end);
}

}  // namespace

TWindowFont ApplyFontChoice(const TWindowFont& current, const TFontChoice& choice) {
  TWindowFont font = current;
  font.name = CutFace(choice.face);
  font.height = choice.height;
  // Emptied first, so that a style switched off in the dialog does not linger.
  font.style = {};
  if (choice.weight > 400) font.style.Include(linkpage::fsBold);
  if (choice.italic) font.style.Include(linkpage::fsItalic);
  if (choice.underline) font.style.Include(linkpage::fsUnderline);
  if (choice.strikeOut) font.style.Include(linkpage::fsStrikeOut);
  if (font.name.compare(current.name, Qt::CaseInsensitive) != 0 || choice.scriptPicked) {
    font.charset = choice.charset;
  }
  if (choice.pickedColor) font.color = *choice.pickedColor;
  return font;
}
