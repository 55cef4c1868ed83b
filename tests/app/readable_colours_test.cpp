// Colours that stay readable: contrast as the accessibility guidelines
// measure it, the addresses' colours on light and dark windows, and the
// backing of a colour's preview.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "readable_colours.h"

void PrintTo(const TRgb& colour, std::ostream* out) {
  *out << "rgb(" << int{colour.red} << ", " << int{colour.green} << ", " << int{colour.blue} << ")";
}

namespace {

constexpr TRgb kWhite{255, 255, 255};
constexpr TRgb kBlack{0, 0, 0};
// Qt's light window, and a dark theme's (qt6ct's "darker") window and text.
constexpr TRgb kLightWindow{239, 239, 239};
constexpr TRgb kDarkWindow{0x22, 0x20, 0x20};
constexpr TRgb kDarkText{255, 255, 255};

TEST(Contrast, AsTheGuidelinesMeasureIt) {
  struct TCase {
    TRgb a, b;
    double ratio;
  };
  const TCase cases[] = {
      {kBlack, kWhite, 21.0},           {kWhite, kBlack, 21.0},        {kLightWindow, kLightWindow, 1.0},
      {kHomePageColor, kDarkWindow, 1.89}, {kMailColor, kDarkWindow, 3.16}, {kMailColor, kLightWindow, 4.47},
      {kHomePageColor, kLightWindow, 7.47}, {{0x77, 0x77, 0x77}, kWhite, 4.48},
  };
  for (const TCase& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005) << testing::PrintToString(c.a);
  EXPECT_EQ(RgbOfColor(0x00563412), (TRgb{0x12, 0x34, 0x56})) << "0x00BBGGRR";
}

TEST(Contrast, ADarkPaletteHasTextLighterThanItsWindow) {
  EXPECT_TRUE(IsDarkPalette(kDarkWindow, kDarkText));
  EXPECT_FALSE(IsDarkPalette(kLightWindow, kBlack));
  EXPECT_FALSE(IsDarkPalette(kWhite, kWhite));
}

// A colour that reads stays as it is; one that does not moves toward white
// or black, as little as it takes, keeping its hue.
TEST(Contrast, ReadableOnMovesAColourOnlyAsFarAsItMust) {
  struct TCase {
    const char* what;
    TRgb colour, background;
    double ratio;
  };
  const TCase cases[] = {
      {"blue on a dark window", kHomePageColor, kDarkWindow, 4.5},
      {"green on a dark window", kMailColor, kDarkWindow, 4.5},
      {"black on a dark window", kBlack, kDarkWindow, 4.5},
      {"yellow on white", {255, 255, 0}, kWhite, 4.5},
      {"grey on mid grey", {0x70, 0x70, 0x70}, {0x77, 0x77, 0x77}, 4.5},
      {"white on white, three to one", kWhite, kWhite, 3.0},
      {"blue on white", kHomePageColor, kWhite, 4.5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TRgb readable = ReadableOn(c.colour, c.background, c.ratio);
    EXPECT_GE(ContrastRatio(readable, c.background), c.ratio) << testing::PrintToString(readable);
    if (ContrastRatio(c.colour, c.background) >= c.ratio) {
      EXPECT_EQ(readable, c.colour);
    }
  }
  const TRgb blue = ReadableOn(kHomePageColor, kDarkWindow);
  EXPECT_EQ(blue.blue, 255);
  EXPECT_EQ(blue.red, blue.green) << "still blue, lighter";
  EXPECT_LT(blue.red, 200) << "no lighter than it must be";
  EXPECT_LT(ContrastRatio(ReadableOn(kMailColor, kDarkWindow), kDarkWindow), 4.6) << "the least step";
}

// The form's blue and green on the light window they were chosen for, even
// where the green falls short of 4.5:1 by a hair; readable on a dark one.
TEST(Contrast, TheAddressesKeepTheirColoursOnALightPaletteAndReadOnADarkOne) {
  for (const TRgb fixed : {kHomePageColor, kMailColor}) {
    SCOPED_TRACE(testing::PrintToString(fixed));
    EXPECT_EQ(AddressColor(fixed, kLightWindow, kBlack), fixed);
    EXPECT_EQ(AddressColor(fixed, kWhite, kBlack), fixed);
    const TRgb dark = AddressColor(fixed, kDarkWindow, kDarkText);
    EXPECT_GE(ContrastRatio(dark, kDarkWindow), kTextContrast);
  }
  EXPECT_NE(AddressColor(kHomePageColor, kDarkWindow, kDarkText), AddressColor(kMailColor, kDarkWindow, kDarkText))
      << "the two addresses still differ";
  // A colour that reads on the dark window keeps it.
  EXPECT_EQ(AddressColor({0x80, 0xC0, 0xFF}, kDarkWindow, kDarkText), (TRgb{0x80, 0xC0, 0xFF}));
}

TEST(Contrast, APreviewIsBackedWhereItsColourWouldVanish) {
  struct TCase {
    const char* what;
    TRgb ink, window;
    std::optional<TRgb> backing;
  };
  const TCase cases[] = {
      {"black on a dark window", kBlack, kDarkWindow, kWhite},
      {"navy on a dark window", {0, 0, 128}, kDarkWindow, kWhite},
      {"white on a light window", kWhite, kLightWindow, kBlack},
      {"yellow on a light window", {255, 255, 0}, kLightWindow, kBlack},
      {"the window's text on a dark window", kDarkText, kDarkWindow, std::nullopt},
      {"red on a light window", {255, 0, 0}, kLightWindow, std::nullopt},
      {"black on a light window", kBlack, kLightWindow, std::nullopt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<TRgb> backing = PreviewBacking(c.ink, c.window);
    EXPECT_EQ(backing, c.backing);
    if (backing) {
      EXPECT_GE(ContrastRatio(c.ink, *backing), kTextContrast);
    }
  }
}

}  // namespace
