// The Windows window's tests: the window made from its resources, with the
// dialogs, the message box and the shell answered here (WindowsWindow); what
// a screen reader gets from it (AccessibleWindowsWindow); the keyboard as the
// dialog manager takes it (KeyboardWindowsWindow).
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "control_ids.h"
#include "main_form.h"
#include "shell_open.h"
#include "system_dialogs.h"
#include "test_files.h"
#include "wide_text_win.h"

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


TPicture PictureOf(HWND control);

// Files dropped as the shell drops them: a DROPFILES block of wide names.
HDROP ShellDrop(const std::vector<std::wstring>& names);

class WindowsWindow : public testing::Test {
 public:
  // Public, for the scenario drivers that act on the window through it.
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
      messages.push_back(linkpage::Utf8FromWide(caption) + ": " + linkpage::Utf8FromWide(text));
      messageTypes.push_back(type);
      return IDOK;
    };
    SystemDialogs().notice = [this](HWND, const std::wstring& text, const std::wstring& caption) {
      notices.push_back(linkpage::Utf8FromWide(caption) + ": " + linkpage::Utf8FromWide(text));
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
    const std::wstring name = linkpage::WideFromUtf8(*answer);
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
  // The focus put on a control of the main window, as Tab puts it.
  void Focus(int id) {
    ::SendMessageW(form_->Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(id)), TRUE);
    ASSERT_EQ(::GetFocus(), Control(id));
  }
  // A key pressed and let go on whatever has the focus; `extended` for the
  // keypad's Enter, which the system tells from the other by that flag.
  void Key(UINT code, bool extended = false) {
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
      const LPARAM flags = (message == WM_KEYDOWN ? 1 : 0xC0000001) | (extended ? 0x01000000 : 0);
      MSG key{::GetFocus(), message, code, flags, 0, {}};
      if (!form_->IsDialogMessage(key)) {
        ::TranslateMessage(&key);
        ::DispatchMessageW(&key);
      }
    }
    PumpMessages();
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
    return linkpage::Utf8FromWide(text);
  }
  void Type(int id, const std::string& text) { ::SetWindowTextW(Control(id), linkpage::WideFromUtf8(text).c_str()); }
  void Click(int id) { ::SendMessageW(Control(id), BM_CLICK, 0, 0); }
  // A static control that notifies: the press is what it reports.
  void ClickLabel(int id) {
    ::SendMessageW(Control(id), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    ::SendMessageW(Control(id), WM_LBUTTONUP, 0, 0);
  }
  // The page Button4 writes from `list` with the controls as they stand.
  std::string PageFromTheWindow(const testsupport::TempDir& dir, const std::string& list = "a\nb\n") {
    testsupport::WriteBytes(dir / "list.txt", list);
    Type(OpenEdit, (dir / "list.txt").string());
    Type(SaveEdit, (dir / "page.html").string());
    Generate();
    return testsupport::ReadBytes(dir / "page.html");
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
      std::string utf8 = SUCCEEDED(result) && value != nullptr ? linkpage::Utf8FromWide(value) : std::string();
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

// The keyboard as the message loop hands it to the dialog manager: the
// window's Focus and Key.
class KeyboardWindowsWindow : public WindowsWindow {};
