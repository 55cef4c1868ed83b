// The main window as it opens: frame, controls, target list, default page
// settings, contact labels, closing.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "window_system.h"
#include "link_page_settings.h"
#include "main_form_description.h"
#include "main_window.h"
#include "page_choices.h"
#include "type_ahead_scenarios.h"
#include "window_test_support.h"

namespace {

using testsupport::TControlKind;

// What each kind of control is in this toolkit.
const char* ClassOf(TControlKind kind) {
  switch (kind) {
    case TControlKind::kLabel:
      return "QLabel";
    case TControlKind::kEdit:
      return "QLineEdit";
    case TControlKind::kComboBox:
    case TControlKind::kDropDownList:
      return "QComboBox";
    case TControlKind::kButton:
      return "QPushButton";
    case TControlKind::kPressableLabel:
      return "TClickableLabel";
  }
  return "?";
}

QString FromView(std::string_view text) {
  // A string_view need not end in a null character, so its length is passed along with its data.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The controls in the order Tab reaches them, pressed from the first until
// it comes round again.
QStringList TabStops(QWidget& form) {
  // The form must be shown and active before this is called: QApplication::focusWidget() is null
  // while no window of the application is active, and the list would come back empty.
  QStringList order;
  QWidget* first = form.findChild<QWidget*>(QStringLiteral("OpenEdit"));
  first->setFocus(Qt::TabFocusReason);
  // The limit of 32 ends the walk if Tab settles into a circle that leaves out the first control,
  // which the comparison below would never notice.
  for (QWidget* at = QApplication::focusWidget(); at != nullptr && order.size() < 32;) {
    order.append(at->objectName());
    QTest::keyClick(at, Qt::Key_Tab);
    at = QApplication::focusWidget();
    // Leaving before the next append keeps the first control from being listed twice, so the
    // result can be compared with the expected order as it is.
    if (at == first) break;
  }
  return order;
}

QString AccessibleName(QWidget* control) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  // The texts in angle brackets stand in for a missing name: the caller's comparison fails and its
  // message shows which step found nothing.
  if (accessible == nullptr) return QStringLiteral("<not accessible>");
  // A combo box is judged by the label tied to it, not by a name of its own; each relation pairs
  // an interface with its kind, and the first one's interface is the label.
  if (accessible->role() == QAccessible::ComboBox) {
    const auto labels = accessible->relations(QAccessible::Label);
    return labels.isEmpty() ? QStringLiteral("<no label>") : labels.front().first->text(QAccessible::Name);
  }
  return accessible->text(QAccessible::Name);
}

QString TextOf(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
  // For an editable list this is the text in its field, which need not be one of its entries.
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
  return QStringLiteral("<no text>");
}

// Finds a control by object name and type together, so one with the right name but another type
// also gives null. The failure recorded is not fatal: the test runs on, and a caller that can
// continue without the control has to check the pointer.
template <typename T = QWidget>
T* Control(QWidget& form, const char* name) {
  T* control = form.findChild<T*>(QString::fromLatin1(name));
  if (control == nullptr) ADD_FAILURE() << "no control " << name;
  return control;
}

TEST(StartUp, WindowFrame) {
  TForm1 form;
  form.show();
  EXPECT_EQ(form.objectName(), "Form1");
  EXPECT_EQ(form.windowTitle(), FromView(testsupport::kMainCaption));
  if (PositionsAreReal()) {
    EXPECT_EQ(form.pos(), QPoint(336, 187));
  } else {
    EXPECT_FALSE(form.testAttribute(Qt::WA_Moved)) << "placed where the desktop places windows itself";
  }
  EXPECT_EQ(form.size(), QSize(testsupport::kMainWidth, testsupport::kMainHeight));
  EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the frame cannot resize the window";
  const Qt::WindowFlags flags = form.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(form.font().family(), "MS Sans Serif");
  EXPECT_EQ(form.font().pixelSize(), 11);
  EXPECT_TRUE(form.windowIcon().availableSizes().contains(QSize(96, 96)));
}

// The form both windows share: each control's kind, place, caption, name
// for assistive technology, and whether Tab reaches it, in every language:
// Simplified Chinese word for word today's, the others their catalogues'.
TEST(StartUp, Controls) {
  for (const TLanguage language : testsupport::kLanguages) {
    SCOPED_TRACE(LanguageName(language));
    const testsupport::TLanguageInUse speaking(language);
    TForm1 form;
    form.show();
    QApplication::setActiveWindow(&form);
    const QStringList tabStops = TabStops(form);
    for (const testsupport::TFormControl& expected : testsupport::kMainFormControls) {
      const QString name = FromView(expected.name);
      SCOPED_TRACE(name.toStdString());
      QWidget* control = form.findChild<QWidget*>(name);
      if (control == nullptr) {
        ADD_FAILURE() << "no control";
        continue;
      }
      EXPECT_TRUE(control->inherits(ClassOf(expected.kind))) << control->metaObject()->className();
      if (auto* combo = qobject_cast<QComboBox*>(control)) {
        EXPECT_EQ(combo->isEditable(), expected.kind == TControlKind::kComboBox);
      }
      EXPECT_EQ(control->pos(), QPoint(expected.x, expected.y));
      if (expected.width > 0) {
        EXPECT_EQ(control->size(), QSize(expected.width, expected.height));
      }
      EXPECT_EQ(TextOf(control), QString::fromStdString(expected.caption.In(language)));
      if (language == TLanguage::kSimplifiedChinese) {
        EXPECT_EQ(TextOf(control), FromView(expected.caption.zhCN));
      }
      EXPECT_EQ(control->font().family(), "MS Sans Serif");
      EXPECT_EQ(AccessibleName(control), QString::fromStdString(expected.accessibleName.In(language)));
      const bool tabStop =
          std::ranges::find(testsupport::kMainTabOrder, expected.name) != testsupport::kMainTabOrder.end();
      EXPECT_EQ(tabStops.contains(name), tabStop) << tabStops.join(u' ').toStdString();
    }
  }
}

TEST(StartUp, ContactLabelsFitTheirTextInTheirOwnColours) {
  struct TCase {
    const char* name;
    QPoint place;
    const char* text;
    QColor colour;
  };
  const TCase cases[] = {
      {"Label6", {2, 111}, "http://www.example.com/", QColor(0, 0, 255)},
      {"Label5", {163, 111}, "brelvo@example.com", QColor(0, 128, 0)},
  };
  TForm1 form;
  for (const TCase& expected : cases) {
    SCOPED_TRACE(expected.name);
    auto* label = Control<QLabel>(form, expected.name);
    if (label == nullptr) continue;
    EXPECT_EQ(label->pos(), expected.place);
    EXPECT_EQ(label->text(), expected.text);
    // The label is exactly as large as its text needs, so the area that takes the mouse does not
    // run on beside the address.
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), expected.colour);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
  }
  auto* left = Control(form, "Label6");
  auto* right = Control(form, "Label5");
  EXPECT_LE(left->geometry().right(), right->x()) << "the two addresses overlap";
  // QRect::right() is x + width - 1: from x = 163 the label may be at most 190 wide, as 163 + 190
  // - 1 = 352.
  EXPECT_LE(right->geometry().right(), 352);
}

