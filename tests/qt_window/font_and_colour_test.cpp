// Font and colour choice: the font dialog as it opens and what it gives back,
// the colour dialog's own colour, the preview, and the page written after
// each choice.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "engine_page.h"
#include "font_dialog.h"
#include "languages.h"
#include "main_window.h"
#include "named_font_sizes.h"
#include "page_writer.h"
#include "qt_words.h"
#include "run_process.h"
#include "source_reader.h"
#include "test_files.h"
#include "window_font.h"
#include "window_test_support.h"

namespace {

using linkpage::fsBold;
using linkpage::fsItalic;
using linkpage::fsStrikeOut;
using linkpage::fsUnderline;
using testsupport::FontTag;

// Looks a child up by both type and object name, so a widget of another class under the same name
// counts as missing. A miss is recorded as a failure with the name and null is still returned,
// which puts the name in the log ahead of whatever the caller does next.
template <typename T>
T* Field(QWidget& dialog, const char* name) {
  T* field = dialog.findChild<T*>(QString::fromLatin1(name));
  if (field == nullptr) ADD_FAILURE() << "no field " << name;
  return field;
}
QListWidget* List(QDialog& d, const char* name) { return Field<QListWidget>(d, name); }
QComboBox* Combo(QDialog& d, const char* name) { return Field<QComboBox>(d, name); }

// Digits and spaces come from keys, Chinese from the input method.
void TypeSize(QDialog& d, const QString& size) {
  // Replaces what the field holds by way of key events, as a person would, instead of setText.
  // Select-all and Backspace come first, so an empty `size` leaves the field empty; the "" case of
  // the refused sizes depends on that.
  QLineEdit* edit = Field<QLineEdit>(d, "SizeEdit");
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  for (const QChar c : size) {
    // Characters are sorted one at a time, so mixed text works: " 小初 " becomes a space key, two
    // input-method characters and another space key.
    if (c.unicode() < 0x80) {
      QTest::keyClick(edit, c.toLatin1());
    } else {
      Type(edit, QString(c));
    }
  }
}

// Space toggles the box, so this clears one that is already ticked. Callers use it where the box
// starts out unticked.
void Tick(QDialog& d, const char* box) {
  QTest::keyClick(Field<QCheckBox>(d, box), Qt::Key_Space);
}

// The text of the list's current item; empty when it has none.
QString CurrentText(QListWidget* list) {
  // Reads the current item, which in Qt is separate from the selected ones: a list can have a
  // current item with nothing selected.
  return list->currentItem() != nullptr ? list->currentItem()->text() : QString();
}

QStringList Texts(QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts.append(list->item(i)->text());
  return texts;
}
QStringList Texts(QComboBox* combo) {
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts.append(combo->itemText(i));
  return texts;
}

// The person picks with `steps`, then presses OK (or Cancel).
TDialogPerson Confirm(std::function<void(QDialog&)> steps) {
  // The steps are moved into the returned function, because it runs later, when the dialog is
  // open, and by then the argument of this call is gone. An ASSERT failing inside the steps leaves
  // just the steps, so OK is still pressed and the dialog doesn't hang open.
  return [steps = std::move(steps)](QDialog& d) {
    steps(d);
    PressOk(d);
  };
}
// With no argument the person looks at nothing and cancels straight away.
TDialogPerson Cancel(std::function<void(QDialog&)> steps = [](QDialog&) {}) {
  return [steps = std::move(steps)](QDialog& d) {
    steps(d);
    PressCancel(d);
  };
}
// In the colour dialog: records the colour it opened at, then chooses `colour`.
TDialogPerson ChooseColour(QColor colour, std::vector<QColor>* offered) {
  // Holds a pointer to the caller's vector, which therefore has to live until the dialog has been
  // answered.
  return [colour, offered](QDialog& d) {
    // The cast to a reference throws when some other dialog has opened, so a wrong dialog can't
    // pass for the colour one.
    auto& dialog = dynamic_cast<QColorDialog&>(d);
    // Recorded before the new colour is set; afterwards currentColor() would give back `colour`
    // itself.
    offered->push_back(dialog.currentColor());
    dialog.setCurrentColor(colour);
    PressOk(d);
  };
}

TEST(FontDialog, OpensShowingThePageFont) {
  TScriptedDialogs dialogs;
  TPageFontState pageFont;
  TFontDialog FontDialog1(nullptr, pageFont, 96);
  // The answer is queued before Execute, which opens the dialog and returns once it is closed. The
  // expectations therefore run inside the open dialog, and the lines after Execute see the result.
  dialogs.Answer(Cancel([](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "字体");
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(Field<QLineEdit>(d, "FaceEdit")->text(), "MS Sans Serif");
    QListWidget* faces = List(d, "FaceList");
    // Exactly one match: the family is there and isn't listed twice.
    EXPECT_EQ(faces->findItems(QStringLiteral("WenQuanYi Micro Hei"), Qt::MatchExactly).size(), 1);
    // Qt writes a family as "Name [Foundry]" when several foundries supply it, so a bracket in the
    // list would show that the suffix was kept.
    EXPECT_TRUE(faces->findItems(QStringLiteral("["), Qt::MatchContains).isEmpty())
        << "faces are named without their foundry";
    // The face list getting the focus makes an item current, but chooses none.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    // The event is sent straight to the list, so the check doesn't depend on the window system
    // making this window active. If the face followed the current item, the edit would now show
    // the first face in the list instead of the page's.
    QApplication::sendEvent(faces, &focusIn);
    EXPECT_EQ(Field<QLineEdit>(d, "FaceEdit")->text(), "MS Sans Serif");
    // On a machine that does have this family the list may rightly select it, so an empty
    // selection is expected just where it is missing.
    if (!QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))) {
      EXPECT_TRUE(faces->selectedItems().isEmpty());
    }
    // The order matters to other tests: row 0 is the plain style and row 3 bold italic.
    EXPECT_EQ(Texts(List(d, "StyleList")), QStringList({"常规", "倾斜", "粗体", "粗偏斜体"}));
    EXPECT_EQ(List(d, "StyleList")->currentRow(), 0);
    EXPECT_EQ(Field<QLineEdit>(d, "StyleEdit")->text(), "常规");
    // The start-up height is -11, meaning 11 pixels. At 96 pixels per inch that is 11 * 72 / 96 =
    // 8.25 points, shown as 8.
    EXPECT_EQ(Field<QLineEdit>(d, "SizeEdit")->text(), "8");
    EXPECT_EQ(List(d, "SizeList")->currentItem()->text(), "8");
    // The Chinese named sizes follow the numbers, largest first.
    EXPECT_EQ(Texts(List(d, "SizeList")),
              QStringList({"8",    "9",    "10",   "11",   "12",   "14",   "16",   "18",
                           "20",   "22",   "24",   "26",   "28",   "36",   "48",   "72",
                           "初号", "小初", "一号", "小一", "二号", "小二", "三号", "小三",
                           "四号", "小四", "五号", "小五", "六号", "小六", "七号", "八号"}));
    EXPECT_EQ(Field<QCheckBox>(d, "StrikeOutBox")->text(), "删除线(&K)");
    EXPECT_EQ(Field<QCheckBox>(d, "UnderlineBox")->text(), "下划线(&U)");
    EXPECT_FALSE(Field<QCheckBox>(d, "StrikeOutBox")->isChecked());
    EXPECT_FALSE(Field<QCheckBox>(d, "UnderlineBox")->isChecked());
    // The window-text colour value matches none of the sixteen.
    EXPECT_EQ(Combo(d, "ColorBox")->currentIndex(), -1);
    // A face that is no screen font offers the western script alone.
    EXPECT_EQ(Texts(Combo(d, "ScriptBox")), QStringList{"西方"});
    EXPECT_EQ(Combo(d, "ScriptBox")->currentIndex(), 0);
    auto* sample = Field<QLabel>(d, "SampleLabel");
    EXPECT_EQ(sample->text(), "AaBbYyZz");
    // The sample uses the height in pixels, 11, and not the rounded 8 points turned back into
    // pixels.
    EXPECT_EQ(sample->font().pixelSize(), 11);
    // The start-up colour stands for the window's text colour, so the sample takes it from the
    // dialog's palette and has no fixed RGB to compare with.
    EXPECT_EQ(sample->palette().color(QPalette::WindowText), d.palette().color(QPalette::WindowText));
  }));
  EXPECT_FALSE(FontDialog1.Execute());
  // A cancelled dialog leaves the font equal to a default one, the start-up font.
  EXPECT_EQ(FontDialog1.Font(), TWindowFont());
}

