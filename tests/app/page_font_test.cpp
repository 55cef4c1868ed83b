// The page font without any window: point size from height and back, the
// font a window starts with, and what a confirmed font dialog changes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "page_font.h"

namespace {

using linkpage::fsBold;
using linkpage::fsItalic;
using linkpage::fsStrikeOut;
using linkpage::fsUnderline;

// The size is the height without its sign, times 72, divided by the pixels per inch and rounded to
// a whole point. So -11 and 11 both give 8 at 96, while -11 at 120 is 6.6 and gives 7.
TEST(PointSize, FromHeightHalvesAwayFromZero) {
  struct TCase {
    int height;
    int pixelsPerInch;
    std::int32_t size;
  };
  const TCase cases[] = {
      {-11, 96, 8},  {11, 96, 8},   {-11, 120, 7}, {-13, 96, 10}, {-16, 96, 12},
      {-2, 96, 2},   // 1.5 rounds up
      {-1, 144, 1},  // 0.5 rounds up
      {2, 96, 2},    {-3, 96, 2},   {0, 96, 0},    {-96, 72, 96}, {-100, 96, 75},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(PointSize(c.height, c.pixelsPerInch), c.size)
        << c.height << " px at " << c.pixelsPerInch << " ppi";
  }
}

// The result is negative because Windows fonts use a negative height for the character height
// without the internal leading. 8 points at 96 are 8 * 96 / 72 = 10.67 pixels, so -11; at 120 they
// are 13.33, so -13.
TEST(PointSize, HeightOfPointsGivesTheCharacterHeight) {
  struct TCase {
    double points;
    int pixelsPerInch;
    int height;
  };
  const TCase cases[] = {
      {8, 96, -11}, {8, 120, -13}, {10, 96, -13}, {10.5, 96, -14}, {11, 96, -15},
      {12, 96, -16}, {36, 96, -48}, {72, 96, -96}, {1.5, 96, -2},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(HeightOfPoints(c.points, c.pixelsPerInch), c.height)
        << c.points << " pt at " << c.pixelsPerInch << " ppi";
    // Sizes from the list come back as they went in.
    if (c.points == static_cast<int>(c.points) && c.pixelsPerInch == 96) {
      // At 96 pixels per inch a pixel is 0.75 point. Rounding to a whole pixel shifts the size by
      // at most 0.375 point, too little to reach another whole size: 8 becomes -11, which is 8.25
      // and rounds back to 8. Sizes such as 10.5 are left out because PointSize gives whole points
      // only.
      EXPECT_EQ(PointSize(c.height, c.pixelsPerInch), c.points);
    }
  }
}

// The height of -11 is 8 points at 96 pixels per inch, and the colour is the value of
// linkpage::clWindowText, which follows the system and isn't a fixed colour.
TEST(WindowFont, StartsAsThePageFontOfAFreshStart) {
  const TWindowFont font;
  EXPECT_EQ(font.name, "MS Sans Serif");
  EXPECT_EQ(font.height, -11);
  EXPECT_TRUE(font.style.Empty());
  EXPECT_EQ(font.color, 0x80000008U);
  EXPECT_EQ(font.charset, kDefaultCharset);
}

// One row per rule: which parts of a confirmed choice are taken.
TEST(ApplyFontChoice, TakesWhatTheRulesSay) {
  const TWindowFont start;  // "MS Sans Serif", -11, no style, 0x80000008, charset 1
  // This font has a colour that differs from the starting one, so a row can tell a colour that was
  // kept from one that was reset.
  TWindowFont red = start;
  red.color = 0x000000FF;

  TFontChoice untouched;  // the dialog confirmed as it opened
  untouched.face = "MS Sans Serif";
  // This differs from the starting font's character set, so a row in which it was taken by mistake
  // would fail.
  untouched.charset = kAnsiCharset;  // the script it happens to show

  struct TCase {
    const char* what;
    TWindowFont current;
    TFontChoice choice;
    TWindowFont expected;
  };
  std::vector<TCase> cases;
  // Each row begins with an untouched choice and expects the current font back. `change` edits the
  // choice and `expect` edits the expected font, so a row states only its differences and
  // everything it doesn't mention has to survive.
  auto add = [&](const char* what, const TWindowFont& current, auto change, auto expect) {
    TCase c{what, current, untouched, current};
    change(c.choice);
    expect(c.expected);
    cases.push_back(c);
  };
  // The generic parameter lets this stand in for either function, the one given the choice or the
  // one given the font.
  auto nothing = [](auto&) {};
  const std::string x31(31, 'x');

  add("confirmed untouched: nothing changes", start, nothing, nothing);
  add("an earlier colour stays when none is picked", red, nothing, nothing);
  add("a picked colour is taken", start,
      [](TFontChoice& c) { c.pickedColor = 0x00FF0000; },
      [](TWindowFont& f) { f.color = 0x00FF0000; });
  // Black is the value 0, so "nothing picked" has to be a separate state of pickedColor and can't
  // be told by testing for zero.
  add("picking black is a choice too", red,
      [](TFontChoice& c) { c.pickedColor = 0; }, [](TWindowFont& f) { f.color = 0; });
  add("height is always taken", start, [](TFontChoice& c) { c.height = -19; },
      [](TWindowFont& f) { f.height = -19; });
  // The character set is taken when the face changes or a script was picked. Otherwise the dialog
  // merely shows one, and the current one stays.
  add("a new face brings its character set", start,
      [](TFontChoice& c) { c.face = "WenQuanYi Micro Hei"; c.charset = 134; },
      [](TWindowFont& f) { f.name = "WenQuanYi Micro Hei"; f.charset = 134; });
  // Faces are compared without regard to case, so this isn't a new face, yet the name still takes
  // the new spelling.
  add("the same face in other case keeps the character set", start,
      [](TFontChoice& c) { c.face = "ms sans SERIF"; c.charset = 134; },
      [](TWindowFont& f) { f.name = "ms sans SERIF"; });
  add("a picked script is taken", start,
      [](TFontChoice& c) { c.charset = 134; c.scriptPicked = true; },
      [](TWindowFont& f) { f.charset = 134; });
  add("weight 400 is not bold", start, [](TFontChoice& c) { c.weight = 400; }, nothing);
  add("weight 401 is bold", start, [](TFontChoice& c) { c.weight = 401; },
      [](TWindowFont& f) { f.style = {fsBold}; });
  add("every style", start,
      [](TFontChoice& c) {
        c.weight = 700;
        c.italic = c.underline = c.strikeOut = true;
      },
      [](TWindowFont& f) { f.style = {fsBold, fsItalic, fsUnderline, fsStrikeOut}; });
  TWindowFont styled = start;
  styled.style = {fsBold, fsUnderline};
  // The current font is bold and underlined and the choice sets only italic, so the result is
  // italic alone.
  add("styles are replaced, not added to", styled, [](TFontChoice& c) { c.italic = true; },
      [](TWindowFont& f) { f.style = {fsItalic}; });
  // From here on, a face that differs from the current one also brings the untouched choice's
  // kAnsiCharset, which is why these rows expect it.
  add("a face of 31 characters is kept whole", start,
      [&](TFontChoice& c) { c.face = x31; },
      [&](TWindowFont& f) { f.name = x31; f.charset = kAnsiCharset; });
  add("a longer face is cut to 31 characters", start,
      [&](TFontChoice& c) { c.face = x31 + "yz"; },
      [&](TWindowFont& f) { f.name = x31; f.charset = kAnsiCharset; });
  // Thirty letters and the first symbol make 31 characters, so the second symbol is dropped. The
  // kept symbol takes four bytes in UTF-8 and two units in UTF-16, and a cut counted in either
  // could fall inside it.
  add("a character outside the basic plane is never split", start,
      [](TFontChoice& c) { c.face = std::string(30, 'x') + "𝔸𝔹"; },
      [](TWindowFont& f) { f.name = std::string(30, 'x') + "𝔸"; f.charset = kAnsiCharset; });
  // The kept name is 31 characters but 33 bytes, since each Chinese character here takes three
  // bytes in UTF-8.
  add("characters, not bytes, are counted", start,
      [](TFontChoice& c) { c.face = std::string(30, 'x') + "宋体"; },
      [](TWindowFont& f) { f.name = std::string(30, 'x') + "宋"; f.charset = kAnsiCharset; });
  // The cut comes before the comparison. The 35 characters offered shrink to 31 capitals, which
  // equal the current face apart from case, so character set 134 isn't taken. Comparing first
  // would see a new face and change it.
  add("a cut face equal to the old one keeps the character set", [&] {
        TWindowFont f;
        f.name = x31;
        return f;
      }(),
      [](TFontChoice& c) { c.face = std::string(31, 'X') + "more"; c.charset = 134; },
      [](TWindowFont& f) { f.name = std::string(31, 'X'); });

  for (const TCase& c : cases) {
    // The rows share the checks below, so the trace is what names the failing row.
    SCOPED_TRACE(c.what);
    const TWindowFont font = ApplyFontChoice(c.current, c.choice);
    EXPECT_EQ(font.name, c.expected.name);
    EXPECT_EQ(font.height, c.expected.height);
    EXPECT_EQ(font.style, c.expected.style);
    EXPECT_EQ(font.color, c.expected.color);
    EXPECT_EQ(font.charset, c.expected.charset);
  }
}

}  // namespace