TEST(StartUp, ContactLabelsOpenTheirAddresses) {
  TForm1 form;
  TRecordingOpener opener;
  QTest::mouseClick(Control(form, "Label5"), Qt::LeftButton);
  QTest::mouseClick(Control(form, "Label6"), Qt::LeftButton);
  // In the order of the clicks, Label5 first. Equality of the whole vector also means one opening
  // for each click, and the mail address gains its "mailto:" although the label shows it bare.
  const std::vector<std::string> expected{"mailto:brelvo@example.com", "http://www.example.com/"};
  EXPECT_EQ(opener.targets, expected);
}

TEST(StartUp, TabOrder) {
  TForm1 form;
  form.show();
  QApplication::setActiveWindow(&form);
  QStringList expected;
  for (const std::string_view name : testsupport::kMainTabOrder) expected.append(FromView(name));
  // Compares the sequence itself, where the Controls test asks only whether each control is
  // reached.
  EXPECT_EQ(TabStops(form), expected);
}

// 字体, 颜色 and the two addresses: buttons and links a screen reader can
// press, pressed from the keyboard with Space or Enter, and framed when focused.
TEST(StartUp, TheClickableLabelsArePressedLikeButtons) {
  struct TCase {
    const char* name;
    QAccessible::Role role;
    const char* accessibleName;
    const char* pressed;  // what a press opens
  };
  const TCase cases[] = {
      {"FontLabel", QAccessible::Button, "字体", "字体"},
      {"ColorLabel", QAccessible::Button, "颜色", "颜色"},
      {"Label6", QAccessible::Link, "http://www.example.com/", "http://www.example.com/"},
      {"Label5", QAccessible::Link, "brelvo@example.com", "mailto:brelvo@example.com"},
  };
  TForm1 form;
  form.show();
  QApplication::setActiveWindow(&form);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget* label = Control(form, c.name);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), c.role);
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.accessibleName));
    EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(accessible->state().focusable);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // The press action, Space and Enter each open it once.
    TScriptedDialogs dialogs;
    TRecordingOpener opener;
    // A colon tells the two sorts of case apart: "mailto:" and "http:" targets have one, the
    // dialog titles do not.
    const bool dialog = std::string_view(c.pressed).find(':') == std::string_view::npos;
    if (dialog) {
      // One answer for each of the three presses below.
      for (int i = 0; i < 3; ++i) dialogs.Answer([](QDialog& d) { d.reject(); });
    }
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Delivers whatever the press action left in the event queue before the keys are sent.
    QCoreApplication::processEvents();
    // A dialog shown took the activation away.
    QApplication::setActiveWindow(&form);
    label->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(label->hasFocus());
    QTest::keyClick(label, Qt::Key_Space);
    QTest::keyClick(label, Qt::Key_Return);
    if (dialog) {
      // Exactly three titles: a press that opened nothing, or opened its dialog twice, would
      // change the count.
      EXPECT_EQ(dialogs.dialogTitles, std::vector<QString>(3, QString::fromUtf8(c.pressed)));
    } else {
      EXPECT_EQ(opener.targets, std::vector<std::string>(3, c.pressed));
    }
  }
}

