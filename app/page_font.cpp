#include "page_font.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "words.h"

namespace {

// The first `count` characters of UTF-8 text; a character is never split.
std::string FirstCharacters(const std::string& text, int count) {
  std::size_t end = 0;
  for (int kept = 0; kept < count && end < text.size(); ++kept) {
    // Steps over one lead byte; the inner loop then passes the continuation bytes (binary
    // 10xxxxxx) that belong to it, so a three-byte Chinese character counts once.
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

TWindowFont StartingPageFont(int pixelsPerInch) {
  TWindowFont font;
  font.height = HeightOfPoints(QUORRIN_WINDOW_POINTS, pixelsPerInch);
  return font;
}

TWindowFont ApplyFontChoice(const TWindowFont& current, const TFontChoice& choice) {
  TWindowFont font = current;
  font.name = FirstCharacters(choice.face, kMaxFaceLength);
  font.height = choice.height;
  // Styles are replaced, not added to, so an effect cleared in the dialog goes away.
  font.style = {};
  if (choice.weight > 400) font.style.Include(linkpage::fsBold);
  if (choice.italic) font.style.Include(linkpage::fsItalic);
  if (choice.underline) font.style.Include(linkpage::fsUnderline);
  if (choice.strikeOut) font.style.Include(linkpage::fsStrikeOut);
  // The name compared is the one already cut, so choosing the same overlong face again counts as
  // no change and keeps the character set unless a script was picked.
  if (!SameFace(font.name, current.name) || choice.scriptPicked) font.charset = choice.charset;
  if (choice.pickedColor) font.color = *choice.pickedColor;
  return font;
}

namespace {

// The values hold red in the lowest byte and blue in the highest of the three: 0x0000FF is red.
constexpr TStandardColor kStandardColors[] = {
    {0x000000, TWord::kColorBlack},  {0x000080, TWord::kColorMaroon}, {0x008000, TWord::kColorGreen},
    {0x008080, TWord::kColorOlive},  {0x800000, TWord::kColorNavy},   {0x800080, TWord::kColorPurple},
    {0x808000, TWord::kColorTeal},   {0x808080, TWord::kColorGray},   {0xC0C0C0, TWord::kColorSilver},
    {0x0000FF, TWord::kColorRed},    {0x00FF00, TWord::kColorLime},   {0x00FFFF, TWord::kColorYellow},
    {0xFF0000, TWord::kColorBlue},   {0xFF00FF, TWord::kColorFuchsia}, {0xFFFF00, TWord::kColorAqua},
    {0xFFFFFF, TWord::kColorWhite},
};

// Whole points when the height is a whole size's, else to a tenth: 10.5.
std::string PointsText(int height, int pixelsPerInch) {
  const std::int32_t whole = PointSize(height, pixelsPerInch);
  // A whole size is used only if it leads back to the same height. At 96 per inch, -11 gives 8 and
  // 8 gives -11 again, so "8"; -14 gives 11, but 11 gives -15, so the tenths below are used: 14 ×
  // 720 / 96 = 105, shown as "10.5".
  if (pixelsPerInch <= 0 || HeightOfPoints(whole, pixelsPerInch) == -std::abs(height)) {
    return std::to_string(whole);
  }
  const long tenths = std::lround(std::abs(static_cast<double>(height)) * 720.0 / pixelsPerInch);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

std::span<const TStandardColor> StandardColors() {
  return kStandardColors;
}

std::string_view StyleName(linkpage::TFontStyles style) {
  // Bold adds 2 and italic 1, so the index depends on the order of kStyleNames: bold italic is
  // entry 3.
  return Word(kStyleNames[(style.Contains(linkpage::fsBold) ? 2 : 0) + (style.Contains(linkpage::fsItalic) ? 1 : 0)]);
}

std::string FontDescription(const TWindowFont& font, int pixelsPerInch) {
  const std::string_view separator = Word(TWord::kDescriptionSeparator);
  std::string text = font.name;
  text.append(separator).append(Filled(Word(TWord::kFontPoints), {PointsText(font.height, pixelsPerInch)}));
  text.append(separator).append(StyleName(font.style));
  if (font.style.Contains(linkpage::fsUnderline)) text.append(separator).append(Word(TWord::kUnderlined));
  if (font.style.Contains(linkpage::fsStrikeOut)) text.append(separator).append(Word(TWord::kStruckOut));
  text.append(separator).append(ColorDescription(font.color));
  return text;
}

std::string ColorDescription(linkpage::TColor color) {
  if (color == linkpage::clWindowText) return std::string(Word(TWord::kWindowTextColor));
  const auto* standard = std::ranges::find(kStandardColors, color, &TStandardColor::value);
  if (standard != std::ranges::end(kStandardColors)) return std::string(Word(standard->name));
  return "#" + linkpage::HtmlColorHex(color);
}
