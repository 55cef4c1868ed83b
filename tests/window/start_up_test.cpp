// The main window as it opens: frame, controls, target list, default page
// settings, contact labels, closing.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "link_page_settings.h"
#include "main_window.h"
#include "window_test_support.h"

namespace {

// One expected control: kind is a Qt class name as inherits() takes it, and geometry is relative
// to the form.
struct TControlCase {
  const char* name;
  const char* kind;
  QRect geometry;
  const char* text;
};

const TControlCase kControls[] = {
    {"Label1", "QLabel", {0, 4, 49, 13}, "源文件"},
    {"Label2", "QLabel", {0, 32, 57, 13}, "输出文件"},
    {"Label4", "QLabel", {2, 60, 33, 13}, "标题"},
    {"Label3", "QLabel", {0, 88, 89, 13}, "窗口打开参数"},
    {"OpenEdit", "QLineEdit", {61, 0, 121, 21}, ""},
    {"SaveEdit", "QLineEdit", {62, 28, 121, 21}, ""},
    {"TitleEdit", "QLineEdit", {63, 55, 121, 21}, "网页标题"},
    {"ComboBox1", "QComboBox", {108, 84, 77, 21}, "默认"},
    {"Button2", "QPushButton", {192, 0, 75, 25}, "指定"},
    {"Button3", "QPushButton", {192, 26, 75, 25}, "指定"},
    {"Button4", "QPushButton", {192, 53, 75, 25}, "开工"},
    {"Button1", "QPushButton", {192, 79, 75, 25}, "说明"},
    {"FontLabel", "QLabel", {288, 6, 27, 13}, "字体 "},
    {"ColorLabel", "QLabel", {328, 6, 24, 13}, "颜色"},
    {"ShowLabel", "QLabel", {288, 30, 24, 13}, "效果"},
};

// QWidget has no common text property, so the known classes are tried in turn. A control of
// another class gives a text that matches no entry, and the comparison fails instead of crashing.
QString TextOf(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
  return QStringLiteral("<no text>");
}

template <typename T = QWidget>
T* Control(QWidget& form, const char* name) {
  T* control = form.findChild<T*>(QString::fromLatin1(name));
  // Records the failure without ending the test, since a function that returns a value cannot use
  // ASSERT. The caller still gets null and has to skip or stop before using it.
  if (control == nullptr) ADD_FAILURE() << "no control " << name;
  return control;
}

TEST(StartUp, WindowFrame) {
  TForm1 form;
  form.show();
  EXPECT_EQ(form.objectName(), "Form1");
  EXPECT_EQ(form.windowTitle(), "Quorrin    Brelvo03-05-03");
  EXPECT_EQ(form.pos(), QPoint(336, 187));
  EXPECT_EQ(form.size(), QSize(352, 124));
  // Equal limits leave the window a single possible size, whatever the window manager offers the
  // user.
  EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the frame cannot resize the window";
  const Qt::WindowFlags flags = form.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(form.font().family(), "MS Sans Serif");
  // Given in pixels, so the text does not grow with the screen's resolution and keeps fitting the
  // fixed rectangles of the controls.
  EXPECT_EQ(form.font().pixelSize(), 11);
  EXPECT_TRUE(form.windowIcon().availableSizes().contains(QSize(96, 96)));
}

TEST(StartUp, Controls) {
  TForm1 form;
  for (const TControlCase& expected : kControls) {
    SCOPED_TRACE(expected.name);
    QWidget* control = Control(form, expected.name);
    // The failure has been recorded already; going on lets one run report all the controls that
    // are missing.
    if (control == nullptr) continue;
    EXPECT_TRUE(control->inherits(expected.kind)) << control->metaObject()->className();
    EXPECT_EQ(control->geometry(), expected.geometry);
    EXPECT_EQ(TextOf(control), QString::fromUtf8(expected.text));
    EXPECT_EQ(control->font().family(), "MS Sans Serif");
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
    // Only the positions are fixed. The size follows from the text and the font, so it is compared
    // with the label's own hint and not with numbers.
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), expected.colour);
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
  }
  // Since the sizes depend on the font, the two labels on the same line could run into each other:
  // Label5 starts at 163, which limits how wide Label6 may be.
  auto* left = Control(form, "Label6");
  auto* right = Control(form, "Label5");
  EXPECT_LE(left->geometry().right(), right->x()) << "the two addresses overlap";
  // 352 is the width of the window, as checked in WindowFrame.
  EXPECT_LE(right->geometry().right(), 352);
}

TEST(StartUp, ContactLabelsOpenTheirAddresses) {
  TForm1 form;
  // Records the targets while it lives, so that the clicks start no browser or mail program.
  TRecordingOpener opener;
  QTest::mouseClick(Control(form, "Label5"), Qt::LeftButton);
  QTest::mouseClick(Control(form, "Label6"), Qt::LeftButton);
  // In the order of the clicks. The mail label shows the bare address, and "mailto:" is added only
  // for opening.
  const std::vector<std::string> expected{"mailto:brelvo@example.com", "http://www.example.com/"};
  EXPECT_EQ(opener.targets, expected);
}

