// What a screen reader gets through Windows' accessibility layer (MSAA): the
// controls' names, descriptions, values and actions, and the notice of a
// cancelled write.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "accessible_texts.h"
#include "control_ids.h"
#include "held_writer.h"
#include "languages.h"
#include "main_form.h"
#include "main_form_description.h"
#include "system_dialogs.h"
#include "test_files.h"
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

// The value changes told to clients that follow the program's controls, as
// a screen reader follows them, while it lives: delivered as the thread
// handles its messages.
class TValueChanges {
 public:
  TValueChanges() {
    changed().clear();
    hook_ = ::SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, Record,
                              ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  }
  ~TValueChanges() {
    if (hook_ != nullptr) ::UnhookWinEvent(hook_);
  }
  TValueChanges(const TValueChanges&) = delete;
  TValueChanges& operator=(const TValueChanges&) = delete;

  int Of(HWND control) const { return static_cast<int>(std::ranges::count(changed(), control)); }

 private:
  static void CALLBACK Record(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) changed().push_back(window);
  }
  static std::vector<HWND>& changed() {
    static std::vector<HWND> windows;
    return windows;
  }
  HWINEVENTHOOK hook_ = nullptr;
};

// A cancelled write is told in the system's message box, on a thread of its
// own, whose words a screen reader reads as it appears.
TEST_F(AccessibleWindowsWindow, ACancelIsToldInWordsAScreenReaderReads) {
  if (!Seen(OpenEdit)) GTEST_SKIP() << "AccessibleObjectFromWindow gives no object on this system";
  TempDir dir;
  testsupport::WriteLongList(dir / "list.txt");
  Type(OpenEdit, (dir / "list.txt").string());
  Type(SaveEdit, (dir / "page.html").string());
  ShowNoticesAsTheSystemDoes();
  {
    testsupport::THeldWriter writer;
    Click(Button4);
    ASSERT_TRUE(writer.Held()) << "the writer never reached its first block";
    const HWND progress = form_->ProgressHandle();
    ASSERT_TRUE(PumpUntil([progress] { return ::IsWindowVisible(progress) != FALSE; }));
    ::SendMessageW(progress, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  }
  ASSERT_TRUE(PumpUntil([this] { return !form_->Writing(); }));
  HWND notice = nullptr;
  ASSERT_TRUE(PumpUntil([&notice] {
    notice = ::FindWindowW(L"#32770", L"winui_tests");
    return notice != nullptr && ::IsWindowVisible(notice) != FALSE;
  })) << "no notice shown";
  // The message box's text is its static control of identifier 0xFFFF.
  const std::optional<TSeen> words = Seen(::GetDlgItem(notice, 0xFFFF));
  ::PostMessageW(notice, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(PumpUntil([notice] { return ::IsWindow(notice) == FALSE; })) << "the notice did not close";
  ASSERT_TRUE(words.has_value());
  EXPECT_EQ(words->name, "已取消：旧网页保持原样");
  EXPECT_FALSE(std::filesystem::exists(dir / "page.html")) << "nothing written";
}

TEST_F(AccessibleWindowsWindow, EveryControlIsNamedAndTheLabelsCanBePressed) {
  if (!Seen(OpenEdit)) GTEST_SKIP() << "AccessibleObjectFromWindow gives no object on this system";
  for (const testsupport::TFormControl& expected : testsupport::kMainFormControls) {
    // How this system names a combo box is checked on its own, below.
    if (expected.kind == testsupport::TControlKind::kComboBox ||
        expected.kind == testsupport::TControlKind::kDropDownList) {
      continue;
    }
    SCOPED_TRACE(std::string(expected.name));
    const std::optional<TSeen> seen = Seen(IdOf(expected.name));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->name, expected.accessibleName.In(LanguageInUse()));
    if (expected.kind == testsupport::TControlKind::kPressableLabel) {
      const bool link = expected.name == "Label5" || expected.name == "Label6";
      EXPECT_EQ(seen->action, link ? "跳转" : "按下");
      EXPECT_EQ(seen->action, Word(link ? TWord::kJumpAction : TWord::kPressAction));
      EXPECT_EQ(seen->role, link ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_PUSHBUTTON);
      EXPECT_TRUE(seen->state & STATE_SYSTEM_FOCUSABLE);
    }
  }
  // Told what they do, where the caption does not say it.
  for (const int id : {Button2, Button3, FontLabel, ColorLabel, ShowLabel, Label6, Label5}) {
    EXPECT_NE(Seen(id)->description, "") << id;
  }

  // 效果 describes the page font, and follows it.
  EXPECT_EQ(Seen(ShowLabel)->description, "MS Sans Serif，8 磅，常规，窗口文字颜色");
  fontAnswer = [](CHOOSEFONTW& dialog, TFontPicks&) {
    dialog.lpLogFont->lfHeight = -14;
    dialog.lpLogFont->lfWeight = FW_BOLD;
    return true;
  };
  ClickLabel(FontLabel);
  EXPECT_EQ(Seen(ShowLabel)->description, "MS Sans Serif，10.5 磅，粗体，窗口文字颜色");

  // A screen reader's press, after the call has returned.
  asked.clear();
  for (const int id : {FontLabel, ColorLabel, Label6, Label5}) EXPECT_TRUE(DoDefaultAction(id));
  EXPECT_TRUE(asked.empty()) << "pressed only once the call has returned";
  PumpMessages();
  EXPECT_EQ(asked, (std::vector<std::string>{"font", "color"}));
  EXPECT_EQ(opened, (std::vector<std::string>{"http://www.example.com/", "mailto:brelvo@example.com"}));
}

// Windows' screen readers read a control's value on focus: 字体 tells the
// page font in words, 颜色 the page colour, as a combo box tells its entry,
// and each change is told to the clients that follow them.
TEST_F(AccessibleWindowsWindow, TheFontAndColourLabelsTellThePageFontAndColourAsTheirValues) {
  if (!Seen(FontLabel)) GTEST_SKIP() << "AccessibleObjectFromWindow gives no object on this system";
  for (const TLanguage language : testsupport::kLanguages) {
    SCOPED_TRACE(LanguageName(language));
    const testsupport::TLanguageInUse speaking(language);
    StartAfresh();
    const TWindowFont start = StartingPageFont(form_->PixelsPerInch());
    EXPECT_EQ(Seen(FontLabel)->value, FontLabelValue(start, form_->PixelsPerInch()));
    EXPECT_EQ(Seen(ColorLabel)->value, std::string(Word(TWord::kWindowTextColor)));
    EXPECT_EQ(Seen(FontLabel)->description, std::string(Word(TWord::kFontLabelDescription)));
    EXPECT_EQ(Seen(ColorLabel)->description, std::string(Word(TWord::kColorLabelDescription)));
  }
  StartAfresh();
  EXPECT_EQ(Seen(FontLabel)->value, "MS Sans Serif，8 磅，常规，窗口文字颜色");

  const TValueChanges changes;
  fontAnswer = [](CHOOSEFONTW& dialog, TFontPicks& picks) {
    dialog.lpLogFont->lfHeight = -16;
    dialog.lpLogFont->lfWeight = FW_BOLD;
    dialog.rgbColors = RGB(128, 0, 0);
    picks.color = true;
    return true;
  };
  ClickLabel(FontLabel);
  PumpMessages();
  EXPECT_EQ(Seen(FontLabel)->value, "MS Sans Serif，12 磅，粗体，褐红色");
  EXPECT_EQ(Seen(ColorLabel)->value, "褐红色");
  EXPECT_EQ(changes.Of(Control(FontLabel)), 1);
  EXPECT_EQ(changes.Of(Control(ColorLabel)), 1);

  colorAnswer = RGB(0x12, 0x34, 0x56);
  ClickLabel(ColorLabel);
  PumpMessages();
  EXPECT_EQ(Seen(ColorLabel)->value, "#123456");
  EXPECT_EQ(Seen(FontLabel)->value, "MS Sans Serif，12 磅，粗体，#123456");
  EXPECT_EQ(changes.Of(Control(ColorLabel)), 2);
}

TEST_F(AccessibleWindowsWindow, TheTargetListIsNamedByItsLabel) {
  const struct {
    int id;
    const char* name;
  } lists[] = {{ComboBox1, "窗口打开参数"}, {ComboBox2, "网页样式"}};
  for (const auto& list : lists) {
    const std::optional<TSeen> seen = Seen(list.id);
    if (!seen) GTEST_SKIP() << "AccessibleObjectFromWindow gives no object on this system";
    if (seen->name == Text(list.id)) {
      GTEST_SKIP() << "this system names a combo box by its text (\"" << seen->name
                   << "\"), where Windows takes the label placed before it";
    }
    EXPECT_EQ(seen->name, list.name);
  }
}

}  // namespace