TEST(FontDialog, TheColourListHoldsTheSixteenStandardColours) {
  const std::pair<const char*, QColor> expected[] = {
      {"黑色", QColor(0, 0, 0)},         {"褐红色", QColor(128, 0, 0)},
      {"绿色", QColor(0, 128, 0)},       {"橄榄色", QColor(128, 128, 0)},
      {"藏青色", QColor(0, 0, 128)},     {"紫色", QColor(128, 0, 128)},
      {"深青色", QColor(0, 128, 128)},   {"灰色", QColor(128, 128, 128)},
      {"银色", QColor(192, 192, 192)},   {"红色", QColor(255, 0, 0)},
      {"酸橙色", QColor(0, 255, 0)},     {"黄色", QColor(255, 255, 0)},
      {"蓝色", QColor(0, 0, 255)},       {"紫红色", QColor(255, 0, 255)},
      {"水绿色", QColor(0, 255, 255)},   {"白色", QColor(255, 255, 255)},
  };
  TScriptedDialogs dialogs;
  TPageFontState pageFont;
  TFontDialog FontDialog1(nullptr, pageFont, 96);
  // Capturing by reference is fine here: the person runs inside Execute below, while `expected` is
  // still in scope.
  dialogs.Answer(Cancel([&](QDialog& d) {
    QComboBox* colours = Combo(d, "ColorBox");
    // Stops before the loop when the count is off, so one clear failure replaces a string of
    // mismatches. Cancel still closes the dialog.
    ASSERT_EQ(colours->count(), 16);
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(colours->itemText(i), QString::fromUtf8(expected[i].first));
      // The number stored with the entry is checked as well as its name, since that number is
      // where the font's colour comes from. Names and colours are compared by position, so a
      // changed order fails too.
      EXPECT_EQ(ScreenColor(colours->itemData(i).toUInt(), QPalette()), expected[i].second)
          << expected[i].first;
    }
  }));
  FontDialog1.Execute();
}

