// What a screen reader is told of the choices as they stand: 字体's font and
// 颜色's colour, and in the font dialog the chosen entry of each list and a
// face that is not installed. The events that tell each change and each
// focus (ToldEvents) need a platform with an accessibility bridge: the test
// window.told-events runs them on a virtual display with the accessibility
// bus; the offscreen platform has none, and skips them.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "accessible_texts.h"
#include "font_dialog.h"
#include "languages.h"
#include "main_window.h"
#include "qt_words.h"
#include "window_test_support.h"

namespace {

// The accessibility events sent while it lives, Qt's own and ours, as a
// screen reader's bridge would get them.
class TToldEvents {
 public:
  struct TEvent {
    QObject* object;
    QAccessible::Event type;
    int child;
  };

  TToldEvents() {
    told().clear();
    previous_ = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      told().push_back({event->object(), event->type(), event->child()});
    });
  }
  ~TToldEvents() { QAccessible::installUpdateHandler(previous_); }
  TToldEvents(const TToldEvents&) = delete;
  TToldEvents& operator=(const TToldEvents&) = delete;

  void Clear() { told().clear(); }
  // The rows told as focus within `object`, in order.
  std::vector<int> FocusWithin(const QObject* object) const {
    std::vector<int> rows;
    for (const TEvent& event : told()) {
      if (event.object == object && event.type == QAccessible::Focus && event.child >= 0) rows.push_back(event.child);
    }
    return rows;
  }
  // What focus was last told on: an object, and its item (-1 for itself).
  std::pair<const QObject*, int> LastFocus() const {
    for (auto event = told().rbegin(); event != told().rend(); ++event) {
      if (event->type == QAccessible::Focus) return {event->object, event->child};
    }
    return {nullptr, -1};
  }
  int Count(const QObject* object, QAccessible::Event type) const {
    int count = 0;
    for (const TEvent& event : told()) count += event.object == object && event.type == type ? 1 : 0;
    return count;
  }

 private:
  static std::vector<TEvent>& told() {
    static std::vector<TEvent> events;
    return events;
  }
  QAccessible::UpdateHandler previous_ = nullptr;
};

template <typename T = QWidget>
T* Control(QWidget& parent, const char* name) {
  T* control = parent.findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) ADD_FAILURE() << "no control " << name;
  return control;
}

