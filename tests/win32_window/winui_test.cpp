// The Windows window driven with messages, as a user's clicks and typing
// reach it, with the dialogs, the message box and the shell answered here.
#include <windows.h>
#include <oleacc.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "accessible_texts.h"
#include "everyday_lists.h"
#include "generate_scenarios.h"
#include "main_form.h"
#include "main_form_description.h"
#include "page_choices.h"
#include "page_writer.h"
#include "control_ids.h"
#include "resource.h"
#include "shell_open.h"
#include "source_reader.h"
#include "startup_scenarios.h"
#include "system_dialogs.h"
#include "test_files.h"
#include "type_ahead_scenarios.h"
#include "window_colours.h"
#include "wide_text_win.h"
#include "held_writer.h"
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

// A control's client area as it paints itself, pixel by pixel.
struct TPicture {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // row by row

  COLORREF At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
  friend bool operator==(const TPicture&, const TPicture&) = default;
};

TPicture PictureOf(HWND control) {
  RECT box{};
  ::GetClientRect(control, &box);
  TPicture picture{box.right, box.bottom, {}};
  const HDC screen = ::GetDC(control);
  const HDC dc = ::CreateCompatibleDC(screen);
  const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, box.right, box.bottom);
  const auto old = ::SelectObject(dc, bitmap);
  ::SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  picture.pixels.reserve(static_cast<std::size_t>(box.right) * static_cast<std::size_t>(box.bottom));
  for (int y = 0; y < box.bottom; ++y) {
    for (int x = 0; x < box.right; ++x) picture.pixels.push_back(::GetPixel(dc, x, y));
  }
  ::SelectObject(dc, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(dc);
  ::ReleaseDC(control, screen);
  return picture;
}

// Files dropped as the shell drops them: a DROPFILES block of wide names.
HDROP ShellDrop(const std::vector<std::wstring>& names) {
  std::size_t characters = 1;
  for (const std::wstring& name : names) characters += name.size() + 1;
  const HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + characters * sizeof(wchar_t));
  auto* files = static_cast<DROPFILES*>(::GlobalLock(memory));
  files->pFiles = sizeof(DROPFILES);
  files->fWide = TRUE;
  auto* at = reinterpret_cast<wchar_t*>(files + 1);
  for (const std::wstring& name : names) {
    name.copy(at, name.size());
    at += name.size() + 1;
  }
  ::GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