TEST(FontDialog, OpensShowingTheSizeAtTheScreensResolution) {
  struct TCase {
    int pixelsPerInch;
    const char* shown;
  };
  // The same 11 pixels are shown as 11 * 72 / 96 = 8.25, so 8; 11 * 72 / 120 = 6.6, so 7; and 11 *
  // 72 / 72 = 11.
  for (const TCase c : {TCase{96, "8"}, TCase{120, "7"}, TCase{72, "11"}}) {
    SCOPED_TRACE(c.pixelsPerInch);
    TScriptedDialogs dialogs;
    TPageFontState pageFont;
    TFontDialog FontDialog1(nullptr, pageFont, c.pixelsPerInch);
    dialogs.Answer(Confirm([&](QDialog& d) {
      EXPECT_EQ(Field<QLineEdit>(d, "SizeEdit")->text(), c.shown);
    }));
    ASSERT_TRUE(FontDialog1.Execute());
    // The 120 case is the one that proves this. Working the height out again from the 7 shown
    // would give 7 * 120 / 72 = 11.67, so -12; an untouched size has to keep the stored height
    // instead.
    EXPECT_EQ(FontDialog1.Font().height, -11) << "an untouched size keeps its height";
  }
}

// What confirming (or cancelling) the dialog after the user's steps leaves
// in the font, from the start-up font or from one on a face with scripts.
TEST(FontDialog, WhatTheUserPicksIsWhatTheFontGets) {
  // A screen font with several scripts (the set-up installs it).
  TWindowFont scripted;
  // Name aside, this is the start-up font, so its charset is still the start-up one and not one
  // taken from the script box.
  scripted.name = "WenQuanYi Micro Hei";
  // `change` is applied to a copy of `start` to get the expected font. Whatever it doesn't mention
  // must come out of the dialog unchanged, so a case also checks that picking one thing leaves the
  // others alone.
  struct TCase {
    const char* what;
    TWindowFont start;
    TDialogPerson person;
    bool confirmed;
    std::function<void(TWindowFont&)> change;
  };
  // Heights are negative pixel counts at 96 pixels per inch: 14 points are 14 * 96 / 72 = 18.67,
  // so -19, and 10.5 points are exactly 14, so -14. Colours keep red in the lowest byte, which
  // makes 红色 0x000000FF.
  const TCase cases[] = {
      {"nothing touched", {}, Confirm([](QDialog&) {}), true, [](TWindowFont&) {}},
      {"a colour picked", {}, Confirm([](QDialog& d) { PickEntry(Combo(d, "ColorBox"), "红色"); }),
       true, [](TWindowFont& f) { f.color = 0x000000FF; }},
      {"a face chosen brings the script shown", {},
       Confirm([](QDialog& d) { ClickItem(List(d, "FaceList"), "WenQuanYi Micro Hei"); }), true,
       [](TWindowFont& f) {
         f.name = "WenQuanYi Micro Hei";
         // Choosing a face also stores the charset of the script then shown in the box, though
         // nobody touched the box. The case that opens on this same face and picks nothing keeps
         // its charset.
         f.charset = kAnsiCharset;
       }},
      {"a face and a script", {},
       Confirm([](QDialog& d) {
         ClickItem(List(d, "FaceList"), "WenQuanYi Micro Hei");
         // The face has to be chosen first: for the start-up face the script box lists 西方 alone,
         // and this entry appears with the new face.
         PickEntry(Combo(d, "ScriptBox"), "中文 GB2312");
       }),
       true,
       [](TWindowFont& f) {
         f.name = "WenQuanYi Micro Hei";
         f.charset = 134;
       }},
      {"the same face, no script picked", scripted, Confirm([](QDialog&) {}), true,
       [](TWindowFont&) {}},
      {"a script picked", scripted,
       Confirm([](QDialog& d) { PickEntry(Combo(d, "ScriptBox"), "希腊语"); }), true,
       [](TWindowFont& f) { f.charset = 161; }},
      {"style and effects", {},
       Confirm([](QDialog& d) {
         // One entry of the style list stands for two flags, bold and italic; the two boxes add
         // the others, which gives the four expected below.
         ClickItem(List(d, "StyleList"), "粗偏斜体");
         Tick(d, "UnderlineBox");
         Tick(d, "StrikeOutBox");
       }),
       true, [](TWindowFont& f) { f.style = {fsBold, fsItalic, fsUnderline, fsStrikeOut}; }},
      {"italic only", {}, Confirm([](QDialog& d) { ClickItem(List(d, "StyleList"), "倾斜"); }),
       true, [](TWindowFont& f) { f.style = {fsItalic}; }},
      {"a size from the list", {}, Confirm([](QDialog& d) { ClickItem(List(d, "SizeList"), "14"); }),
       true, [](TWindowFont& f) { f.height = -19; }},
      {"a size typed", {}, Confirm([](QDialog& d) { TypeSize(d, "10.5"); }), true,
       [](TWindowFont& f) { f.height = -14; }},
      {"everything, then cancelled", {},
       Cancel([](QDialog& d) {
         // Face, style, size and colour are all changed before Cancel, so a choice written to the
         // font ahead of OK would show up in the comparison.
         ClickItem(List(d, "FaceList"), "WenQuanYi Micro Hei Mono");
         ClickItem(List(d, "StyleList"), "粗体");
         ClickItem(List(d, "SizeList"), "72");
         PickEntry(Combo(d, "ColorBox"), "蓝色");
       }),
       false, [](TWindowFont&) {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Dialogs, page font and font dialog are made anew for each case, so no choice carries over
    // into the next.
    TScriptedDialogs dialogs;
    TPageFontState pageFont(c.start);
    TFontDialog FontDialog1(nullptr, pageFont, 96);
    dialogs.Answer(c.person);
    EXPECT_EQ(FontDialog1.Execute(), c.confirmed);
    // The expected font starts from the case's own start font, not from the dialog's result, which
    // would hide unwanted changes.
    TWindowFont expected = c.start;
    c.change(expected);
    const TWindowFont& font = FontDialog1.Font();
    // The fields are compared one by one so that a failure names the field that differs.
    EXPECT_EQ(font.name, expected.name);
    EXPECT_EQ(font.height, expected.height);
    EXPECT_EQ(font.style, expected.style);
    EXPECT_EQ(font.color, expected.color);
    EXPECT_EQ(font.charset, expected.charset);
  }
}

// A typed size that is none is told when the dialog is confirmed, and the
// dialog stays open with the size ready to be typed again.
TEST(FontDialog, ASizeThatIsNoSizeIsToldAndTheDialogStays) {
  struct TCase {
    const char* typed;
    bool accepted;
  };
  // Covers both ends of the range, 1 and 1638, and the values just outside, 0 and 1639. For names
  // the whole text has to match: 五 lacks its 号, 九号 isn't among the named sizes, and 五号五 has
  // something after a good name.
  const TCase cases[] = {{"12", true},  {"1", true},    {"1638", true}, {"", false},
                         {"abc", false}, {"0", false},   {"-8", false},  {"1639", false},
                         {"9.5", true},  {"五号", true}, {"五", false},  {"九号", false},
                         {"五号五", false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    TScriptedDialogs dialogs;
    TPageFontState pageFont;
    TFontDialog FontDialog1(nullptr, pageFont, 96);
    // Written out instead of using Confirm, because the checks fall between pressing OK and
    // pressing Cancel. `dialogs` is captured by reference so the person can read the message its
    // own OK brought up.
    dialogs.Answer([&](QDialog& d) {
      TypeSize(d, QString::fromUtf8(c.typed));
      // A bad size doesn't grey out OK; the refusal comes when it is pressed.
      EXPECT_TRUE(Field<QPushButton>(d, "OkButton")->isEnabled());
      PressOk(d);
      // An accepted size has closed the dialog with that OK, so nothing is left to press.
      if (c.accepted) return;
      // Guards the reads of messages[0] below, and also shows that one press brings one message,
      // not several.
      ASSERT_EQ(dialogs.messages.size(), 1U);
      EXPECT_EQ(dialogs.messages[0].text, QString::fromStdString(SizeRefusedText()));
      EXPECT_EQ(dialogs.messages[0].icon, QMessageBox::Warning);
      EXPECT_TRUE(d.isVisible()) << "still open";
      EXPECT_EQ(d.focusWidget(), Field<QLineEdit>(d, "SizeEdit")) << "the size, to type again";
      // The refused dialog is still running, and Execute returns only after it closes. Cancelling
      // also explains why a refused case expects false.
      PressCancel(d);
    });
    EXPECT_EQ(FontDialog1.Execute(), c.accepted);
    if (c.accepted) {
      EXPECT_TRUE(dialogs.messages.empty());
    }
  }
  // The loop compares the message with SizeRefusedText() itself, which would hold for any wording;
  // here the wording is fixed once.
  EXPECT_EQ(SizeRefusedText(), "大小必须是 1 到 1638 之间的磅值（可以有小数，如 10.5），或初号到八号的字号名。");
}

// A named size is its size in points: chosen or typed, the font gets the
// height of those points, and the dialog reopens showing the points of that
// height as it does for any size, not the name.
TEST(FontDialog, ANamedSizeIsItsPoints) {
  // A case sets either `clicked` or `typed` and leaves the other null; the person looks at
  // `clicked` first.
  struct TCase {
    const char* clicked;  // in the size list, or else
    const char* typed;
    // The list follows the text, not the points: typing 10.5 makes nothing current, although 五号
    // gives the same height.
    const char* listed;  // the size list's current item then, "" for none
    int height;
    const char* reopened;
    const char* relisted;  // the size list's current item on reopening
  };
  // 五号 is 10.5 points: 14 pixels, which read back as 10.5 and round to 11. 六号 gives 10 pixels,
  // read back as 7.5 and shown as 8. 小初 gives 48 pixels and comes back as 36, and the spaces typed
  // around it are ignored. 八号 gives 7 pixels, which are 5.25 points, so 5; the list has no 5,
  // hence no current item on reopening.
  const TCase cases[] = {
      {nullptr, "10.5", "", -14, "11", "11"},
      {"五号", nullptr, "五号", -14, "11", "11"},
      {nullptr, " 小初 ", "小初", -48, "36", "36"},
      {"六号", nullptr, "六号", -10, "8", "8"},
      {nullptr, "八号", "八号", -7, "5", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.clicked != nullptr ? c.clicked : c.typed);
    TScriptedDialogs dialogs;
    TPageFontState pageFont;
    TFontDialog FontDialog1(nullptr, pageFont, 96);
    // Two answers are queued and taken in order: this one by the first Execute, the cancelling one
    // by the second. Both run on the same FontDialog1, so the second opening starts from the font
    // just confirmed.
    dialogs.Answer(Confirm([&](QDialog& d) {
      if (c.clicked != nullptr) {
        ClickItem(List(d, "SizeList"), QString::fromUtf8(c.clicked));
        EXPECT_EQ(Field<QLineEdit>(d, "SizeEdit")->text(), QString::fromUtf8(c.clicked));
      } else {
        TypeSize(d, QString::fromUtf8(c.typed));
      }
      EXPECT_EQ(CurrentText(List(d, "SizeList")), QString::fromUtf8(c.listed));
    }));
    dialogs.Answer(Cancel([&](QDialog& d) {
      EXPECT_EQ(Field<QLineEdit>(d, "SizeEdit")->text(), c.reopened);
      EXPECT_EQ(CurrentText(List(d, "SizeList")), c.relisted);
    }));
    // An ASSERT, because the reopening below has a meaning only if the first choice was confirmed.
    ASSERT_TRUE(FontDialog1.Execute());
    EXPECT_EQ(FontDialog1.Font().height, c.height);
    FontDialog1.Execute();
  }
}

// The Chinese named sizes are listed in the two Chinese languages and typed
// in every one; the dialog's words are its language's.
TEST(FontDialog, NamedSizesListedInChineseTypedInEveryLanguage) {
  for (const TLanguage language : testsupport::kLanguages) {
    SCOPED_TRACE(LanguageName(language));
    // Declared ahead of the dialog and alive to the end of the iteration, so the dialog is built,
    // shown and read in this language.
    const testsupport::TLanguageInUse speaking(language);
    TScriptedDialogs dialogs;
    TPageFontState pageFont;
    TFontDialog FontDialog1(nullptr, pageFont, 96);
    dialogs.Answer(Confirm([&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), QtWord(TWord::kFontDialogTitle));
      EXPECT_EQ(Field<QLabel>(d, "SizeCaption")->text(), QtWord(TWord::kSizeCaption));
      EXPECT_EQ(List(d, "StyleList")->item(3)->text(), QtWord(TWord::kStyleBoldItalic));
      // Compares two yes-or-no values: 五号 must be found in the list in the Chinese languages and
      // must be missing in English. A one-sided check would miss it turning up in English.
      EXPECT_EQ(!List(d, "SizeList")->findItems(QStringLiteral("五号"), Qt::MatchExactly).isEmpty(),
                language != TLanguage::kEnglish);
      TypeSize(d, QStringLiteral("五号"));
    }));
    ASSERT_TRUE(FontDialog1.Execute());
    EXPECT_EQ(FontDialog1.Font().height, -14) << "五号 is 10.5 points";
  }
}

TEST(FontDialog, TheSampleShowsTheChoice) {
  TScriptedDialogs dialogs;
  TPageFontState pageFont;
  TFontDialog FontDialog1(nullptr, pageFont, 96);
  // The sample is read while the dialog is still open, so it has to follow choices that aren't
  // confirmed, and here never will be.
  dialogs.Answer(Cancel([](QDialog& d) {
    ClickItem(List(d, "FaceList"), "WenQuanYi Micro Hei");
    // Comes after the face, whose scripts fill this box.
    PickEntry(Combo(d, "ScriptBox"), "中文 GB2312");
    ClickItem(List(d, "StyleList"), "粗体");
    ClickItem(List(d, "SizeList"), "36");
    PickEntry(Combo(d, "ColorBox"), "绿色");
    Tick(d, "UnderlineBox");
    auto* sample = Field<QLabel>(d, "SampleLabel");
    EXPECT_EQ(sample->font().family(), "WenQuanYi Micro Hei");
    // 36 points at 96 pixels per inch: 36 * 96 / 72 = 48.
    EXPECT_EQ(sample->font().pixelSize(), 48);
    EXPECT_TRUE(sample->font().bold());
    EXPECT_TRUE(sample->font().underline());
    EXPECT_EQ(sample->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    // The sample text goes with the script: GB2312 replaces AaBbYyZz by Qt's own simplified
    // Chinese sample.
    EXPECT_EQ(sample->text(), QFontDatabase::writingSystemSample(QFontDatabase::SimplifiedChinese));
  }));
  FontDialog1.Execute();
}

class PageFont : public testing::Test {
 protected:
  void SetUp() override {
    // Without a temporary directory the paths below would mean nothing. A fatal failure in SetUp
    // keeps the test body from running.
    ASSERT_TRUE(dir_.isValid());
    source_ = dir_.filePath(QStringLiteral("links.txt"));
    output_ = dir_.filePath(QStringLiteral("links.html"));
    WriteFile(source_, "http://www.example.com/\n");
    form_.findChild<QLineEdit*>(QStringLiteral("OpenEdit"))->setText(source_);
    form_.findChild<QLineEdit*>(QStringLiteral("SaveEdit"))->setText(output_);
  }

  void Click(const char* label) {
    QTest::mouseClick(form_.findChild<QWidget*>(QString::fromLatin1(label)), Qt::LeftButton);
  }
  // Presses "开工" and gives the page written.
  std::string Generate() {
    QFile::remove(output_);
    opener_.targets.clear();
    PressStart(form_);
    EXPECT_EQ(opener_.targets, std::vector<std::string>{QFile::encodeName(output_).toStdString()});
    return FileBytes(output_);
  }
  std::string EnginePage(const linkpage::TPageFont& font) {
    linkpage::TLinkPageSettings settings;
    settings.font = font;
    return testsupport::EnginePage(QFile::encodeName(source_).toStdString(), settings);
  }
  QLabel* Preview() { return form_.findChild<QLabel*>(QStringLiteral("ShowLabel")); }
  QColor PreviewColour() { return Preview()->palette().color(QPalette::WindowText); }

  // Declared first and therefore destroyed last, so the directory with the source and the page
  // outlives the window that uses them.
  QTemporaryDir dir_;
  QString source_;
  QString output_;
  TForm1 form_;
  TRecordingOpener opener_;
  TScriptedDialogs dialogs_;
  std::vector<QColor> offeredColours_;
};

// Each step is one confirmed or cancelled choice, taken in order; the page
// written after it shows the font so far.
TEST_F(PageFont, ThePageWrittenAfterEachChoice) {
  struct TStep {
    const char* what;
    const char* label;
    TDialogPerson person;
    std::string fontTag;  // the line that opens the page's body
    linkpage::TPageFont font;
  };
  // The list's one address, in the page colour.
  const auto FirstEntry = [](const std::string& colour) {
    return testsupport::Entry("http://www.example.com/", "http://www.example.com/", colour);
  };
  const TStep steps[] = {
      {"the font dialog confirmed untouched", "FontLabel", Confirm([](QDialog&) {}),
       FontTag({}, 1, "MS Sans Serif", "#080000"),
       {"MS Sans Serif", 8, {}, 0x80000008}},
      {"face, size and style", "FontLabel",
       Confirm([](QDialog& d) {
         ClickItem(List(d, "FaceList"), "WenQuanYi Micro Hei Mono");
         ClickItem(List(d, "SizeList"), "14");
         ClickItem(List(d, "StyleList"), "粗偏斜体");
       }),
       FontTag({fsBold, fsItalic}, 4, "WenQuanYi Micro Hei Mono", "#080000"),
       {"WenQuanYi Micro Hei Mono", 14, {fsBold, fsItalic}, 0x80000008}},
      {"only a colour from the font dialog", "FontLabel",
       Confirm([](QDialog& d) { PickEntry(Combo(d, "ColorBox"), "红色"); }),
       FontTag({fsBold, fsItalic}, 4, "WenQuanYi Micro Hei Mono", "#FF0000"),
       {"WenQuanYi Micro Hei Mono", 14, {fsBold, fsItalic}, 0x000000FF}},
      {"a colour from the colour dialog", "ColorLabel",
       ChooseColour(QColor(0x12, 0x34, 0x56), &offeredColours_),
       FontTag({fsBold, fsItalic}, 4, "WenQuanYi Micro Hei Mono", "#123456"),
       {"WenQuanYi Micro Hei Mono", 14, {fsBold, fsItalic}, 0x00563412}},
      {"effects and a typed size", "FontLabel",
       Confirm([](QDialog& d) {
         ClickItem(List(d, "StyleList"), "常规");
         Tick(d, "UnderlineBox");
         Tick(d, "StrikeOutBox");
         TypeSize(d, "36");
       }),
       FontTag({fsUnderline, fsStrikeOut}, 7, "WenQuanYi Micro Hei Mono", "#123456"),
       {"WenQuanYi Micro Hei Mono", 36, {fsUnderline, fsStrikeOut}, 0x00563412}},
      {"the colour dialog cancelled", "ColorLabel",
       [](QDialog& d) {
         dynamic_cast<QColorDialog&>(d).setCurrentColor(Qt::yellow);
         PressCancel(d);
       },
       FontTag({fsUnderline, fsStrikeOut}, 7, "WenQuanYi Micro Hei Mono", "#123456"),
       {"WenQuanYi Micro Hei Mono", 36, {fsUnderline, fsStrikeOut}, 0x00563412}},
      {"the font dialog cancelled", "FontLabel",
       Cancel([](QDialog& d) {
         ClickItem(List(d, "FaceList"), "WenQuanYi Micro Hei");
         ClickItem(List(d, "SizeList"), "8");
       }),
       FontTag({fsUnderline, fsStrikeOut}, 7, "WenQuanYi Micro Hei Mono", "#123456"),
       {"WenQuanYi Micro Hei Mono", 36, {fsUnderline, fsStrikeOut}, 0x00563412}},
  };
  const std::string before = Generate();
  EXPECT_NE(before.find("\r\n" + FontTag({}, 1, "MS Sans Serif", "#080000") + FirstEntry("#080000")),
            std::string::npos);
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.what);
    dialogs_.Answer(step.person);
    Click(step.label);
    const std::string page = Generate();
    const std::string colour = linkpage::HtmlColorHex(step.font.color);
    EXPECT_NE(page.find("\r\n" + step.fontTag + FirstEntry("#" + colour)), std::string::npos)
        << page;
    EXPECT_EQ(page, EnginePage(step.font));
  }
  EXPECT_EQ(dialogs_.dialogTitles,
            std::vector<QString>({"字体", "字体", "字体", "颜色", "字体", "颜色", "字体"}));
}