// Enter presses the focused button, as Space does.
TEST(StartUp, EnterPressesTheFocusedButton) {
  TForm1 form;
  form.show();
  QApplication::setActiveWindow(&form);
  // Each pressed twice; what it opens is cancelled.
  const std::pair<const char*, int> buttons[] = {{"Button1", 0}, {"Button2", 2}, {"Button3", 2}, {"Button4", 2}};
  for (const auto& [name, fileDialogs] : buttons) {
    auto* button = Control<QPushButton>(form, name);
    int pressed = 0;
    // The lambda holds a reference to this pass's counter while the button lives as long as the
    // form, so the connection has to be cut before the pass ends.
    const QMetaObject::Connection counting = QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    TScriptedDialogs dialogs;
    for (int i = 0; i < fileDialogs; ++i) dialogs.Answer(std::nullopt);
    QApplication::setActiveWindow(&form);
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    // Qt has two keys here: Key_Return is the main one, Key_Enter the one on the keypad.
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(pressed, 2) << name;
    QObject::disconnect(counting);
  }
}

// "效果" tells, in words, the font it shows.
TEST(StartUp, ThePreviewDescribesThePageFont) {
  TForm1 form;
  QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(Control(form, "ShowLabel"));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->text(QAccessible::Description), "MS Sans Serif，8 磅，常规，窗口文字颜色");
}

