// Colours that stay readable: every text of the main window against what it
// is drawn on under a dark palette, the page colour's preview (效果, the
// font dialog's sample) whatever colour is picked, and the light palette
// looking as it always has.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>

#include <string>

#include "main_form_description.h"
#include "main_window.h"
#include "qt_words.h"
#include "readable_ink.h"
#include "window_test_support.h"

namespace {

// A common dark theme's colours (qt6ct's "darker"), its link colours among
// them, which fall short of 4.5:1 on its own window.
QPalette DarkPalette() {
  QPalette dark;
  const std::pair<QPalette::ColorRole, QColor> roles[] = {
      {QPalette::WindowText, QColor(0xFF, 0xFF, 0xFF)}, {QPalette::Button, QColor(0x42, 0x42, 0x45)},
      {QPalette::Light, QColor(0x97, 0x97, 0x97)},      {QPalette::Midlight, QColor(0x5E, 0x5C, 0x5B)},
      {QPalette::Dark, QColor(0x30, 0x2F, 0x2E)},       {QPalette::Mid, QColor(0x4A, 0x49, 0x47)},
      {QPalette::Text, QColor(0xFF, 0xFF, 0xFF)},       {QPalette::BrightText, QColor(0xFF, 0xFF, 0xFF)},
      {QPalette::ButtonText, QColor(0xFF, 0xFF, 0xFF)}, {QPalette::Base, QColor(0x3D, 0x3D, 0x3D)},
      {QPalette::Window, QColor(0x22, 0x20, 0x20)},     {QPalette::Shadow, QColor(0xE7, 0xE4, 0xE0)},
      {QPalette::Highlight, QColor(0x12, 0x60, 0x8A)},  {QPalette::HighlightedText, QColor(0xF9, 0xF9, 0xF9)},
      {QPalette::Link, QColor(0x09, 0x86, 0xD3)},       {QPalette::LinkVisited, QColor(0xA7, 0x0B, 0x06)},
  };
  for (const auto& [role, colour] : roles) dark.setColor(role, colour);
  return dark;
}

// The application's palette while it lives; the one before comes back. The
// windows learn of a change from posted events, which are delivered here.
class TApplicationPalette {
 public:
  explicit TApplicationPalette(const QPalette& palette) : before_(QApplication::palette()) {
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
  }
  ~TApplicationPalette() {
    QApplication::setPalette(before_);
    QCoreApplication::processEvents();
  }
  TApplicationPalette(const TApplicationPalette&) = delete;
  TApplicationPalette& operator=(const TApplicationPalette&) = delete;

 private:
  QPalette before_;
};

// What a control's text is drawn on: its own background where it fills it or
// draws its own (a field, a button), else that of what is behind it.
QColor DrawnOn(const QWidget* control) {
  for (const QWidget* at = control; at != nullptr; at = at->parentWidget()) {
    if (at->autoFillBackground() || at->isWindow() || qobject_cast<const QLabel*>(at) == nullptr) {
      return at->palette().color(at->backgroundRole());
    }
  }
  return {};
}

double Contrast(const QWidget* control) {
  return ContrastRatio(RgbOf(control->palette().color(control->foregroundRole())), RgbOf(DrawnOn(control)));
}

// The controls of the form that show text; the target list's in its field.
std::vector<QWidget*> TextsOf(QWidget& form) {
  std::vector<QWidget*> texts;
  for (const testsupport::TFormControl& control : testsupport::kMainFormControls) {
    auto* widget = form.findChild<QWidget*>(QtText(control.name));
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && combo->lineEdit() != nullptr) {
      widget = combo->lineEdit();
    }
    EXPECT_NE(widget, nullptr) << control.name;
    if (widget != nullptr) texts.push_back(widget);
  }
  return texts;
}

void ExpectEveryTextReadable(QWidget& form, const char* when) {
  SCOPED_TRACE(when);
  for (const QWidget* text : TextsOf(form)) {
    EXPECT_GE(Contrast(text), kTextContrast)
        << text->objectName().toStdString() << ": " << text->palette().color(text->foregroundRole()).name().toStdString()
        << " on " << DrawnOn(text).name().toStdString();
  }
}