// A named size reaches the page as the same size number as its points typed.
TEST_F(PageFont, ANamedSizeWritesThePageOfItsPoints) {
  // From the start-up 8 points.
  dialogs_.Answer(Confirm([](QDialog& d) { ClickItem(List(d, "SizeList"), "五号"); }));
  Click("FontLabel");
  const std::string named = Generate();
  EXPECT_NE(named.find(FontTag({}, 2, "MS Sans Serif", "#080000")), std::string::npos) << named;
  EXPECT_EQ(named, EnginePage({"MS Sans Serif", 11, {}, 0x80000008}));
  dialogs_.Answer(Confirm([](QDialog& d) { TypeSize(d, "10.5"); }));
  Click("FontLabel");
  EXPECT_EQ(Generate(), named);
  // The command line takes the same sizes and writes the same page.
  for (const char* size : {"五号", "10.5"}) {
    const testsupport::ProcessResult cli = testsupport::RunProcess(
        {LINKPAGE_PROGRAM, "--size", size, QFile::encodeName(source_).toStdString()});
    EXPECT_EQ(cli.exitCode, 0) << cli.err;
    EXPECT_EQ(cli.out, named) << "linkpage --size " << size;
  }
}

// The colour dialog opens at the colour last confirmed in it, black at first,
// whatever the font dialog did to the page colour since.
TEST_F(PageFont, TheColourDialogKeepsItsOwnColour) {
  // The first opening records black, the colour before anything was confirmed, and leaves blue
  // behind.
  dialogs_.Answer(ChooseColour(Qt::blue, &offeredColours_));
  Click("ColorLabel");
  dialogs_.Answer(Confirm([](QDialog& d) {
    EXPECT_EQ(Combo(d, "ColorBox")->currentText(), "蓝色") << "the font dialog shows the new colour";
    // Sets the page colour to red without the colour dialog, so the two colours now differ.
    PickEntry(Combo(d, "ColorBox"), "红色");
  }));
  Click("FontLabel");
  // Written with Cancel because ChooseColour would confirm a colour and so change the page. It
  // only notes what the dialog offers: blue if it keeps its own colour, red if it followed the
  // page.
  dialogs_.Answer(Cancel([this](QDialog& d) {
    offeredColours_.push_back(dynamic_cast<QColorDialog&>(d).currentColor());
  }));
  Click("ColorLabel");
  EXPECT_EQ(offeredColours_, std::vector<QColor>({Qt::black, Qt::blue}));
  // Cancelling the colour dialog must not put its blue back in the page font, so the settings
  // still hold 0x000000FF.
  EXPECT_EQ(form_.GatherSettings().font.color, 0x000000FFU) << "red stays";
}

