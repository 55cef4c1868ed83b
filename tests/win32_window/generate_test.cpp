// The generate command (开工) on the Windows window: the shared scenarios
// through its driver, and what only this window does.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "choosing_scenarios.h"
#include "control_ids.h"
#include "everyday_lists.h"
#include "generate_scenarios.h"
#include "languages.h"
#include "long_write_scenarios.h"
#include "main_form.h"
#include "main_window_commands.h"
#include "startup_scenarios.h"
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

// The window as the shared scenarios drive it: a fresh one for each,
// through the test whose fixture's members it uses.
class TWin32Driver final : public testsupport::TKeyboardWindowDriver {
 public:
  explicit TWin32Driver(WindowsWindow& test) : test_(test) { test_.StartAfresh(); }
  void TypeSource(const std::string& text) override { test_.Type(OpenEdit, text); }
  void TypeOutput(const std::string& text) override { test_.Type(SaveEdit, text); }
  std::string SourceText() override { return test_.Text(OpenEdit); }
  std::string OutputText() override { return test_.Text(SaveEdit); }
  // The entry chosen, as the list does when a user picks it.
  void ChoosePageKind(linkpage::TPageKind kind) override {
    const HWND list = test_.Control(ComboBox2);
    const LRESULT count = ::SendMessageW(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      if (::SendMessageW(list, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == static_cast<LRESULT>(kind)) {
        ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
      }
    }
    ASSERT_EQ(::SendMessageW(list, CB_GETITEMDATA, static_cast<WPARAM>(::SendMessageW(list, CB_GETCURSEL, 0, 0)), 0),
              static_cast<LRESULT>(kind));
  }
  void PressGenerate() override { test_.Generate(); }
  // The first press clicks the button on the window shown; one while the
  // window writes, and takes no input, reaches it however it comes.
  void Press() override {
    const HWND form = test_.form_->Handle();
    if (test_.form_->Writing()) {
      ::SendMessageW(form, WM_COMMAND, MAKEWPARAM(Button4, BN_CLICKED), reinterpret_cast<LPARAM>(test_.Control(Button4)));
      return;
    }
    ::ShowWindow(form, SW_SHOWNOACTIVATE);
    test_.Click(Button4);
  }
  // A double-click as the button gets it from the system: down, up, the
  // double-click's down, up.
  void DoubleClickGenerate() override {
    WindowsWindow::SetDoubleClickTime(60000);
    const HWND start = test_.Control(Button4);
    ::PostMessageW(start, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::PostMessageW(start, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    test_.PumpUntil([this] { return !test_.opened.empty() && !test_.form_->Writing(); });
    ::PostMessageW(start, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    ::PostMessageW(start, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    test_.PumpMessages();
    EXPECT_TRUE(test_.PumpUntil([this] { return !test_.form_->Writing(); }));
    WindowsWindow::SetDoubleClickTime(1);
  }
  // After half a second, the progress box, titled; the window takes no
  // input meanwhile.
  bool AwaitProgress() override {
    const HWND progress = test_.form_->ProgressHandle();
    if (!test_.PumpUntil([progress] { return ::IsWindowVisible(progress) != FALSE; })) return false;
    EXPECT_FALSE(::IsWindowEnabled(test_.form_->Handle()));
    wchar_t caption[256] = {};
    ::GetWindowTextW(progress, caption, 256);
    EXPECT_EQ(Utf8FromWide(caption), Word(TWord::kProgressTitle));
    return true;
  }
  bool AwaitWriteEnd() override {
    const bool ended = test_.PumpUntil([this] { return !test_.form_->Writing(); });
    EXPECT_TRUE(::IsWindowEnabled(test_.form_->Handle())) << "the window takes input again";
    return ended;
  }
  bool Writing() override { return test_.form_->Writing(); }
  bool ProgressShown() override { return ::IsWindowVisible(test_.form_->ProgressHandle()) != FALSE; }
  std::vector<std::string> WaysToCancel() override { return {"取消, as the dialog manager reports it and Escape"}; }
  void CancelBy(const std::string& /*way*/) override {
    ::SendMessageW(test_.form_->ProgressHandle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  }
  void FocusGenerate() override {
    ::ShowWindow(test_.form_->Handle(), SW_SHOWNOACTIVATE);
    ::SetForegroundWindow(test_.form_->Handle());
    test_.Focus(Button4);
  }
  void PressKey(testsupport::TKey key) override {
    if (key == testsupport::TKey::kSpace) {
      test_.Key(VK_SPACE);
    } else {
      test_.Key(VK_RETURN, key == testsupport::TKey::kKeypadEnter);
    }
  }
  // In front, as for the user who just pressed 开工, however often another
  // program's window (another test's) takes the desktop's focus meanwhile:
  // activated again, the progress box gives the focus back where it put it.
  std::string FocusedControl() override {
    const HWND progress = test_.form_->ProgressHandle();
    if (::IsWindowVisible(progress)) {
      EXPECT_TRUE(test_.PumpUntil([progress] {
        if (::GetFocus() == nullptr) ::SetForegroundWindow(progress);
        return ::GetFocus() != nullptr;
      })) << "nothing in the progress box took the focus";
    }
    const HWND focus = ::GetFocus();
    if (focus == nullptr) return "";
    const HWND owner = ::GetParent(focus);
    const int id = ::GetDlgCtrlID(focus);
    if (owner == progress && id == ProgressBar) return "ProgressBar";
    if (owner == progress && id == IDCANCEL) return "取消 (IDCANCEL)";
    if (owner == test_.form_->Handle() && id == Button4) return "Button4";
    return (owner == progress ? "the progress box's control " : "the control ") + std::to_string(id);
  }
  void PressChooseSource() override { test_.Click(Button2); }
  void PressChooseOutput() override { test_.Click(Button3); }
  void StartWith(const std::vector<std::string>& names) override { AcceptStartupSources(*test_.form_, names); }
  void Drop(const std::vector<std::string>& names) override {
    std::vector<std::wstring> files;
    files.reserve(names.size());
    for (const std::string& name : names) files.push_back(WideFromUtf8(name));
    ::SendMessageW(test_.form_->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(ShellDrop(files)), 0);
  }
  // One dialog at most runs in a scenario.
  void AnswerFileDialog(std::optional<std::string> name) override { test_.openAnswer = test_.saveAnswer = name; }
  void AnswerOpens(std::error_code refusal) override { test_.openRefusal = refusal; }
  std::vector<std::string> Events() override {
    std::vector<std::string> events;
    for (const std::string& dialog : test_.asked) events.push_back(dialog == "open" ? "source dialog" : "output dialog");
    for (const std::string& target : test_.opened) events.push_back("open " + target);
    for (std::size_t i = 0; i < test_.messages.size(); ++i) {
      EXPECT_EQ(test_.messageTypes[i], UINT{MB_ICONWARNING | MB_OK});
      const std::string caption = "winui_tests: ";
      EXPECT_TRUE(test_.messages[i].starts_with(caption)) << test_.messages[i];
      events.push_back("warning: " + test_.messages[i].substr(caption.size()));
    }
    for (const std::string& notice : test_.notices) {
      const std::string caption = "winui_tests: ";
      EXPECT_TRUE(notice.starts_with(caption)) << notice;
      events.push_back("notice: " + notice.substr(caption.size()));
    }
    return events;
  }

 private:
  WindowsWindow& test_;
};

TEST_F(WindowsWindow, TheSharedGenerateScenarios) {
  testsupport::RunGenerateScenarios([this] { return std::make_unique<TWin32Driver>(*this); });
  testsupport::RunStartupScenarios([this] { return std::make_unique<TWin32Driver>(*this); });
}

TEST_F(WindowsWindow, TheSharedLongWriteScenarios) {
  testsupport::RunLongWriteScenarios([this] { return std::make_unique<TWin32Driver>(*this); });
}

TEST_F(KeyboardWindowsWindow, TheSharedKeysDuringALongWriteScenario) {
  testsupport::RunKeysDuringALongWriteScenario([this] { return std::make_unique<TWin32Driver>(*this); });
}

TEST_F(WindowsWindow, TheSharedDoubleClickScenarios) {
  testsupport::RunDoubleClickScenarios([this] { return std::make_unique<TWin32Driver>(*this); });
}

TEST_F(WindowsWindow, TheSharedChoosingScenarios) {
  testsupport::RunChoosingScenarios([this] { return std::make_unique<TWin32Driver>(*this); });
}

// A page another program holds open is told in Windows' own words for it,
// in the user's language, where the portable reason ("device or resource
// busy") would puzzle a Windows user.
TEST_F(WindowsWindow, APageHeldOpenByAnotherProgramIsToldInWindowsOwnWords) {
  TempDir dir;
  WriteBytes(dir / "page.html", "old");
  const std::wstring page = (dir / "page.html").wstring();
  // Held as an editor holds a file it has open: shared with nobody.
  const HANDLE held = ::CreateFileW(page.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const auto windowsWords = [](LANGID language) {
    wchar_t text[512] = {};
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                          ERROR_SHARING_VIOLATION, language, text, 512, nullptr);
    std::wstring words(text, length);
    while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L'.' ||
                              words.back() == L'\u3002')) {
      words.pop_back();
    }
    return Utf8FromWide(words);
  };
  const struct {
    TLanguage language;
    LANGID id;
  } cases[] = {
      {TLanguage::kSimplifiedChinese, MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)},
      {TLanguage::kTraditionalChinese, MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL)},
      {TLanguage::kEnglish, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(LanguageName(c.language));
    const testsupport::TLanguageInUse speaking(c.language);
    StartAfresh();
    const std::string words = windowsWords(c.id);
    ASSERT_FALSE(words.empty());
    WriteBytes(dir / "list.txt", "a\nb\n");
    Type(OpenEdit, (dir / "list.txt").string());
    Type(SaveEdit, Utf8FromWide(page));
    Generate();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0], "winui_tests: " + Filled(Word(TWord::kPageWriteFailure),
                                                     {Utf8FromWide(page), words}));
    EXPECT_EQ(messages[0].find(std::make_error_code(std::errc::device_or_resource_busy).message()),
              std::string::npos);
    EXPECT_TRUE(opened.empty()) << "nothing is opened";
  }
  // The system's words are its own: Windows says "另一个程序正在使用此文件，
  // 进程无法访问。", Wine "共享冲突。"; both speak Chinese to a Chinese user.
  EXPECT_NE(windowsWords(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)),
            windowsWords(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)));
  ::CloseHandle(held);
  EXPECT_EQ(ReadBytes(dir / "page.html"), "old") << "the page held stays as it was";
}

// Notepad's "Unicode": the window writes the page the command line writes.
TEST_F(WindowsWindow, AUtf16ListDroppedGivesTheCommandLinesPage) {
  TempDir dir;
  const std::string folder = Utf8(dir.path()) + "\\链接 列表";
  std::filesystem::create_directory(PathFromUtf8(folder));
  const std::string source = folder + "\\列表.txt";
  for (const auto& list : testsupport::SavedEverydayLists()) {
    if (!list.name.starts_with("Utf16")) continue;
    WriteBytes(PathFromUtf8(source), list.bytes);
    ::SendMessageW(form_->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(ShellDrop({WideFromUtf8(source)})), 0);
    ASSERT_EQ(Text(SaveEdit), source + ".html") << list.name;
    Generate();
    EXPECT_EQ(testsupport::FirstDifference(testsupport::ExpectedEverydayPage(testsupport::EverydayPages()[0], list),
                                           ReadBytes(PathFromUtf8(source + ".html"))),
              "")
        << list.name;
  }
}

}  // namespace