// Picks a colour in the font dialog's colour list.
void PickFontColour(TForm1& form, TScriptedDialogs& dialogs, TWord colour) {
  dialogs.Answer([colour](QDialog& d) {
    PickEntry(d.findChild<QComboBox*>(QStringLiteral("ColorBox")), QtWord(colour));
    PressOk(d);
  });
  QTest::mouseClick(form.findChild<QWidget*>(QStringLiteral("FontLabel")), Qt::LeftButton);
}

// Every text at 4.5:1 or more under a dark palette, 效果 included, with the
// window-text colour and with 黑色 picked; a window made before the palette
// changes follows it.
TEST(ReadableColours, EveryTextOfTheMainWindowReadsOnADarkPalette) {
  TForm1 before;
  const TApplicationPalette dark(DarkPalette());
  TForm1 after;
  for (TForm1* form : {&before, &after}) {
    SCOPED_TRACE(form == &before ? "made before the palette changed" : "made with the dark palette");
    ExpectEveryTextReadable(*form, "at start");
    TScriptedDialogs dialogs;
    PickFontColour(*form, dialogs, TWord::kColorBlack);
    ExpectEveryTextReadable(*form, "黑色 picked");
    auto* preview = form->findChild<QLabel*>(QStringLiteral("ShowLabel"));
    EXPECT_TRUE(preview->autoFillBackground()) << "black is drawn on a backing";
    PickFontColour(*form, dialogs, TWord::kColorAqua);
    ExpectEveryTextReadable(*form, "水绿色 picked");
    EXPECT_FALSE(preview->autoFillBackground()) << "a light colour is drawn on the dark window";
  }
}

// The font dialog's sample, whatever colour is picked, and on either palette.
TEST(ReadableColours, TheFontDialogsSampleReadsWhateverColourIsPicked) {
  struct TCase {
    const char* what;
    QPalette palette;
    TWord colour;
    bool backed;
  };
  const TCase cases[] = {
      {"black on the dark palette", DarkPalette(), TWord::kColorBlack, true},
      {"navy on the dark palette", DarkPalette(), TWord::kColorNavy, true},
      {"yellow on the dark palette", DarkPalette(), TWord::kColorYellow, false},
      {"white on the light palette", QApplication::palette(), TWord::kColorWhite, true},
      {"red on the light palette", QApplication::palette(), TWord::kColorRed, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TApplicationPalette palette(c.palette);
    TScriptedDialogs dialogs;
    TPageFontState pageFont;
    TFontDialog FontDialog1(nullptr, pageFont, 96);
    dialogs.Answer([&](QDialog& d) {
      auto* sample = d.findChild<QLabel*>(QStringLiteral("SampleLabel"));
      EXPECT_FALSE(sample->autoFillBackground()) << "the window-text colour needs no backing";
      EXPECT_GE(Contrast(sample), kTextContrast);
      PickEntry(d.findChild<QComboBox*>(QStringLiteral("ColorBox")), QtWord(c.colour));
      EXPECT_EQ(sample->autoFillBackground(), c.backed);
      EXPECT_GE(Contrast(sample), kPreviewContrast);
      if (c.backed) {
        EXPECT_GE(Contrast(sample), kTextContrast);
      }
      PressCancel(d);
    });
    FontDialog1.Execute();
  }
}

// On the light palette the window looks as it always has: the addresses in
// their own blue and green, 效果 on the window in the window's text colour.
TEST(ReadableColours, TheLightPaletteLooksAsItAlwaysHas) {
  TForm1 form;
  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label6"))->palette().color(QPalette::WindowText),
            QColor(0, 0, 255));
  EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Label5"))->palette().color(QPalette::WindowText),
            QColor(0, 128, 0));
  auto* preview = form.findChild<QLabel*>(QStringLiteral("ShowLabel"));
  EXPECT_FALSE(preview->autoFillBackground());
  EXPECT_EQ(preview->palette().color(QPalette::WindowText), form.palette().color(QPalette::WindowText));
  TScriptedDialogs dialogs;
  PickFontColour(form, dialogs, TWord::kColorRed);
  EXPECT_FALSE(preview->autoFillBackground());
  EXPECT_EQ(preview->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  // White would vanish on the light window: it gets a backing, as a swatch.
  PickFontColour(form, dialogs, TWord::kColorWhite);
  EXPECT_TRUE(preview->autoFillBackground());
  EXPECT_EQ(preview->palette().color(QPalette::Window), QColor(0, 0, 0));
}

}  // namespace