TEST_F(PageFont, ThePreviewCopiesThePageFont) {
  QLabel* preview = Preview();
  ASSERT_NE(preview, nullptr);
  // Until a choice, the window's own font, which is the start-up page font.
  EXPECT_EQ(preview->font(), form_.font());
  EXPECT_EQ(PreviewColour(), form_.palette().color(QPalette::WindowText));
  EXPECT_EQ(preview->alignment(), Qt::AlignLeft | Qt::AlignTop);

  dialogs_.Answer(Confirm([](QDialog& d) {
    ClickItem(List(d, "FaceList"), "WenQuanYi Micro Hei Mono");
    ClickItem(List(d, "SizeList"), "36");
    ClickItem(List(d, "StyleList"), "粗体");
  }));
  Click("FontLabel");
  EXPECT_EQ(preview->font().family(), "WenQuanYi Micro Hei Mono");
  EXPECT_EQ(preview->font().pixelSize(), 48);
  EXPECT_TRUE(preview->font().bold());
  EXPECT_FALSE(preview->font().italic());
  // Confirming the font dialog without picking a colour must not turn the special colour value
  // into a fixed one.
  EXPECT_EQ(PreviewColour(), form_.palette().color(QPalette::WindowText))
      << "the window-text colour value shows as the window's text colour";
  // A large font is cut off: the box stays as it is.
  EXPECT_EQ(preview->geometry(), QRect(288, 30, 24, 13));
  // The label would like to be taller than its 13 pixels, which shows that the font really is too
  // large for the box and the fixed geometry isn't just a small font fitting in.
  EXPECT_GT(preview->sizeHint().height(), 13);

  dialogs_.Answer(ChooseColour(QColor(0x12, 0x34, 0x56), &offeredColours_));
  Click("ColorLabel");
  // The colour dialog changes the colour alone; the face from the font dialog has to survive it.
  EXPECT_EQ(PreviewColour(), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(preview->font().family(), "WenQuanYi Micro Hei Mono");

  // A copy, taken before the two cancelled dialogs, so the comparison at the end is with the
  // earlier state and not with the label itself.
  const QFont font = preview->font();
  dialogs_.Answer(Cancel([](QDialog& d) { ClickItem(List(d, "SizeList"), "8"); }));
  Click("FontLabel");
  dialogs_.Answer(Cancel());
  Click("ColorLabel");
  EXPECT_EQ(preview->font(), font);
  EXPECT_EQ(PreviewColour(), QColor(0x12, 0x34, 0x56));
}

}  // namespace
