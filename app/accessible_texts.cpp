#include "accessible_texts.h"

#include "words.h"

std::string FontLabelValue(const TWindowFont& font, int pixelsPerInch) {
  return FontDescription(font, pixelsPerInch);
}

std::string ColorLabelValue(const TWindowFont& font) {
  return ColorDescription(font.color);
}

std::string DescriptionWithValue(std::string_view value, const TMainControl& control) {
  return Filled(Word(TWord::kValueAndDescription), {value, control.description ? Word(*control.description) : ""});
}