class WindowsWindow : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = SystemDialogs();
    SystemDialogs().open = [this](OPENFILENAMEW& dialog) { return Answer(dialog, openAnswer, "open"); };
    SystemDialogs().save = [this](OPENFILENAMEW& dialog) { return Answer(dialog, saveAnswer, "save"); };
    SystemDialogs().font = [this](CHOOSEFONTW& dialog, TFontPicks& picks) {
      asked.push_back("font");
      shownFont = *dialog.lpLogFont;
      shownColor = dialog.rgbColors;
      return fontAnswer ? fontAnswer(dialog, picks) : false;
    };
    SystemDialogs().color = [this](CHOOSECOLORW& dialog) {
      asked.push_back("color");
      shownColor = dialog.rgbResult;
      if (!colorAnswer) return false;
      dialog.rgbResult = *colorAnswer;
      return true;
    };
    SystemDialogs().messageBox = [this](HWND, const std::wstring& text, const std::wstring& caption, UINT type) {
      messages.push_back(Utf8FromWide(caption) + ": " + Utf8FromWide(text));
      messageTypes.push_back(type);
      return IDOK;
    };
    SystemDialogs().notice = [this](HWND, const std::wstring& text, const std::wstring& caption) {
      notices.push_back(Utf8FromWide(caption) + ": " + Utf8FromWide(text));
    };
    shell::SetShellOpener([this](shell::TWindowHandle, const std::string& target) {
      opened.push_back(target);
      return openRefusal;
    });
    // Every press of 开工 a press of its own, however quickly a test makes
    // the next; the one test of a double-click sets its own time.
    doubleClickWas_ = ::GetDoubleClickTime();
    SetDoubleClickTime(1);
    form_ = std::make_unique<TForm1>();
    ::ShowWindow(form_->Handle(), SW_SHOWNOACTIVATE);
  }
  void TearDown() override {
    form_.reset();
    SetDoubleClickTime(doubleClickWas_);
    shell::SetShellOpener({});
    SystemDialogs() = saved_;
  }
  // For this program only, not kept for the next.
  static void SetDoubleClickTime(UINT milliseconds) {
    ::SystemParametersInfoW(SPI_SETDOUBLECLICKTIME, milliseconds, nullptr, 0);
  }

  bool Answer(OPENFILENAMEW& dialog, const std::optional<std::string>& answer, const char* which) {
    asked.push_back(which);
    if (!answer) return false;
    const std::wstring name = WideFromUtf8(*answer);
    name.copy(dialog.lpstrFile, dialog.nMaxFile - 1);
    dialog.lpstrFile[name.size()] = L'\0';
    return true;
  }

  // A new main window, with nothing asked, shown or opened yet.
  void StartAfresh() {
    form_ = std::make_unique<TForm1>();
    asked.clear();
    messages.clear();
    messageTypes.clear();
    notices.clear();
    opened.clear();
    openAnswer.reset();
    saveAnswer.reset();
  }

  // Lets the windows handle what the system has queued for them.
  void PumpMessages() {
    for (int round = 0; round < 20; ++round) {
      MSG message{};
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (form_->IsDialogMessage(message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
      }
      ::Sleep(10);
    }
  }

  // Pumps the windows' messages until `done` holds: false after a minute.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      MSG message{};
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (form_->IsDialogMessage(message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
      }
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
  }
  // Presses 开工 and waits until its write has ended and its outcome is shown.
  void Generate() {
    Click(Button4);
    EXPECT_TRUE(PumpUntil([this] { return !form_->Writing(); })) << "the write never ended";
  }

  HWND Control(int id) const { return ::GetDlgItem(form_->Handle(), id); }
  std::string Text(int id) const {
    wchar_t text[4096] = {};
    ::GetWindowTextW(Control(id), text, 4096);
    return Utf8FromWide(text);
  }
  void Type(int id, const std::string& text) { ::SetWindowTextW(Control(id), WideFromUtf8(text).c_str()); }
  void Click(int id) { ::SendMessageW(Control(id), BM_CLICK, 0, 0); }
  // A static control that notifies: the press is what it reports.
  void ClickLabel(int id) {
    ::SendMessageW(Control(id), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ::SendMessageW(Control(id), WM_LBUTTONUP, 0, 0);
  }
  // The page Button4 writes from `list` with the controls as they stand.
  std::string PageFromTheWindow(const TempDir& dir, const std::string& list = "a\nb\n") {
    WriteBytes(dir / "list.txt", list);
    Type(OpenEdit, (dir / "list.txt").string());
    Type(SaveEdit, (dir / "page.html").string());
    Generate();
    return ReadBytes(dir / "page.html");
  }

  std::unique_ptr<TForm1> form_;
  std::optional<std::string> openAnswer, saveAnswer;
  std::function<bool(CHOOSEFONTW&, TFontPicks&)> fontAnswer;
  std::optional<COLORREF> colorAnswer;
  LOGFONTW shownFont{};
  COLORREF shownColor = 0;
  std::vector<std::string> asked, messages, notices, opened;
  std::error_code openRefusal;  // the shell's answer to each open
  std::vector<UINT> messageTypes;
  UINT doubleClickWas_ = 500;

  // Notices shown by the system from now on, as a user gets them.
  void ShowNoticesAsTheSystemDoes() { SystemDialogs().notice = saved_.notice; }

 private:
  TSystemDialogs saved_;
};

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

TEST_F(WindowsWindow, TheSharedGenerateScenarios) {
  // The window as the scenarios drive it: a fresh one for each, through
  // this test, whose fixture's members it uses.
  using TTest = std::remove_pointer_t<decltype(this)>;
  class TWin32Driver final : public testsupport::TWindowDriver {
   public:
    explicit TWin32Driver(TTest& test) : test_(test) { test_.StartAfresh(); }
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
    TTest& test_;
  };
  testsupport::RunGenerateScenarios([this] { return std::make_unique<TWin32Driver>(*this); });
  testsupport::RunStartupScenarios([this] { return std::make_unique<TWin32Driver>(*this); });
}

TEST_F(WindowsWindow, ALongWriteKeepsTheWindowAnsweringAndCancelsKeepingTheOlderPage) {
  TempDir dir;
  std::string list;
  for (int i = 0; list.size() < 1500000; ++i) list += "http://example.com/" + std::to_string(i) + "\n";
  WriteBytes(dir / "list.txt", list);
  WriteBytes(dir / "page.html", "the older page");
  Type(OpenEdit, (dir / "list.txt").string());
  Type(SaveEdit, (dir / "page.html").string());

  testsupport::THeldWriter writer;
  Click(Button4);
  ASSERT_TRUE(writer.Held()) << "the writer never reached its first block";
  // The window answers: its messages are handled, and after half a second
  // it shows the progress of the write, taking no input meanwhile.
  const HWND progress = form_->ProgressHandle();
  ASSERT_TRUE(PumpUntil([progress] { return ::IsWindowVisible(progress) != FALSE; }));
  EXPECT_FALSE(::IsWindowEnabled(form_->Handle()));
  wchar_t caption[256] = {};
  ::GetWindowTextW(progress, caption, 256);
  EXPECT_EQ(Utf8FromWide(caption), Word(TWord::kProgressTitle));
  // A second 开工, reaching the window however it comes, does nothing.
  ::SendMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(Button4, BN_CLICKED),
                 reinterpret_cast<LPARAM>(Control(Button4)));
  EXPECT_TRUE(asked.empty());
  // 取消, as the dialog manager reports the button and Escape.
  ::SendMessageW(progress, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  writer.Release();
  ASSERT_TRUE(PumpUntil([this] { return !form_->Writing(); }));

  EXPECT_FALSE(::IsWindowVisible(progress));
  EXPECT_TRUE(::IsWindowEnabled(form_->Handle()));
  EXPECT_EQ(ReadBytes(dir / "page.html"), "the older page");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2) << "nothing left beside it";
  EXPECT_TRUE(opened.empty()) << "nothing opened";
  EXPECT_TRUE(messages.empty()) << "nothing to warn of";
  // Told in the notice that does not stop the user, the system's message
  // box that a screen reader reads as it appears.
  EXPECT_EQ(notices, std::vector<std::string>{"winui_tests: 已取消：旧网页保持原样"});
}

