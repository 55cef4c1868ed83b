// The page font's rules without any window: point size from height, the
// named sizes, and what a confirmed font dialog changes.
#include <gtest/gtest.h>
#include <QPalette>

#include "font_choice.h"
#include "named_font_sizes.h"
#include "window_font.h"
#include "window_test_support.h"

namespace {

using linkpage::fsBold;
using linkpage::fsItalic;
using linkpage::fsStrikeOut;
using linkpage::fsUnderline;

TEST(PointSize, FromHeightHalvesAwayFromZero) {
  struct TCase {
    int height;
    int pixelsPerInch;
    std::int32_t size;
  };
  // The size is |height| * 72 / pixelsPerInch, rounded to the nearest whole number with halves
  // going up. At 96 ppi, -11 gives 8.25 and so 8, while -13 gives 9.75 and so 10. The sign of the
  // height plays no part: 11 and -11 give the same size.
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

TEST(PointSize, HeightOfPointsGivesTheCharacterHeight) {
  struct TCase {
    double points;
    int pixelsPerInch;
    int height;
  };
  // The reverse step is points * pixelsPerInch / 72, rounded and made negative. 8 points at 96 ppi
  // is 10.67, so -11; at 120 ppi it is 13.33, so -13.
  const TCase cases[] = {
      {8, 96, -11}, {8, 120, -13}, {10, 96, -13}, {10.5, 96, -14}, {11, 96, -15},
      {12, 96, -16}, {36, 96, -48}, {72, 96, -96}, {1.5, 96, -2},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(HeightOfPoints(c.points, c.pixelsPerInch), c.height)
        << c.points << " pt at " << c.pixelsPerInch << " ppi";
    // Sizes from the list come back as they went in.
    if (c.points == static_cast<int>(c.points) && c.pixelsPerInch == 96) {
      // Rounding to whole pixels loses nothing here: 10 points become -13, which is 9.75 points
      // and rounds back to 10. A half size could not return, because 10.5 points become -14 and
      // PointSize rounds that to 11.
      EXPECT_EQ(PointSize(c.height, c.pixelsPerInch), c.points);
    }
  }
}

TEST(NamedFontSizes, EachNameIsItsPointsInTheListsOrder) {
  // Largest first. The position counts as well as the pair, because the loop compares entry by
  // entry.
  const std::pair<std::string_view, double> expected[] = {
      {"初号", 42},  {"小初", 36},  {"一号", 26},   {"小一", 24},
      {"二号", 22},  {"小二", 18},  {"三号", 16},   {"小三", 15},
      {"四号", 14},  {"小四", 12},  {"五号", 10.5}, {"小五", 9},
      {"六号", 7.5}, {"小六", 6.5}, {"七号", 5.5},  {"八号", 5},
  };
  const std::span<const TNamedFontSize> sizes = NamedFontSizes();
  // The loop indexes expected with the position in sizes, so a longer list has to stop the test
  // here before it reads past the array.
  ASSERT_EQ(sizes.size(), std::size(expected));
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    EXPECT_EQ(sizes[i].name, expected[i].first) << i;
    EXPECT_EQ(sizes[i].points, expected[i].second) << expected[i].first;
    EXPECT_EQ(PointsOfNamedSize(expected[i].first), expected[i].second) << expected[i].first;
  }
  // Only the exact name: trimming is the caller's, as it is for numbers.
  for (const std::string_view other : {"", "五", "五号 ", " 五号", "5号", "大号", "10.5"}) {
    EXPECT_EQ(PointsOfNamedSize(other), std::nullopt) << '"' << other << '"';
  }
}

TEST(WindowFont, ColoursOnTheScreen) {
  QPalette palette;
  palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
  // The low byte of a colour value is red and the third is blue: 0x00563412 is red 0x12, green
  // 0x34, blue 0x56. Reading it as RGB would swap red and blue.
  EXPECT_EQ(ScreenColor(0x00563412, palette), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(ScreenColor(0x000000FF, palette), QColor(255, 0, 0));
  // This value names a system colour instead of holding one, so the result comes from the palette,
  // set above to a colour that no default would match by chance.
  EXPECT_EQ(ScreenColor(linkpage::clWindowText, palette), QColor(1, 2, 3));
  // ColorValue is the inverse of ScreenColor for plain colours and puts the bytes back in the same
  // order.
  EXPECT_EQ(ColorValue(QColor(0x12, 0x34, 0x56)), 0x00563412U);
  EXPECT_EQ(ColorValue(QColor(Qt::white)), 0x00FFFFFFU);
}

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
  TWindowFont start;  // "MS Sans Serif", -11, no style, 0x80000008, charset 1
  // A current font whose colour differs from the starting one, so that keeping the colour can be
  // told from resetting it.
  TWindowFont red = start;
  red.color = 0x000000FF;

  // Fields not set here keep the defaults of TFontChoice. The first row expects no change at all
  // from them, which also means that the default height has to agree with the -11 of the starting
  // font.
  TFontChoice untouched;  // the dialog confirmed as it opened
  untouched.face = QStringLiteral("MS Sans Serif");
  // It is named differently from the font's own character set on purpose: the rows that expect no
  // change show that the script on display is not taken by itself.
  untouched.charset = kAnsiCharset;  // the script it happens to show

  struct TCase {
    const char* what;
    TWindowFont current;
    TFontChoice choice;
    TWindowFont expected;
  };
  std::vector<TCase> cases;
  // Builds a row from the untouched choice and an expected result equal to the current font. The
  // two callbacks then alter only what the row is about, so each rule is tested with everything
  // else at rest.
  auto add = [&](const char* what, const TWindowFont& current, auto change, auto expect) {
    TCase c{what, current, untouched, current};
    change(c.choice);
    expect(c.expected);
    cases.push_back(c);
  };
  // The generic parameter lets the same lambda stand for an unchanged TFontChoice and an unchanged
  // TWindowFont.
  auto nothing = [](auto&) {};

  add("confirmed untouched: nothing changes", start, nothing, nothing);
  add("an earlier colour stays when none is picked", red, nothing, nothing);
  add("a picked colour is taken", start,
      [](TFontChoice& c) { c.pickedColor = 0x00FF0000; },
      [](TWindowFont& f) { f.color = 0x00FF0000; });
  // Black is the value 0, so a picked colour has to be told from no pick by something other than
  // being non-zero.
  add("picking black is a choice too", red,
      [](TFontChoice& c) { c.pickedColor = 0; }, [](TWindowFont& f) { f.color = 0; });
  add("height is always taken", start, [](TFontChoice& c) { c.height = -19; },
      [](TWindowFont& f) { f.height = -19; });
  add("a new face brings its character set", start,
      [](TFontChoice& c) { c.face = QStringLiteral("WenQuanYi Micro Hei"); c.charset = 134; },
      [](TWindowFont& f) { f.name = QStringLiteral("WenQuanYi Micro Hei"); f.charset = 134; });
  // Faces are compared without regard to case. The new spelling is still stored, but 134 is
  // ignored because the face counts as the same and no script was picked.
  add("the same face in other case keeps the character set", start,
      [](TFontChoice& c) { c.face = QStringLiteral("ms sans SERIF"); c.charset = 134; },
      [](TWindowFont& f) { f.name = QStringLiteral("ms sans SERIF"); });
  add("a picked script is taken", start,
      [](TFontChoice& c) { c.charset = 134; c.scriptPicked = true; },
      [](TWindowFont& f) { f.charset = 134; });
  // Together with the next row this fixes the threshold: bold begins above 400, not at it.
  add("weight 400 is not bold", start, [](TFontChoice& c) { c.weight = 400; }, nothing);
  add("weight 401 is bold", start, [](TFontChoice& c) { c.weight = 401; },
      [](TWindowFont& f) { f.style = {fsBold}; });
  add("every style", start,
      [](TFontChoice& c) {
        c.weight = 700;
        c.italic = c.underline = c.strikeOut = true;
      },
      [](TWindowFont& f) { f.style = {fsBold, fsItalic, fsUnderline, fsStrikeOut}; });
  // Bold and underline are set beforehand, and both have to vanish when the choice has only
  // italic.
  TWindowFont styled = start;
  styled.style = {fsBold, fsUnderline};
  add("styles are replaced, not added to", styled, [](TFontChoice& c) { c.italic = true; },
      [](TWindowFont& f) { f.style = {fsItalic}; });
  // The face is new, so its character set comes along, here the one that the untouched choice
  // already holds.
  add("a face of 31 characters is kept whole", start,
      [](TFontChoice& c) { c.face = QString(31, u'x'); },
      [](TWindowFont& f) { f.name = QString(31, u'x'); f.charset = kAnsiCharset; });
  add("a longer face is cut to 31 characters", start,
      [](TFontChoice& c) { c.face = QString(31, u'x') + QStringLiteral("yz"); },
      [](TWindowFont& f) { f.name = QString(31, u'x'); f.charset = kAnsiCharset; });
  // The limit counts characters, not UTF-16 units. 30 x's and the first 𝔸 are 31 characters in 32
  // units; cutting at 31 units would leave half a surrogate pair at the end.
  add("a character outside the basic plane is never split", start,
      [](TFontChoice& c) { c.face = QString(30, u'x') + QStringLiteral("𝔸𝔹"); },
      [](TWindowFont& f) { f.name = QString(30, u'x') + QStringLiteral("𝔸"); f.charset = kAnsiCharset; });
  // The face is cut before it is compared. 31 X's and "more" shrink to 31 X's, which match the old
  // name but for case, so 134 is not taken. Comparing first would see a new face.
  add("a cut face equal to the old one keeps the character set", [] {
        TWindowFont f;
        f.name = QString(31, u'x');
        return f;
      }(),
      [](TFontChoice& c) { c.face = QString(31, u'X') + QStringLiteral("more"); c.charset = 134; },
      [](TWindowFont& f) { f.name = QString(31, u'X'); });

  // The fields are compared one by one so that a failure names the part that went wrong, with the
  // row's description from the trace.
  for (const TCase& c : cases) {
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