QString Description(QWidget* control) {
  return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

QString Expected(const std::string& value, const TMainControl& control) {
  return QString::fromStdString(DescriptionWithValue(value, control));
}

// 字体 and 颜色 tell the page font and colour on focus, as Orca reads a
// button; 效果 still describes the font.
TEST(SpokenValues, TheFontAndColourLabelsTellThePageFontAndColour) {
  testsupport::InEveryLanguage([](TLanguage) {
    TForm1 form;
    auto* font = Control(form, "FontLabel");
    auto* colour = Control(form, "ColorLabel");
    const TWindowFont start = StartingPageFont(96);
    EXPECT_EQ(Description(font), Expected(FontLabelValue(start, 96), MainControl("FontLabel")));
    EXPECT_EQ(Description(colour), Expected(ColorLabelValue(start), MainControl("ColorLabel")));
    EXPECT_EQ(Description(Control(form, "ShowLabel")), QString::fromStdString(FontLabelValue(start, 96)));

    TScriptedDialogs dialogs;
    dialogs.Answer([](QDialog& d) {
      ClickItem(Control<QListWidget>(d, "StyleList"), QtWord(TWord::kStyleBold));
      PickEntry(Control<QComboBox>(d, "ColorBox"), QtWord(TWord::kColorMaroon));
      PressOk(d);
    });
    QTest::mouseClick(font, Qt::LeftButton);
    TWindowFont chosen = start;
    chosen.style = {linkpage::fsBold};
    chosen.color = 0x000080;
    EXPECT_EQ(Description(font), Expected(FontLabelValue(chosen, 96), MainControl("FontLabel")));
    EXPECT_EQ(Description(colour), Expected(std::string(Word(TWord::kColorMaroon)), MainControl("ColorLabel")));

    dialogs.Answer([](QDialog& d) {
      dynamic_cast<QColorDialog&>(d).setCurrentColor(QColor(0x12, 0x34, 0x56));
      PressOk(d);
    });
    QTest::mouseClick(colour, Qt::LeftButton);
    EXPECT_EQ(Description(colour), Expected("#123456", MainControl("ColorLabel")));
    EXPECT_TRUE(Description(font).contains(QStringLiteral("#123456")));
  });
}

// The font dialog as a user has it: shown and active; `person` acts in it.
void RunFontDialog(const TWindowFont& font, const std::function<void(QDialog&)>& person) {
  TScriptedDialogs dialogs;
  TPageFontState pageFont(font);
  TFontDialog dialog(nullptr, pageFont, 96);
  dialogs.Answer([&](QDialog& d) {
    QApplication::setActiveWindow(&d);
    QCoreApplication::processEvents();
    person(d);
    if (d.isVisible()) PressCancel(d);
  });
  dialog.Execute();
}

// Focus entering `control` from another control of its window.
void FocusOn(QWidget* control) {
  if (control->hasFocus()) control->window()->findChild<QWidget*>(QStringLiteral("OkButton"))->setFocus();
  control->setFocus(Qt::TabFocusReason);
  // What Qt tells of the focus, and what is told once that is done.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

TWindowFont ItalicTwelvePoints() {
  TWindowFont font;
  font.name = "WenQuanYi Micro Hei";
  font.style = {linkpage::fsItalic};
  font.height = -16;
  return font;
}

TEST(SpokenFontDialog, EachListsCurrentItemIsItsChosenEntry) {
  RunFontDialog(ItalicTwelvePoints(), [](QDialog& d) {
    const std::pair<const char*, QString> lists[] = {{"FaceList", QStringLiteral("WenQuanYi Micro Hei")},
                                                     {"StyleList", QtWord(TWord::kStyleItalic)},
                                                     {"SizeList", QStringLiteral("12")}};
    for (const auto& [name, chosen] : lists) {
      SCOPED_TRACE(name);
      auto* list = Control<QListWidget>(d, name);
      ASSERT_NE(list->currentItem(), nullptr);
      EXPECT_EQ(list->currentItem()->text(), chosen);
      EXPECT_TRUE(list->currentItem()->isSelected());
    }
    EXPECT_EQ(Description(Control(d, "FaceEdit")), QString()) << "an installed face";
  });
}

// The start-up face is no screen font: the face field and the face list say
// so, in words of the catalogue; a face chosen from the list is installed.
TEST(SpokenFontDialog, AFaceThatIsNotInstalledIsSaidToBeSo) {
  testsupport::InEveryLanguage([](TLanguage) {
    RunFontDialog(TWindowFont(), [](QDialog& d) {
      const QString missing = QString::fromStdString(Filled(Word(TWord::kFaceNotInstalled), {"MS Sans Serif"}));
      auto* faces = Control<QListWidget>(d, "FaceList");
      EXPECT_EQ(Control<QLineEdit>(d, "FaceEdit")->text(), "MS Sans Serif");
      EXPECT_EQ(Description(Control(d, "FaceEdit")), missing);
      EXPECT_EQ(Description(faces), missing);
      EXPECT_TRUE(faces->selectedItems().isEmpty()) << "no entry chosen";
      ClickItem(faces, QStringLiteral("WenQuanYi Micro Hei"));
      EXPECT_EQ(Description(Control(d, "FaceEdit")), QString());
      EXPECT_EQ(Description(faces), QString());
    });
  });
}

// True once Qt's bridge to assistive technology is active: on a desktop it
// connects to the accessibility bus as the event loop runs; the offscreen
// platform has none.
bool BridgeActive() {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
  const QDeadlineTimer deadline(10000);
  while (!QAccessible::isActive() && !deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(20);
  }
  return QAccessible::isActive();
}

// What the bridge to assistive technology is told, as it is told it.
class ToldEvents : public testing::Test {
 protected:
  void SetUp() override {
    if (!BridgeActive()) {
      GTEST_SKIP() << "this platform has no accessibility bridge; window.told-events runs these with one";
    }
    told_ = std::make_unique<TToldEvents>();
  }

  std::unique_ptr<TToldEvents> told_;
};

TEST_F(ToldEvents, EachChoiceOfFontOrColourIsTold) {
  TForm1 form;
  auto* font = Control(form, "FontLabel");
  auto* colour = Control(form, "ColorLabel");
  told_->Clear();
  TScriptedDialogs dialogs;
  dialogs.Answer([](QDialog& d) {
    PickEntry(Control<QComboBox>(d, "ColorBox"), QtWord(TWord::kColorMaroon));
    PressOk(d);
  });
  QTest::mouseClick(font, Qt::LeftButton);
  EXPECT_EQ(told_->Count(font, QAccessible::DescriptionChanged), 1);
  EXPECT_EQ(told_->Count(colour, QAccessible::DescriptionChanged), 1);

  told_->Clear();
  dialogs.Answer([](QDialog& d) {
    dynamic_cast<QColorDialog&>(d).setCurrentColor(QColor(0x12, 0x34, 0x56));
    PressOk(d);
  });
  QTest::mouseClick(colour, Qt::LeftButton);
  EXPECT_EQ(told_->Count(colour, QAccessible::DescriptionChanged), 1);
  EXPECT_EQ(told_->Count(font, QAccessible::DescriptionChanged), 1);

  // Cancelled: nothing changes, nothing is told.
  told_->Clear();
  dialogs.Answer([](QDialog& d) { PressCancel(d); });
  QTest::mouseClick(font, Qt::LeftButton);
  EXPECT_EQ(told_->Count(font, QAccessible::DescriptionChanged), 0);
}

// Focus entering a list is told last as focus on its chosen entry; without
// one, as focus on the list itself.
TEST_F(ToldEvents, FocusEnteringAListIsToldAsItsChosenEntry) {
  RunFontDialog(ItalicTwelvePoints(), [this](QDialog& d) {
    for (const char* name : {"FaceList", "StyleList", "SizeList"}) {
      SCOPED_TRACE(name);
      auto* list = Control<QListWidget>(d, name);
      told_->Clear();
      FocusOn(list);
      ASSERT_TRUE(list->hasFocus());
      EXPECT_EQ(told_->LastFocus(), std::make_pair(static_cast<const QObject*>(list), list->currentRow()));
    }
  });
  RunFontDialog(TWindowFont(), [this](QDialog& d) {
    auto* faces = Control<QListWidget>(d, "FaceList");
    told_->Clear();
    FocusOn(faces);
    EXPECT_EQ(told_->LastFocus(), std::make_pair(static_cast<const QObject*>(faces), -1))
        << "an entry told as chosen where none is";
  });
}

// A size typed makes the listed size the list's current item without
// telling it as focus: the screen reader stays in the size field.
TEST_F(ToldEvents, ATypedSizeIsNotToldAsFocusInTheList) {
  RunFontDialog(TWindowFont(), [this](QDialog& d) {
    auto* edit = Control<QLineEdit>(d, "SizeEdit");
    auto* sizes = Control<QListWidget>(d, "SizeList");
    FocusOn(edit);
    told_->Clear();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("14"));
    QCoreApplication::processEvents();
    EXPECT_EQ(sizes->currentItem()->text(), "14");
    EXPECT_TRUE(told_->FocusWithin(sizes).empty());
    EXPECT_TRUE(edit->hasFocus());
    // Moving into the list tells the typed size there.
    told_->Clear();
    FocusOn(sizes);
    EXPECT_EQ(told_->LastFocus(), std::make_pair(static_cast<const QObject*>(sizes), sizes->currentRow()));
  });
}

// The colour and script lists, closed and focused, tell each entry the
// arrow keys reach.
TEST_F(ToldEvents, TheColourAndScriptListsTellEachEntryTheArrowsReach) {
  TWindowFont font;
  font.name = "WenQuanYi Micro Hei";
  RunFontDialog(font, [this](QDialog& d) {
    for (const char* name : {"ColorBox", "ScriptBox"}) {
      SCOPED_TRACE(name);
      auto* box = Control<QComboBox>(d, name);
      FocusOn(box);
      const int from = box->currentIndex();
      told_->Clear();
      QTest::keyClick(box, Qt::Key_Down);
      QTest::keyClick(box, Qt::Key_Down);
      EXPECT_EQ(box->currentIndex(), from + 2);
      EXPECT_EQ(told_->FocusWithin(box->view()), (std::vector<int>{from + 1, from + 2}));
    }
  });
}

}  // namespace