TEST_F(WindowsWindow, ADoubleClickOnStartWritesAndOpensThePageOnce) {
  TempDir dir;
  WriteBytes(dir / "list.txt", "a\nb\n");
  Type(OpenEdit, (dir / "list.txt").string());
  Type(SaveEdit, (dir / "page.html").string());
  SetDoubleClickTime(60000);
  // A double-click as the button gets it from the system: down, up, the
  // double-click's down, up; a short list is written and opened before the
  // second comes.
  const HWND start = Control(Button4);
  ::PostMessageW(start, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ::PostMessageW(start, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  PumpUntil([this] { return !opened.empty() && !form_->Writing(); });
  ::PostMessageW(start, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
  ::PostMessageW(start, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  PumpMessages();
  EXPECT_TRUE(PumpUntil([this] { return !form_->Writing(); }));
  EXPECT_EQ(opened, std::vector<std::string>{(dir / "page.html").string()}) << "opened once";
  EXPECT_EQ(ReadBytes(dir / "page.html"), ReadBytes(DataPath("default-ab.html")));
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

TEST_F(WindowsWindow, WithoutASourceTheSourceDialogAndTheSourceRule) {
  TempDir dir;
  Type(SaveEdit, (dir / "typed.html").string());
  openAnswer = "C:\\web\\a.TXT";
  Click(Button4);
  EXPECT_EQ(asked, std::vector<std::string>{"open"});
  EXPECT_EQ(Text(OpenEdit), "C:\\web\\a.TXT");
  EXPECT_EQ(Text(SaveEdit), "C:\\web\\a.TXT.html") << "the typed output name is replaced";
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "typed.html"));

  openAnswer = "C:\\web\\links.list";
  Click(Button2);
  EXPECT_EQ(Text(OpenEdit), "C:\\web\\a.TXT") << "a name of another extension changes nothing";
  EXPECT_EQ(notices, std::vector<std::string>{"winui_tests: " + Filled(Word(TWord::kSourceRefused),
                                                                      {"C:\\web\\links.list"})})
      << "and is told";
  openAnswer = "C:\\web\\链接.Txt";
  Click(Button2);
  EXPECT_EQ(Text(OpenEdit), "C:\\web\\链接.Txt") << "a .Txt list the dialog offered is taken";
  EXPECT_EQ(Text(SaveEdit), "C:\\web\\链接.Txt.html");
  openAnswer.reset();
  Click(Button2);
  EXPECT_EQ(Text(SaveEdit), "C:\\web\\链接.Txt.html") << "cancelling changes nothing";
}

TEST_F(WindowsWindow, ADropTakesTheFirstFileWholeThroughTheSourceRule) {
  const std::wstring longName = L"C:\\" + std::wstring(400, L'长') + L".txt";
  const struct {
    const char* name;
    std::vector<std::wstring> files;
    std::wstring source;
  } cases[] = {
      {"FirstOfTwo", {L"C:\\a\\first.txt", L"C:\\a\\second.txt"}, L"C:\\a\\first.txt"},
      {"MixedCaseTaken", {L"C:\\a\\notes.Txt"}, L"C:\\a\\notes.Txt"},
      {"AnotherExtensionRefused", {L"C:\\a\\links.list"}, L""},
      {"LongNameWhole", {longName}, longName},
  };
  for (const auto& c : cases) {
    Type(OpenEdit, "");
    Type(SaveEdit, "");
    notices.clear();
    ::SendMessageW(form_->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(ShellDrop(c.files)), 0);
    EXPECT_EQ(Text(OpenEdit), Utf8FromWide(c.source)) << c.name;
    EXPECT_EQ(Text(SaveEdit), c.source.empty() ? "" : Utf8FromWide(c.source) + ".html") << c.name;
    // A file the rule refuses is named, with the reason.
    EXPECT_EQ(notices.size(), c.source.empty() ? 1U : 0U) << c.name;
  }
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

TEST_F(WindowsWindow, TheFontDialogChangesWhatItShouldAndThePageFollows) {
  TempDir dir;
  // Face, size, weight and a colour from its list.
  fontAnswer = [](CHOOSEFONTW& dialog, TFontPicks& picks) {
    LOGFONTW& font = *dialog.lpLogFont;
    std::wstring(L"Arial").copy(font.lfFaceName, LF_FACESIZE);
    font.lfFaceName[5] = L'\0';
    font.lfHeight = -16;
    font.lfWeight = FW_BOLD;
    dialog.rgbColors = RGB(255, 0, 0);
    picks.color = true;
    return true;
  };
  ClickLabel(FontLabel);
  EXPECT_EQ(shownColor, 0x80000008U) << "the colour value goes in unresolved";
  EXPECT_EQ(Utf8FromWide(shownFont.lfFaceName), "MS Sans Serif");
  EXPECT_EQ(shownFont.lfHeight, -11);
  EXPECT_NE(PageFromTheWindow(dir).find("<p><b><font size=\"3\" face=\"Arial\" color=\"#FF0000\">"), std::string::npos);

  // Only the style changes, no colour is picked: the colour stays.
  fontAnswer = [](CHOOSEFONTW& dialog, TFontPicks&) {
    dialog.lpLogFont->lfWeight = FW_NORMAL;
    dialog.lpLogFont->lfItalic = TRUE;
    dialog.rgbColors = RGB(0, 0, 0);
    return true;
  };
  ClickLabel(FontLabel);
  EXPECT_EQ(shownColor, RGB(255, 0, 0));
  EXPECT_NE(PageFromTheWindow(dir).find("<p><i><font size=\"3\" face=\"Arial\" color=\"#FF0000\">"), std::string::npos);

  // Cancelled: nothing changes.
  fontAnswer = nullptr;
  ClickLabel(FontLabel);
  EXPECT_NE(PageFromTheWindow(dir).find("<p><i><font size=\"3\" face=\"Arial\" color=\"#FF0000\">"), std::string::npos);
}

TEST_F(WindowsWindow, TheColourDialogKeepsItsOwnColour) {
  TempDir dir;
  colorAnswer = RGB(0, 0x80, 0xFF);
  ClickLabel(ColorLabel);
  EXPECT_EQ(shownColor, 0U) << "black the first time";
  EXPECT_NE(PageFromTheWindow(dir).find("color=\"#0080FF\""), std::string::npos);

  // The font dialog changes the page colour; the colour dialog still starts
  // from its own last colour.
  fontAnswer = [](CHOOSEFONTW& dialog, TFontPicks& picks) {
    dialog.rgbColors = RGB(1, 2, 3);
    picks.color = true;
    return true;
  };
  ClickLabel(FontLabel);
  EXPECT_EQ(shownColor, RGB(0, 0x80, 0xFF)) << "the font dialog shows the new page colour";
  colorAnswer.reset();
  ClickLabel(ColorLabel);
  EXPECT_EQ(shownColor, RGB(0, 0x80, 0xFF));
  EXPECT_NE(PageFromTheWindow(dir).find("color=\"#010203\""), std::string::npos);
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

TEST_F(WindowsWindow, InstructionsShowBesideAndOnlyHide) {
  const HWND about = form_->About().Handle();
  Click(Button1);
  EXPECT_TRUE(::IsWindowVisible(about));
  EXPECT_TRUE(::IsWindowEnabled(form_->Handle())) << "not modal";
  wchar_t text[4096] = {};
  ::GetDlgItemTextW(about, Memo1, text, 4096);
  const std::string memo = Utf8FromWide(text);
  EXPECT_TRUE(memo.starts_with("为了降低我手工编写连接而做此小软件。\r\n"));
  EXPECT_TRUE(memo.ends_with("\r\nBrelvo\r\n03-05-03"));
  ::GetWindowTextW(about, text, 4096);
  EXPECT_EQ(Utf8FromWide(text), "说明");
  // Beside the main window, not over its fields.
  RECT aboutFrame{}, mainFrame{}, overlap{};
  ::GetWindowRect(about, &aboutFrame);
  ::GetWindowRect(form_->Handle(), &mainFrame);
  EXPECT_FALSE(::IntersectRect(&overlap, &aboutFrame, &mainFrame)) << "the instructions cover the main window";

  EXPECT_EQ(::GetWindow(about, GW_OWNER), form_->Handle()) << "kept above the main window";

  // Shown, and focused again as the dialog manager does it, the text is
  // not selected.
  const HWND memoControl = ::GetDlgItem(about, Memo1);
  const auto selection = [&] {
    DWORD start = 0, end = 0;
    ::SendMessageW(memoControl, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::pair{start, end};
  };
  PumpMessages();
  EXPECT_EQ(selection().first, selection().second) << "shown with nothing selected";
  ::SendMessageW(about, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(memoControl), TRUE);
  EXPECT_EQ(::GetFocus(), memoControl);
  EXPECT_EQ(selection().first, selection().second) << "focused with nothing selected";

  ::SendMessageW(memoControl, WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
  EXPECT_FALSE(::IsWindowVisible(about));
  Click(Button1);
  EXPECT_TRUE(::IsWindowVisible(about));
  ::SendMessageW(about, WM_CLOSE, 0, 0);
  EXPECT_FALSE(::IsWindowVisible(about));
  EXPECT_TRUE(::IsWindow(about)) << "closing only hides it";

  // Escape, as the message loop hands it to the dialog manager.
  Click(Button1);
  MSG escape{memoControl, WM_KEYDOWN, VK_ESCAPE, 0x00010001, 0, {}};
  EXPECT_TRUE(form_->IsDialogMessage(escape));
  EXPECT_FALSE(::IsWindowVisible(about));
  EXPECT_TRUE(::IsWindow(about));
}

// "效果" in a font larger than its box is cut off on its one line, not
// wrapped: the second character still shows, in part.
TEST_F(WindowsWindow, ThePreviewDrawsBothCharactersOnOneLine) {
  fontAnswer = [](CHOOSEFONTW& dialog, TFontPicks&) {
    dialog.lpLogFont->lfHeight = -16;
    return true;
  };
  ClickLabel(FontLabel);
  const HWND preview = Control(ShowLabel);
  const TPicture picture = PictureOf(preview);
  // Where the first character ends, in the preview's own font.
  const HDC dc = ::GetDC(preview);
  const auto oldFont = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(preview, WM_GETFONT, 0, 0)));  // NOLINT(performance-no-int-to-ptr): WM_GETFONT answers with the handle
  SIZE first{};
  ::GetTextExtentPoint32W(dc, L"效", 1, &first);
  ::SelectObject(dc, oldFont);
  ::ReleaseDC(preview, dc);
  const COLORREF background = picture.At(picture.width - 1, 0);
  int inkRight = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y) != background) inkRight = std::max(inkRight, x);
    }
  }
  ASSERT_LT(first.cx, picture.width) << "the first character must leave room for part of the second";
  EXPECT_GE(inkRight, first.cx) << "nothing drawn right of \"效\" in a " << picture.width << "-pixel box";
}

TEST_F(WindowsWindow, TheContactLabelsOpenTheirAddresses) {
  ClickLabel(Label5);
  ClickLabel(Label6);
  EXPECT_EQ(opened, (std::vector<std::string>{"mailto:brelvo@example.com", "http://www.example.com/"}));
}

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

// What a control's parent is told to draw it with: its text and background
// colours and the brush it is filled with.
struct TInk {
  COLORREF text, background;
  HBRUSH brush;
};
TInk InkOf(HWND form, HWND control) {
  const HDC screen = ::GetDC(control);
  const HDC dc = ::CreateCompatibleDC(screen);
  const auto brush = reinterpret_cast<HBRUSH>(  // NOLINT(performance-no-int-to-ptr): the brush comes as the result
      ::SendMessageW(form, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
  const TInk ink{::GetTextColor(dc), ::GetBkColor(dc), brush};
  ::DeleteDC(dc);
  ::ReleaseDC(control, screen);
  return ink;
}

// On the system's usual light colours the addresses keep their own blue and
// green and 效果 its colour on the window; a colour picked that would vanish
// on the window is drawn on a backing, as a colour swatch is.
TEST_F(WindowsWindow, TheAddressesAndThePreviewStayReadable) {
  if (HighContrastOn()) GTEST_SKIP() << "a high-contrast theme is on";
  EXPECT_EQ(InkOf(form_->Handle(), Control(Label6)).text, RGB(0, 0, 255));
  EXPECT_EQ(InkOf(form_->Handle(), Control(Label5)).text, RGB(0, 128, 0));
  const TInk start = InkOf(form_->Handle(), Control(ShowLabel));
  EXPECT_EQ(start.text, ::GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(start.brush, ::GetSysColorBrush(COLOR_BTNFACE));

  colorAnswer = RGB(255, 255, 255);
  ClickLabel(ColorLabel);
  const TInk white = InkOf(form_->Handle(), Control(ShowLabel));
  EXPECT_EQ(white.text, RGB(255, 255, 255));
  EXPECT_EQ(white.background, RGB(0, 0, 0));
  EXPECT_EQ(white.brush, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));

  colorAnswer = RGB(255, 0, 0);
  ClickLabel(ColorLabel);
  EXPECT_EQ(InkOf(form_->Handle(), Control(ShowLabel)).brush, ::GetSysColorBrush(COLOR_BTNFACE));
}

// Under a high-contrast theme the addresses take the system's link colour.
TEST_F(WindowsWindow, UnderAHighContrastThemeTheAddressesTakeTheSystemsLinkColour) {
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0));
  const HIGHCONTRASTW before = contrast;
  contrast.dwFlags |= HCF_HIGHCONTRASTON;
  if (!::SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof contrast, &contrast, 0) || !HighContrastOn()) {
    GTEST_SKIP() << "this system does not let a program turn a high-contrast theme on";
  }
  const COLORREF link = ::GetSysColor(COLOR_HOTLIGHT);
  EXPECT_EQ(InkOf(form_->Handle(), Control(Label6)).text, link);
  EXPECT_EQ(InkOf(form_->Handle(), Control(Label5)).text, link);
  ::SystemParametersInfoW(SPI_SETHIGHCONTRAST, sizeof before, const_cast<HIGHCONTRASTW*>(&before), 0);
  EXPECT_FALSE(HighContrastOn());
}

