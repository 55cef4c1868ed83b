// The page font on the screen: its Qt font and its colours.
#include <gtest/gtest.h>
#include <QPalette>

#include "window_font.h"
#include "window_test_support.h"

namespace {

TEST(WindowFont, ColoursOnTheScreen) {
  QPalette palette;
  palette.setColor(QPalette::WindowText, QColor(1, 2, 3));
  EXPECT_EQ(ScreenColor(0x00563412, palette), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(ScreenColor(0x000000FF, palette), QColor(255, 0, 0));
  EXPECT_EQ(ScreenColor(linkpage::clWindowText, palette), QColor(1, 2, 3));
  EXPECT_EQ(ColorValue(QColor(0x12, 0x34, 0x56)), 0x00563412U);
  EXPECT_EQ(ColorValue(QColor(Qt::white)), 0x00FFFFFFU);
}

TEST(WindowFont, TheScreenFontOfAPageFont) {
  TWindowFont font;
  font.name = "文泉驿微米黑";
  font.height = -19;
  font.style = {linkpage::fsItalic, linkpage::fsStrikeOut};
  const QFont shown = ScreenFont(font);
  EXPECT_EQ(shown.family(), QStringLiteral("文泉驿微米黑"));
  EXPECT_EQ(shown.pixelSize(), 19);
  EXPECT_FALSE(shown.bold());
  EXPECT_TRUE(shown.italic());
  EXPECT_FALSE(shown.underline());
  EXPECT_TRUE(shown.strikeOut());
  // A cell height is taken as the character height.
  font.height = 19;
  EXPECT_EQ(ScreenFont(font).pixelSize(), 19);
}

}  // namespace
