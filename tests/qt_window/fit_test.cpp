// Every caption of every language fits its box at the window's fixed size,
// and the windows open on the screen: run as it is and again at 125, 150 and
// 200 % (QT_SCALE_FACTOR, see CMakeLists.txt).
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <string>

#include "window_system.h"
#include "about_box.h"
#include "font_dialog.h"
#include "main_form_description.h"
#include "main_window.h"
#include "window_font.h"
#include "words.h"

namespace {

// The room a control's text has, in the control's pixels.
double Room(QWidget* control) {
  if (auto* button = qobject_cast<QPushButton*>(control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
  }
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    // The edit field, less the margin a line edit keeps on each side.
    if (combo->lineEdit() != nullptr) return combo->lineEdit()->contentsRect().width() - 4;
    // A list to choose from: the field its style draws the entry in.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->contentsRect().width() - 4;
  return control->contentsRect().width();
}

double Width(QWidget* control, const QString& text) {
  return QFontMetricsF(control->font()).horizontalAdvance(text);
}

TEST(Fit, EveryCaptionOfEveryLanguageFitsItsBox) {
  for (const TLanguage language : testsupport::kLanguages) {
    SCOPED_TRACE(LanguageName(language));
    const testsupport::TLanguageInUse speaking(language);
    TForm1 form;
    form.show();
    for (const testsupport::TFormControl& expected : testsupport::kMainFormControls) {
      QWidget* control = form.findChild<QWidget*>(QString::fromUtf8(expected.name.data(),
                                                                    static_cast<qsizetype>(expected.name.size())));
      ASSERT_NE(control, nullptr) << expected.name;
      const QString caption = QString::fromStdString(expected.caption.In(language));
      EXPECT_LE(Width(control, caption), Room(control)) << expected.name << ": " << caption.toStdString();
    }
    // Every entry of the target list and of the page kinds, in the field
    // and in the open list.
    for (const QString& name : {QStringLiteral("ComboBox1"), QStringLiteral("ComboBox2")}) {
      auto* combo = form.findChild<QComboBox*>(name);
      ASSERT_NE(combo, nullptr) << name.toStdString();
      EXPECT_GT(combo->count(), 1) << name.toStdString();
      for (int i = 0; i < combo->count(); ++i) {
        EXPECT_LE(Width(combo, combo->itemText(i)), Room(combo)) << combo->itemText(i).toStdString();
      }
    }
  }
}

TEST(Fit, TheInstructionsFitTheirWindowLineByLine) {
  for (const TLanguage language : testsupport::kLanguages) {
    SCOPED_TRACE(LanguageName(language));
    const testsupport::TLanguageInUse speaking(language);
    TAboutBox box;
    box.show();
    auto* memo = box.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_NE(memo, nullptr);
    // The text area less its scroll bar and document margins.
    const double room = memo->viewport()->width() - 2 * memo->document()->documentMargin();
    for (const QString& line : QString::fromStdString(InstructionsText("\n")).split(u'\n')) {
      EXPECT_LE(Width(memo, line), room) << line.toStdString();
    }
  }
}

// Both windows lie wholly on the screen's work area, the instructions
// beside the main window where there is room, in every language.
TEST(Fit, TheWindowsOpenOnTheScreen) {
  const QRect area = QApplication::primaryScreen()->availableGeometry();
  for (const TLanguage language : testsupport::kLanguages) {
    SCOPED_TRACE(LanguageName(language));
    const testsupport::TLanguageInUse speaking(language);
    TForm1 form;
    form.show();
    // Where the desktop places windows itself, positions are made up: the
    // windows fit the screen.
    const auto onTheScreen = [&area](const QWidget& window) {
      if (PositionsAreReal()) return area.contains(window.frameGeometry());
      return window.frameGeometry().width() <= area.width() && window.frameGeometry().height() <= area.height();
    };
    EXPECT_TRUE(onTheScreen(form)) << "the main window is off the screen";
    if (PositionsAreReal() && area.width() >= 352 + 8 + 2 * 391 + 16) {
      EXPECT_EQ(form.pos(), QPoint(336, 187)) << "its place, where the screen has room";
    }
    form.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    auto* about = form.findChild<TAboutBox*>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(onTheScreen(*about)) << "the instructions are off the screen";
    about->close();
  }
}

// The window's own font is 8 points on every screen, at 100, 125, 150 and
// 200 %: the font dialog shows it so, and the preview describes it so.
TEST(Fit, TheFontDialogShowsTheStartingFontAsEightPoints) {
  for (const int pixelsPerInch : {96, 120, 144, 192}) {
    SCOPED_TRACE(pixelsPerInch);
    const TWindowFont font = StartingPageFont(pixelsPerInch);
    TFontDialogBox box(nullptr, font, pixelsPerInch);
    EXPECT_EQ(box.findChild<QLineEdit*>(QStringLiteral("SizeEdit"))->text(), "8");
    EXPECT_NE(FontDescription(font, pixelsPerInch).find("，8 磅，"), std::string::npos);
  }
  TForm1 form;
  const QWidget* preview = form.findChild<QWidget*>(QStringLiteral("ShowLabel"));
  EXPECT_TRUE(preview->accessibleDescription().contains(QStringLiteral("，8 磅，")))
      << preview->accessibleDescription().toStdString();
}

}  // namespace