// What a screen reader gets through Windows' accessibility layer (MSAA).
class AccessibleWindowsWindow : public WindowsWindow {
 protected:
  void SetUp() override {
    WindowsWindow::SetUp();
    comStarted_ = SUCCEEDED(::CoInitialize(nullptr));
  }
  void TearDown() override {
    WindowsWindow::TearDown();
    if (comStarted_) ::CoUninitialize();
  }

  struct TSeen {
    std::string name, description, value, action;
    LONG role = 0;
    LONG state = 0;
  };
  // What the control's accessible object says; nothing when there is none.
  std::optional<TSeen> Seen(int id) { return Seen(Control(id)); }
  std::optional<TSeen> Seen(HWND window) {
    IAccessible* accessible = AccessibleOf(window);
    if (accessible == nullptr) return std::nullopt;
    const VARIANT self = Self();
    // One text of the object, as UTF-8; empty when it has none.
    const auto text = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
      BSTR value = nullptr;
      const HRESULT result = (accessible->*get)(self, &value);
      std::string utf8 = SUCCEEDED(result) && value != nullptr ? Utf8FromWide(value) : std::string();
      ::SysFreeString(value);
      return utf8;
    };
    TSeen seen;
    seen.name = text(&IAccessible::get_accName);
    seen.description = text(&IAccessible::get_accDescription);
    seen.value = text(&IAccessible::get_accValue);
    seen.action = text(&IAccessible::get_accDefaultAction);
    VARIANT role{}, state{};
    if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4) seen.role = role.lVal;
    if (SUCCEEDED(accessible->get_accState(self, &state)) && state.vt == VT_I4) seen.state = state.lVal;
    accessible->Release();
    return seen;
  }
  // Presses the control's default action, as a screen reader does.
  bool DoDefaultAction(int id) {
    IAccessible* accessible = AccessibleOf(Control(id));
    if (accessible == nullptr) return false;
    const bool done = SUCCEEDED(accessible->accDoDefaultAction(Self()));
    accessible->Release();
    return done;
  }

 private:
  // The control's accessible object, as a screen reader gets it; null when
  // the system gives none. The caller releases it.
  IAccessible* AccessibleOf(HWND window) {
    IAccessible* accessible = nullptr;
    if (FAILED(::AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible),
                                            reinterpret_cast<void**>(&accessible)))) {
      return nullptr;
    }
    return accessible;
  }
  // The object itself, not one of its children.
  static VARIANT Self() {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
  }

  bool comStarted_ = false;
};