TEST(StartUp, TargetListHoldsTheFiveTargets) {
  TForm1 form;
  auto* combo = Control<QComboBox>(form, "ComboBox1");
  ASSERT_NE(combo, nullptr);
  EXPECT_TRUE(combo->isEditable());
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts.append(combo->itemText(i));
  EXPECT_EQ(texts, QStringList({"默认", "相同页面", "新建页面", "父页面", "整个页面"}));
  EXPECT_EQ(combo->currentIndex(), 0);
  // Each entry carries its target, whatever its caption.
  for (int i = 0; i < combo->count(); ++i) {
    // Entries and kTargets are paired by index, so both must keep the same order: entry 1, 相同页面,
    // must carry kTargets[1].value.
    EXPECT_EQ(combo->itemData(i).toInt(), static_cast<int>(linkpage::kTargets[static_cast<std::size_t>(i)].value));
  }
}

TEST(StartUp, PageSettingsAreTheDefaults) {
  TForm1 form;
  // Gathered from an untouched window and compared with a default-constructed struct, so the
  // window's starting state and the struct's defaults have to change together.
  const linkpage::TLinkPageSettings settings = form.GatherSettings();
  const linkpage::TLinkPageSettings defaults;
  EXPECT_EQ(settings.title, defaults.title);
  EXPECT_EQ(settings.target, defaults.target);
  EXPECT_EQ(settings.font.face, defaults.font.face);
  EXPECT_EQ(settings.font.size, defaults.font.size);
  EXPECT_EQ(settings.font.styles, defaults.font.styles);
  EXPECT_EQ(settings.font.color, defaults.font.color);
}

// Typing into the target list: the beginning of an entry selects it, other
// text selects none, and then the page gets the default target.
// The shared typing scenarios: each character committed as an input method
// commits it, keys pressed on the list.
class TQtTargetList final : public testsupport::TTargetListDriver {
 public:
  void Clear() override {
    // Deleting a selection counts as an edit and emits textEdited, which setText would not.
    Combo()->lineEdit()->selectAll();
    Combo()->lineEdit()->del();
  }
  void Type(std::string_view typed) override {
    // One call for each character, so the list reacts after each: 默认 arrives as 默, then 认. The
    // leading :: picks the function outside the class; plain Type would find this member.
    for (const QChar character : FromView(typed)) ::Type(Combo()->lineEdit(), QString(character));
  }
  void Press(testsupport::TListKey key) override {
    // Backspace edits the text and goes to the field; the arrows go to the list itself, which
    // moves its current entry.
    switch (key) {
      case testsupport::TListKey::kBackspace:
        QTest::keyClick(Combo()->lineEdit(), Qt::Key_Backspace);
        break;
      case testsupport::TListKey::kDown:
        QTest::keyClick(Combo(), Qt::Key_Down);
        break;
      case testsupport::TListKey::kUp:
        QTest::keyClick(Combo(), Qt::Key_Up);
        break;
    }
  }
  std::string Text() override { return Combo()->currentText().toStdString(); }
  // Asks GatherSettings rather than the list's index, so typed text that matches no entry is
  // judged by the target the page would get.
  int Target() override { return form_.GatherSettings().target; }

 private:
  QComboBox* Combo() { return form_.findChild<QComboBox*>(QStringLiteral("ComboBox1")); }

  TForm1 form_;
};

TEST(StartUp, TypingIntoTheTargetList) {
  // Each call of the factory makes a driver with a new window, so text typed through one driver is
  // not there in the next.
  testsupport::RunTypeAheadScenarios([] { return std::make_unique<TQtTargetList>(); });
}

TEST(StartUp, ClosingTheWindowEndsTheProgramWithZero) {
  TForm1 form;
  form.show();
  EXPECT_TRUE(form.acceptDrops()) << "registered as a drop target on creation";
  // The timer fires only once exec() runs the event loop. Closing the last window then ends the
  // loop; if it did not, exec() would not return and the test would hang.
  QTimer::singleShot(0, &form, &QWidget::close);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(form.acceptDrops()) << "the registration is withdrawn on closing";
}

}  // namespace
