// The Windows window as it starts: its controls, their texts, places and
// tab order, the pages' defaults; the target list typed into; the pressable
// labels, by mouse and by keyboard.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "control_ids.h"
#include "languages.h"
#include "main_form.h"
#include "main_form_description.h"
#include "page_choices.h"
#include "accessible_texts.h"
#include "test_files.h"
#include "type_ahead_scenarios.h"
#include "wide_text_win.h"
#include "window_test_support.h"
#include "words.h"

namespace {

using linkpage::Utf8FromWide;
using linkpage::WideFromUtf8;
using testsupport::DataPath;
using testsupport::EntriesOf;
using testsupport::PathFromUtf8;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::Utf8;
using testsupport::WriteBytes;

// What each kind of control is in the template: its window class, and
// whether it tells its parent of clicks.
struct TWindowClass {
  const wchar_t* name;
  bool notifies;
};
TWindowClass ClassOf(testsupport::TControlKind kind) {
  switch (kind) {
    case testsupport::TControlKind::kLabel:
      return {L"Static", false};
    case testsupport::TControlKind::kEdit:
      return {L"Edit", false};
    case testsupport::TControlKind::kComboBox:
    case testsupport::TControlKind::kDropDownList:
      return {L"ComboBox", false};
    case testsupport::TControlKind::kButton:
      return {L"Button", false};
    case testsupport::TControlKind::kPressableLabel:
      return {L"Static", true};
  }
  return {L"?", false};
}

// The form both windows share: each control's kind, place and caption, in
// the window's pixels, in every language: Simplified Chinese word for word
// today's, the others their catalogues'.
TEST_F(WindowsWindow, StartsWithEveryControlItsTextAndThePagesDefaults) {
  const int ppi = form_->PixelsPerInch();
  for (const TLanguage language : testsupport::kLanguages) {
    SCOPED_TRACE(LanguageName(language));
    const testsupport::TLanguageInUse speaking(language);
    StartAfresh();
    for (const testsupport::TFormControl& expected : testsupport::kMainFormControls) {
      SCOPED_TRACE(std::string(expected.name));
      const HWND control = Control(IdOf(expected.name));
      ASSERT_NE(control, nullptr);
      wchar_t className[64] = {};
      ::GetClassNameW(control, className, 64);
      const TWindowClass kind = ClassOf(expected.kind);
      EXPECT_EQ(std::wstring_view(className), kind.name);
      if (kind.name == std::wstring_view(L"Static")) {
        EXPECT_EQ((::GetWindowLongPtrW(control, GWL_STYLE) & SS_NOTIFY) != 0, kind.notifies);
      }
      if (kind.name == std::wstring_view(L"ComboBox")) {
        // Typing into the target list; only choosing from the page kinds.
        const LONG_PTR type = ::GetWindowLongPtrW(control, GWL_STYLE) & 3;
        EXPECT_EQ(type, expected.kind == testsupport::TControlKind::kComboBox ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
      }
      EXPECT_EQ(Text(IdOf(expected.name)), expected.caption.In(language));
      if (language == TLanguage::kSimplifiedChinese) {
        EXPECT_EQ(Text(IdOf(expected.name)), expected.caption.zhCN);
      }
      RECT box{};
      ::GetWindowRect(control, &box);
      ::MapWindowPoints(nullptr, form_->Handle(), reinterpret_cast<POINT*>(&box), 2);
      EXPECT_EQ(box.left, ::MulDiv(expected.x, ppi, 96));
      EXPECT_EQ(box.top, ::MulDiv(expected.y, ppi, 96));
      if (expected.width > 0) {
        EXPECT_EQ(box.right - box.left, ::MulDiv(expected.width, ppi, 96));
        EXPECT_EQ(box.bottom - box.top, ::MulDiv(expected.height, ppi, 96));
      }
    }
    // Each entry of the target list carries its target, each of the page
    // kinds its kind.
    for (std::size_t i = 0; i < linkpage::kTargets.size(); ++i) {
      EXPECT_EQ(::SendMessageW(Control(ComboBox1), CB_GETITEMDATA, i, 0), linkpage::kTargets[i].value);
    }
    ASSERT_EQ(::SendMessageW(Control(ComboBox2), CB_GETCOUNT, 0, 0), static_cast<LRESULT>(linkpage::kPageKinds.size()));
    for (std::size_t i = 0; i < linkpage::kPageKinds.size(); ++i) {
      EXPECT_EQ(::SendMessageW(Control(ComboBox2), CB_GETITEMDATA, i, 0),
                static_cast<LRESULT>(linkpage::kPageKinds[i].value));
      wchar_t entry[64] = {};
      ::SendMessageW(Control(ComboBox2), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry));
      EXPECT_EQ(Utf8FromWide(entry), PageKindCaption(linkpage::kPageKinds[i]));
    }
    EXPECT_EQ(::SendMessageW(Control(ComboBox2), CB_GETCURSEL, 0, 0), 0);
  }
  StartAfresh();
  wchar_t caption[256] = {};
  ::GetWindowTextW(form_->Handle(), caption, 256);
  EXPECT_EQ(Utf8FromWide(caption), testsupport::kMainCaption);
  EXPECT_EQ(::SendMessageW(Control(ComboBox1), CB_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(::SendMessageW(Control(ComboBox1), CB_GETCURSEL, 0, 0), 0);

  const LONG_PTR style = ::GetWindowLongPtrW(form_->Handle(), GWL_STYLE);
  const LONG_PTR exStyle = ::GetWindowLongPtrW(form_->Handle(), GWL_EXSTYLE);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME) << "the frame cannot be dragged to another size";
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
  EXPECT_TRUE(exStyle & WS_EX_ACCEPTFILES) << "registered as a drop target on creation";
  EXPECT_FALSE(::IsWindowVisible(form_->About().Handle()));

  // Pixels at 96 pixels per inch, scaled on a screen with more.
  RECT client{};
  ::GetClientRect(form_->Handle(), &client);
  EXPECT_EQ(client.right, ::MulDiv(testsupport::kMainWidth, ppi, 96));
  EXPECT_EQ(client.bottom, ::MulDiv(testsupport::kMainHeight, ppi, 96));

  // The tab order.
  HWND at = Control(IdOf(testsupport::kMainTabOrder.front()));
  for (std::size_t i = 1; i <= testsupport::kMainTabOrder.size(); ++i) {
    at = ::GetNextDlgTabItem(form_->Handle(), at, FALSE);
    // The combo box's edit field is its child; the tab stop is the combo box.
    const std::string_view expected = testsupport::kMainTabOrder[i % testsupport::kMainTabOrder.size()];
    EXPECT_EQ(::GetDlgCtrlID(at), IdOf(expected)) << "tab stop " << i << ", " << expected;
  }

  TempDir dir;
  EXPECT_EQ(PageFromTheWindow(dir), ReadBytes(DataPath("default-ab.html")));
}

// The shared typing scenarios, each character and key as the keyboard sends
// it to the list's edit field, so that the combo box does its own part
// before the window's.
TEST_F(WindowsWindow, TypingIntoTheTargetList) {
  using TTest = std::remove_pointer_t<decltype(this)>;
  class TWin32TargetList final : public testsupport::TTargetListDriver {
   public:
    explicit TWin32TargetList(TTest& test) : test_(test) {
      test_.StartAfresh();
      COMBOBOXINFO parts{};
      parts.cbSize = sizeof parts;
      EXPECT_TRUE(::GetComboBoxInfo(test_.Control(ComboBox1), &parts));
      edit_ = parts.hwndItem;
    }
    void Clear() override {
      ::SendMessageW(edit_, EM_SETSEL, 0, -1);
      ::SendMessageW(edit_, WM_CLEAR, 0, 0);
    }
    void Type(std::string_view typed) override {
      for (const wchar_t c : WideFromUtf8(typed)) ::SendMessageW(edit_, WM_CHAR, c, 1);
    }
    void Press(testsupport::TListKey key) override {
      const UINT code = key == testsupport::TListKey::kBackspace ? VK_BACK
                        : key == testsupport::TListKey::kDown    ? VK_DOWN
                                                                 : VK_UP;
      ::SendMessageW(edit_, WM_KEYDOWN, code, 1);
      // What TranslateMessage makes of it.
      if (code == VK_BACK) ::SendMessageW(edit_, WM_CHAR, L'\b', 1);
      ::SendMessageW(edit_, WM_KEYUP, code, 0xC0000001);
    }
    std::string Text() override { return test_.Text(ComboBox1); }
    int Target() override { return GatherSettings(*test_.form_).target; }

   private:
    TTest& test_;
    HWND edit_ = nullptr;
  };
  testsupport::RunTypeAheadScenarios([this] { return std::make_unique<TWin32TargetList>(*this); });
}

TEST_F(WindowsWindow, TheContactLabelsOpenTheirAddresses) {
  ClickLabel(Label5);
  ClickLabel(Label6);
  EXPECT_EQ(opened, (std::vector<std::string>{"mailto:brelvo@example.com", "http://www.example.com/"}));
}

TEST_F(KeyboardWindowsWindow, SpaceAndEnterPressTheLabels) {
  ::SetForegroundWindow(form_->Handle());
  for (const UINT key : {VK_SPACE, VK_RETURN}) {
    asked.clear();
    opened.clear();
    for (const int id : {FontLabel, ColorLabel, Label6, Label5}) {
      Focus(id);
      Key(key);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"font", "color"})) << (key == VK_SPACE ? "Space" : "Enter");
    EXPECT_EQ(opened, (std::vector<std::string>{"http://www.example.com/", "mailto:brelvo@example.com"}))
        << (key == VK_SPACE ? "Space" : "Enter");
  }
}

TEST_F(KeyboardWindowsWindow, TheFocusedLabelIsFramed) {
  const auto picture = [&](int id) { return PictureOf(Control(id)); };
  for (const int id : {FontLabel, ColorLabel, Label6, Label5}) {
    Focus(Button4);
    const TPicture plain = picture(id);
    Focus(id);
    EXPECT_NE(picture(id), plain) << "no focus frame on control " << id;
    Focus(Button4);
    EXPECT_EQ(picture(id), plain) << "the frame stays on control " << id;
  }
}

TEST_F(KeyboardWindowsWindow, EnterPressesTheFocusedButton) {
  Focus(Button1);
  Key(VK_RETURN);
  EXPECT_TRUE(::IsWindowVisible(form_->About().Handle()));
  ::ShowWindow(form_->About().Handle(), SW_HIDE);
  for (const int id : {Button2, Button3, Button4}) {
    Focus(id);
    Key(VK_RETURN);
  }
  // 开工 without a source asks for it.
  EXPECT_EQ(asked, (std::vector<std::string>{"open", "save", "open"}));
}

}  // namespace
