#include "page_font.h"

#include <algorithm>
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

namespace {

constexpr TStandardColor kStandardColors[] = {
    {0x000000, "黑色"},   {0x000080, "褐红色"}, {0x008000, "绿色"},   {0x008080, "橄榄色"},
    {0x800000, "藏青色"}, {0x800080, "紫色"},   {0x808000, "深青色"}, {0x808080, "灰色"},
    {0xC0C0C0, "银色"},   {0x0000FF, "红色"},   {0x00FF00, "酸橙色"}, {0x00FFFF, "黄色"},
    {0xFF0000, "蓝色"},   {0xFF00FF, "紫红色"}, {0xFFFF00, "水绿色"}, {0xFFFFFF, "白色"},
};

// Whole points when the height is a whole size's, else to a tenth: 10.5.
std::string PointsText(int height, int pixelsPerInch) {
  const std::int32_t whole = PointSize(height, pixelsPerInch);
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

std::string FontDescription(const TWindowFont& font, int pixelsPerInch) {
  const bool bold = font.style.Contains(linkpage::fsBold);
  const bool italic = font.style.Contains(linkpage::fsItalic);
  std::string text = font.name + "，" + PointsText(font.height, pixelsPerInch) + " 磅，";
  text += kStyleNames[(bold ? 2 : 0) + (italic ? 1 : 0)];
  if (font.style.Contains(linkpage::fsUnderline)) text += "，下划线";
  if (font.style.Contains(linkpage::fsStrikeOut)) text += "，删除线";
  text += "，";
  const auto* standard = std::ranges::find(kStandardColors, font.color, &TStandardColor::value);
  if (font.color == linkpage::clWindowText) {
    text += "窗口文字颜色";
  } else if (standard != std::ranges::end(kStandardColors)) {
    text += standard->name;
  } else {
    text += "#" + linkpage::HtmlColorHex(font.color);
  }
  return text;
}
