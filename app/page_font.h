// The page font as the windows hold it (face, height in pixels, styles,
// colour value and character set), what a confirmed font dialog changes in
// it, and the point size the page gets from its height.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "font_sizes.h"
#include "link_page_settings.h"
#include "window_look.h"
#include "word_keys.h"

// Character set numbers as the fonts of the target systems know them.
inline constexpr int kAnsiCharset = 0;
inline constexpr int kDefaultCharset = 1;

struct TWindowFont {
  std::string name{linkpage::kDefaultFace};  // UTF-8
  // Pixels; a negative height is the character height, a positive one the
  // cell height with the internal leading. -11 is 8 points at 96 pixels per
  // inch: a window at another resolution starts from StartingPageFont().
  int height = -QUORRIN_WINDOW_PIXELS;
  linkpage::TFontStyles style;
  linkpage::TColor color = linkpage::clWindowText;
  int charset = kDefaultCharset;

  friend bool operator==(const TWindowFont&, const TWindowFont&) = default;
};

// How sizes become heights and back are the page's rules.
using linkpage::HeightOfPoints;
using linkpage::kStandardPixelsPerInch;
using linkpage::PagePoints;
using linkpage::PointSize;

// The page font a window starts with on a screen of `pixelsPerInch`: the
// window's own font, 8 points at every resolution (11 pixels at 96, 16 at 144).
TWindowFont StartingPageFont(int pixelsPerInch);

// What the font dialog says when it is confirmed.
struct TFontChoice {
  std::string face;  // UTF-8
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

// Longest face name a font keeps, in characters; the rest is dropped.
inline constexpr int kMaxFaceLength = 31;

// The font after a confirmed choice. Face (cut to kMaxFaceLength characters),
// height and styles are always taken, bold when the weight is above 400. The
// character set is taken only when the face changed (regardless of case) or a
// script was picked, the colour only when one was picked: the dialog shows a
// script and a colour even when the user never looked at them.
TWindowFont ApplyFontChoice(const TWindowFont& current, const TFontChoice& choice);

// The page font as a window holds it between choices: what its font dialog
// opens showing, changed by a confirmed font choice (ApplyFontChoice) and by
// the colour dialog, whose pick becomes the page colour.
class TPageFontState {
 public:
  TPageFontState() = default;
  explicit TPageFontState(TWindowFont font) : font_(std::move(font)) {}

  const TWindowFont& Font() const { return font_; }
  void Choose(const TFontChoice& choice) { font_ = ApplyFontChoice(font_, choice); }
  void PickColour(linkpage::TColor colour) { font_.color = colour; }

 private:
  TWindowFont font_;
};

// The font dialog's sixteen standard colours, in their usual order.
struct TStandardColor {
  linkpage::TColor value;
  TWord name;
};
std::span<const TStandardColor> StandardColors();

// The font dialog's four styles: regular, italic, bold, bold italic.
inline constexpr TWord kStyleNames[] = {TWord::kStyleRegular, TWord::kStyleItalic, TWord::kStyleBold,
                                        TWord::kStyleBoldItalic};

// The name of a font's style, one of the four, in the language in use.
std::string_view StyleName(linkpage::TFontStyles style);

// A colour value in words, in the language in use: a standard colour by its
// name, the window-text colour as such, any other as #RRGGBB as the page
// writes it.
std::string ColorDescription(linkpage::TColor color);

// What the preview shows, in words for those who cannot see it, in the
// language in use, for example "Arial, 10.5 pt, Bold, underline, Red": face,
// size in points, style, effects and colour (as ColorDescription() says it).
std::string FontDescription(const TWindowFont& font, int pixelsPerInch);