// A cancelled write is told in the system's message box, on a thread of its
// own, whose words a screen reader reads as it appears.
TEST_F(AccessibleWindowsWindow, ACancelIsToldInWordsAScreenReaderReads) {
  if (!Seen(OpenEdit)) GTEST_SKIP() << "AccessibleObjectFromWindow gives no object on this system";
  TempDir dir;
  std::string list;
  for (int i = 0; list.size() < 1500000; ++i) list += "http://example.com/" + std::to_string(i) + "\n";
  WriteBytes(dir / "list.txt", list);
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

// The keyboard as the message loop hands it to the dialog manager.
class KeyboardWindowsWindow : public WindowsWindow {
 protected:
  void Focus(int id) {
    ::SendMessageW(form_->Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(id)), TRUE);
    ASSERT_EQ(::GetFocus(), Control(id));
  }
  // A key pressed and let go on whatever has the focus.
  void Key(UINT code) {
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
      MSG key{::GetFocus(), message, code, message == WM_KEYDOWN ? 1 : 0xC0000001, 0, {}};
      if (!form_->IsDialogMessage(key)) {
        ::TranslateMessage(&key);
        ::DispatchMessageW(&key);
      }
    }
    PumpMessages();
  }
};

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

// Space and Enter once more, as a keyboard or screen-reader user presses
// 开工 again: on the button before the progress shows, then on whatever the
// progress box gives the focus to. The page is written and opened once.
TEST_F(KeyboardWindowsWindow, StartsKeysDuringALongWriteCancelNothing) {
  TempDir dir;
  std::string list;
  for (int i = 0; list.size() < 1500000; ++i) list += "http://example.com/" + std::to_string(i) + "\n";
  WriteBytes(dir / "list.txt", list);
  WriteBytes(dir / "page.html", "the older page");
  Type(OpenEdit, (dir / "list.txt").string());
  Type(SaveEdit, (dir / "page.html").string());
  ::SetForegroundWindow(form_->Handle());
  Focus(Button4);

  testsupport::THeldWriter writer;
  Key(VK_SPACE);
  ASSERT_TRUE(writer.Held()) << "the writer never reached its first block";
  Key(VK_SPACE);
  Key(VK_RETURN);
  const HWND progress = form_->ProgressHandle();
  ASSERT_TRUE(PumpUntil([progress] { return ::IsWindowVisible(progress) != FALSE; }));
  // In front, as for the user who just pressed 开工, however often another
  // program's window (another test's) takes the desktop's focus meanwhile:
  // activated again, the box gives the focus back where it put it.
  ASSERT_TRUE(PumpUntil([progress] {
    if (::GetFocus() == nullptr) ::SetForegroundWindow(progress);
    return ::GetFocus() != nullptr;
  }));
  EXPECT_EQ(::GetFocus(), ::GetDlgItem(progress, ProgressBar)) << "the focus is on the bar, not on 取消";
  for (const UINT key : {VK_SPACE, VK_RETURN, VK_SPACE, VK_RETURN}) Key(key);
  EXPECT_TRUE(::IsWindowVisible(progress));
  writer.Release();
  ASSERT_TRUE(PumpUntil([this] { return !form_->Writing(); }));

  EXPECT_EQ(opened, std::vector<std::string>{(dir / "page.html").string()}) << "opened once";
  linkpage::TSourceLineReader reader;
  reader.Open((dir / "list.txt").string());
  ASSERT_TRUE(linkpage::WriteLinkPage(reader, (dir / "expected.html").string(), {}).Written());
  EXPECT_EQ(testsupport::FirstDifference(ReadBytes(dir / "expected.html"), ReadBytes(dir / "page.html")), "")
      << "the whole page is written";
  EXPECT_TRUE(notices.empty()) << "nothing cancelled";
  EXPECT_TRUE(asked.empty());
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

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The window as it has always been, unless a test chooses another language.
  const testsupport::TLanguageInUse speaking(TLanguage::kSimplifiedChinese);
  return RUN_ALL_TESTS();
}
