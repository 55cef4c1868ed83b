#include "page_font.h"

#include <cmath>
#include <cstdlib>

namespace {

// The first `count` characters of UTF-8 text; a character is never split.
std::string FirstCharacters(const std::string& text, int count) {
  std::size_t end = 0;
  for (int kept = 0; kept < count && end < text.size(); ++kept) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}

// Face names are compared as the system does, without regard to the case of
// ASCII letters.
bool SameFace(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::int32_t PointSize(int height, int pixelsPerInch) {
  if (pixelsPerInch <= 0) return 0;
  const double points = std::abs(static_cast<double>(height)) * 72.0 / pixelsPerInch;
  return static_cast<std::int32_t>(std::lround(points));
}

int HeightOfPoints(double points, int pixelsPerInch) {
  return -static_cast<int>(std::lround(std::abs(points) * pixelsPerInch / 72.0));
}

std::int32_t PagePoints(double points, int pixelsPerInch) {
  return PointSize(HeightOfPoints(points, pixelsPerInch), pixelsPerInch);
}

TWindowFont ApplyFontChoice(const TWindowFont& current, const TFontChoice& choice) {
  TWindowFont font = current;
  font.name = FirstCharacters(choice.face, kMaxFaceLength);
  font.height = choice.height;
  font.style = {};
  if (choice.weight > 400) font.style.Include(linkpage::fsBold);
  if (choice.italic) font.style.Include(linkpage::fsItalic);
  if (choice.underline) font.style.Include(linkpage::fsUnderline);
  if (choice.strikeOut) font.style.Include(linkpage::fsStrikeOut);
  if (!SameFace(font.name, current.name) || choice.scriptPicked) font.charset = choice.charset;
  if (choice.pickedColor) font.color = *choice.pickedColor;
  return font;
}