TEST(StartUp, TabOrder) {
  TForm1 form;
  // The order is not that of the screen: the target list comes before the title, and Button1
  // before Button2 although it sits lowest.
  const QStringList expected{"OpenEdit", "SaveEdit", "ComboBox1", "TitleEdit",
                             "Button1",  "Button2",  "Button3",   "Button4"};
  QStringList order;
  QWidget* widget = Control(form, "OpenEdit");
  // The focus chain is a ring that also holds the form and inner widgets such as the combo box's
  // edit field. It does not end in null by itself, so the walk stops once all the names are found
  // or after 64 steps.
  for (int step = 0; widget != nullptr && step < 64 && order.size() < expected.size(); ++step) {
    // Widgets outside the list are passed over, and a name met again on the way round is not added
    // twice.
    if (expected.contains(widget->objectName()) && !order.contains(widget->objectName())) {
      order.append(widget->objectName());
    }
    widget = widget->nextInFocusChain();
  }
  // A control missing from the chain leaves the list short, so it fails here as well.
  EXPECT_EQ(order, expected);
}

TEST(StartUp, TargetListHoldsTheFiveTargets) {
  TForm1 form;
  auto* combo = Control<QComboBox>(form, "ComboBox1");
  ASSERT_NE(combo, nullptr);
  EXPECT_TRUE(combo->isEditable());
  QStringList texts;
  for (int i = 0; i < combo->count(); ++i) texts.append(combo->itemText(i));
  // The position of an entry matters, not just its text: the typing test below ties entries 0 to 4
  // to ltDefault, ltSelf, ltBlank, ltParent and ltTop in this order.
  EXPECT_EQ(texts, QStringList({"默认", "相同页面", "新建页面", "父页面", "整个页面"}));
  EXPECT_EQ(combo->currentIndex(), 0);
}

TEST(StartUp, PageSettingsAreTheDefaults) {
  TForm1 form;
  // Gathered from the controls as they open, so the default title in the edit field and the first
  // entry of the target list have to agree with the engine's own defaults.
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
TEST(StartUp, TypingIntoTheTargetList) {
  struct TCase {
    const char* typed;  // committed after clearing the field
    int index;
    const char* text;
    linkpage::TLinkTarget target;
  };
  // Only the beginning of an entry counts. "页面" occurs in four entries but starts none, so it
  // selects nothing. "_blank" is no entry either and stays as typed, yet the page gets ltDefault
  // and not ltBlank.
  const TCase cases[] = {
      {"相", 1, "相同页面", linkpage::ltSelf},
      {"新建页面", 2, "新建页面", linkpage::ltBlank},
      {"父", 3, "父页面", linkpage::ltParent},
      {"整个", 4, "整个页面", linkpage::ltTop},
      {"默认", 0, "默认", linkpage::ltDefault},
      {"_blank", -1, "_blank", linkpage::ltDefault},
      {"页面", -1, "页面", linkpage::ltDefault},
  };
  for (const TCase& expected : cases) {
    SCOPED_TRACE(expected.typed);
    // A new window for each row, so each one starts with entry 0 selected and no earlier text can
    // influence the completion.
    TForm1 form;
    auto* combo = Control<QComboBox>(form, "ComboBox1");
    ASSERT_NE(combo, nullptr);
    // The field opens with "默认" in it, and the typed text has to replace that, not follow it.
    combo->lineEdit()->selectAll();
    Type(combo->lineEdit(), QString::fromUtf8(expected.typed));
    EXPECT_EQ(combo->currentIndex(), expected.index);
    EXPECT_EQ(combo->currentText(), QString::fromUtf8(expected.text));
    EXPECT_EQ(form.GatherSettings().target, expected.target);
  }
}

TEST(StartUp, BackspaceTakesTheCompletionAway) {
  TForm1 form;
  auto* combo = Control<QComboBox>(form, "ComboBox1");
  ASSERT_NE(combo, nullptr);
  combo->lineEdit()->selectAll();
  Type(combo->lineEdit(), QStringLiteral("相"));
  // The completed part is selected behind the typed character, so typing on replaces it and
  // Backspace deletes just that part.
  EXPECT_EQ(combo->lineEdit()->selectedText(), "同页面");
  QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
  EXPECT_EQ(combo->currentText(), "相");
  // Taking the completion away does not undo the selection: "相" is still the beginning of entry 1.
  // Only the second Backspace, which empties the field, leaves no entry selected.
  EXPECT_EQ(combo->currentIndex(), 1);
  QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
  EXPECT_EQ(combo->currentText(), "");
  EXPECT_EQ(combo->currentIndex(), -1);
}

TEST(StartUp, ClosingTheWindowEndsTheProgramWithZero) {
  TForm1 form;
  form.show();
  EXPECT_TRUE(form.acceptDrops()) << "registered as a drop target on creation";
  // Runs as soon as exec has started the event loop. Closing before exec would be too early to end
  // the loop, and nothing after exec is reached until the loop ends.
  QTimer::singleShot(0, &form, &QWidget::close);
  // Qt leaves the event loop when the last visible window closes, with exit code 0.
  EXPECT_EQ(QApplication::exec(), 0);
  // The form lives on the stack and outlasts its closing, so its state can still be asked for
  // here.
  EXPECT_FALSE(form.acceptDrops()) << "the registration is withdrawn on closing";
}

}  // namespace
