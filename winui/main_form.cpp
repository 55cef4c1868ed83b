#include "main_form.h"

#include <oleacc.h>
#include <shellapi.h>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "accessible_control.h"
#include "accessible_texts.h"
#include "control_ids.h"
#include "form_layout.h"
#include "main_form_table.h"
#include "messages.h"
#include "pressable_label.h"
#include "resource.h"
#include "shell_open.h"
#include "system_dialogs.h"
#include "unfinished_pages.h"
#include "wide_text_win.h"
#include "window_colours.h"
#include "window_thread.h"
#include "words.h"

namespace {

using linkpage::Utf8FromWide;
using linkpage::WideFromUtf8;

// Which handler serves which notification of which control.
struct THandler {
  int control;
  int notification;
  void (TForm1::*handler)();
};

constexpr THandler kHandlers[] = {
    {Button1, BN_CLICKED, &TForm1::Button1Click},
    {Button2, BN_CLICKED, &TForm1::Button2Click},
    {Button3, BN_CLICKED, &TForm1::OutBBTClick},
    {Button4, BN_CLICKED, &TForm1::Button4Click},
    {FontLabel, STN_CLICKED, &TForm1::FontLabelClick},
    {ColorLabel, STN_CLICKED, &TForm1::ColorLabelClick},
    {Label5, STN_CLICKED, &TForm1::Label5Click},
    {Label6, STN_CLICKED, &TForm1::Label6Click},
    {ComboBox1, CBN_EDITCHANGE, &TForm1::ComboBox1Typed},
    {ComboBox1, CBN_SELCHANGE, &TForm1::ComboBox1Chosen},
};

std::string ProgramTitle() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return ApplicationTitle(Utf8FromWide(path.substr(path.find_last_of(L"\\/") + 1)));
}

}  // namespace

void ShowException(HWND owner, const std::string& message) {
  SystemDialogs().messageBox(owner, WideFromUtf8(ExceptionText(message)), WideFromUtf8(ProgramTitle()),
                             MB_ICONSTOP | MB_OK);
}

void ShowInformation(const std::wstring& text) {
  SystemDialogs().messageBox(nullptr, text, WideFromUtf8(ProgramTitle()), MB_ICONINFORMATION | MB_OK);
}

TForm1::TForm1()
    : pixelsPerInch_(ScreenPixelsPerInch()),
      OpenDialog1(false, SourceFilter(), kSourceDefaultExt),
      SaveDialog1(true, OutputFilter(), kOutputDefaultExt),
      pageFont_(StartingPageFont(pixelsPerInch_)) {
  handle_ = ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(Form1), nullptr, DialogProc,
                                 reinterpret_cast<LPARAM>(this));
  // Created with the main window and hidden until asked for.
  AboutBox_ = std::make_unique<TAboutBox>(handle_);
  progress_ = std::make_unique<TProgressBox>(handle_, [this] { generation_.Cancel(); });
}

TForm1::~TForm1() {
  if (handle_ != nullptr) ::DestroyWindow(handle_);
  if (contactFont_ != nullptr) ::DeleteObject(contactFont_);
  if (previewFont_ != nullptr) ::DeleteObject(previewFont_);
}

bool TForm1::IsDialogMessage(MSG& message) {
  return ::IsDialogMessageW(handle_, &message) || ::IsDialogMessageW(AboutBox_->Handle(), &message) ||
         (progress_->Handle() != nullptr && ::IsDialogMessageW(progress_->Handle(), &message));
}

INT_PTR CALLBACK TForm1::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) ::SetWindowLongPtrW(dialog, DWLP_USER, lParam);
  auto* form = reinterpret_cast<TForm1*>(::GetWindowLongPtrW(dialog, DWLP_USER));  // NOLINT(performance-no-int-to-ptr)
  if (form == nullptr) return FALSE;
  if (message == WM_INITDIALOG) form->handle_ = dialog;
  // What escapes a handler is shown, and the program goes on.
  try {
    return form->Handle(message, wParam, lParam);
  } catch (const std::exception& error) {
    ShowException(dialog, error.what());
  } catch (...) {
    ShowException(dialog, {});
  }
  return TRUE;
}

INT_PTR TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      LayOutInPixels(handle_, pixelsPerInch_, false);
      PlaceOnScreen();
      // The captions in the language in use.
      for (const TMainControl& control : kMainForm) {
        if (control.caption) SetText(IdOf(control.name), std::string(Word(*control.caption)));
      }
      const HWND combo = ::GetDlgItem(handle_, ComboBox1);
      // Each entry carries its target: the window hands back the value.
      for (const linkpage::TTargetRow& row : linkpage::kTargets) {
        const LRESULT at = ::SendMessageW(combo, CB_ADDSTRING, 0,
                                          reinterpret_cast<LPARAM>(WideFromUtf8(TargetCaption(row)).c_str()));
        ::SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), row.value);
      }
      ::SendMessageW(combo, CB_SETCURSEL, 0, 0);
      ::SendMessageW(combo, CB_SETITEMHEIGHT, 0, ::MulDiv(13, pixelsPerInch_, 96));
      // The kinds of page, each entry carrying its kind; the first chosen.
      const HWND kinds = ::GetDlgItem(handle_, ComboBox2);
      for (const linkpage::TPageKindRow& row : linkpage::kPageKinds) {
        const LRESULT at = ::SendMessageW(kinds, CB_ADDSTRING, 0,
                                          reinterpret_cast<LPARAM>(WideFromUtf8(PageKindCaption(row)).c_str()));
        ::SendMessageW(kinds, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(row.value));
      }
      ::SendMessageW(kinds, CB_SETCURSEL, 0, 0);
      contactFont_ = CreateScreenFont(StartingPageFont(pixelsPerInch_));
      for (const int label : {Label5, Label6}) {
        ::SendDlgItemMessageW(handle_, label, WM_SETFONT, reinterpret_cast<WPARAM>(contactFont_), FALSE);
        FitToText(label);
      }
      DescribeControls();
      ::SendMessageW(handle_, WM_SETICON, ICON_BIG,
                     reinterpret_cast<LPARAM>(::LoadIconW(::GetModuleHandleW(nullptr), L"IDI_APPLICATION_ICON")));
      FormCreate();
      return TRUE;
    }
    case WM_COMMAND:
      Command(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DROPFILES:
      WMDropFiles(reinterpret_cast<HDROP>(wParam));  // NOLINT(performance-no-int-to-ptr): the drop comes as wParam
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      const auto control = ::GetDlgCtrlID(reinterpret_cast<HWND>(lParam));  // NOLINT(performance-no-int-to-ptr): the control comes as lParam
      const auto dc = reinterpret_cast<HDC>(wParam);  // NOLINT(performance-no-int-to-ptr): its device context as wParam
      if (control == ShowLabel) return reinterpret_cast<INT_PTR>(PreviewInk(dc, ScreenColor(pageFont_.Font().color)));
      if (control != Label5 && control != Label6) return FALSE;
      ::SetTextColor(dc, AddressInk(control == Label5 ? kMailColor : kHomePageColor));
      ::SetBkColor(dc, ::GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<INT_PTR>(::GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      // A high-contrast theme turned on or off, other system colours: the
      // colours of the window's own are chosen again.
      ::RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      return FALSE;
    case WM_SETCURSOR: {
      const int control = ::GetDlgCtrlID(reinterpret_cast<HWND>(wParam));  // NOLINT(performance-no-int-to-ptr): the window under the cursor comes as wParam
      // While a page is written: the pointer with its busy sign, the window answering.
      if (busy_) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_APPSTARTING));
        ::SetWindowLongPtrW(handle_, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
      if (control != Label5 && control != Label6) return FALSE;
      ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
      ::SetWindowLongPtrW(handle_, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_CLOSE:
      FormClose();
      ::DestroyWindow(handle_);
      return TRUE;
    case WM_ENDSESSION:
      // The session ends and takes the program with it: a write still
      // running leaves no hidden file, the older page stays.
      if (wParam) linkpage::TUnfinishedPages::RemoveAll();
      return FALSE;
    case kHandedOverTask:
      RunHandedOver(lParam);
      return TRUE;
    case WM_TIMER:
      if (wParam != kProgressDelayTimer) return FALSE;
      progress_->DelayOver();
      return TRUE;
    case WM_DESTROY: {
      // Tasks handed over and not yet run are only freed.
      MSG left{};
      while (::PeekMessageW(&left, handle_, kHandedOverTask, kHandedOverTask, PM_REMOVE)) {
        RunHandedOver(left.lParam, false);
      }
      handle_ = nullptr;
      ::PostQuitMessage(0);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

void TForm1::Command(int control, int notification) {
  for (const THandler& entry : kHandlers) {
    if (entry.control == control && entry.notification == notification) {
      (this->*entry.handler)();
      return;
    }
  }
}

void TForm1::FormCreate() { ::DragAcceptFiles(handle_, TRUE); }

void TForm1::FormClose() { ::DragAcceptFiles(handle_, FALSE); }

void TForm1::WMDropFiles(HDROP drop) {
  // The first file only, whole however long its name; the drop is released
  // whatever the name turned out to be.
  const UINT length = ::DragQueryFileW(drop, 0, nullptr, 0);
  std::wstring name(length + 1, L'\0');
  name.resize(::DragQueryFileW(drop, 0, name.data(), length + 1));
  ::DragFinish(drop);
  if (!name.empty()) AcceptSource(*this, Utf8FromWide(name));
}

void TForm1::Button1Click() { AboutBox_->Show(); }

void TForm1::Button2Click() {
  if (OpenDialog1.Execute(handle_)) AcceptSource(*this, OpenDialog1.FileName());
}

void TForm1::OutBBTClick() {
  if (SaveDialog1.Execute(handle_)) SetOutputText(SaveDialog1.FileName());
}

void TForm1::Button4Click() { generation_.Press(); }

void TForm1::FontLabelClick() {
  if (FontDialog1.Execute(handle_)) ShowPageFont();
}

void TForm1::ColorLabelClick() {
  if (!ColorDialog1.Execute(handle_)) return;
  pageFont_.PickColour(ColorDialog1.Color());
  ShowPageFont();
}

void TForm1::Label5Click() { OpenContact(*this, MailtoAddress(Text(Label5))); }

void TForm1::Label6Click() { OpenContact(*this, Text(Label6)); }

void TForm1::ComboBox1Typed() {
  const std::string typed = Text(ComboBox1);
  const HWND combo = ::GetDlgItem(handle_, ComboBox1);
  DWORD caret = 0;
  ::SendMessageW(combo, CB_GETEDITSEL, 0, reinterpret_cast<LPARAM>(&caret));
  const auto typedLength = static_cast<DWORD>(WideFromUtf8(typed).size());
  const TTypeAhead::TStep step = typeAhead_.Follow(typed, caret == typedLength);
  targetPosition_ = step.position;
  if (step.complete) {
    // The completed rest stays selected, so that further typing replaces it.
    ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(step.position), 0);
    ::SendMessageW(combo, CB_SETEDITSEL, 0, MAKELPARAM(typedLength, -1));
    return;
  }
  // The list follows with the text left as typed.
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  if (::GetComboBoxInfo(combo, &parts)) {
    ::SendMessageW(parts.hwndList, LB_SETCURSEL, static_cast<WPARAM>(step.position), 0);
  }
}

// A contact label as wide as its text in its font: the form's width is that
// of a font whose width need not grow with the screen's as the box does.
void TForm1::FitToText(int control) {
  const HWND label = ::GetDlgItem(handle_, control);
  const std::wstring text = WideFromUtf8(Text(control));
  const HDC dc = ::GetDC(label);
  const auto font = reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0));  // NOLINT(performance-no-int-to-ptr): the font comes as the result
  const HGDIOBJ was = ::SelectObject(dc, font);
  SIZE extent{};
  ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  ::SelectObject(dc, was);
  ::ReleaseDC(label, dc);
  RECT box{};
  ::GetWindowRect(label, &box);
  ::SetWindowPos(label, nullptr, 0, 0, extent.cx, std::max<LONG>(box.bottom - box.top, extent.cy),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::optional<linkpage::TLinkTarget> TForm1::Target() const {
  if (targetPosition_ < 0) return std::nullopt;
  const LRESULT value =
      ::SendDlgItemMessageW(handle_, ComboBox1, CB_GETITEMDATA, static_cast<WPARAM>(targetPosition_), 0);
  if (value == CB_ERR) return std::nullopt;
  return static_cast<linkpage::TLinkTarget>(value);
}

linkpage::TPageKind TForm1::PageKind() const {
  const LRESULT position = ::SendDlgItemMessageW(handle_, ComboBox2, CB_GETCURSEL, 0, 0);
  const LRESULT value =
      position == CB_ERR ? CB_ERR
                         : ::SendDlgItemMessageW(handle_, ComboBox2, CB_GETITEMDATA, static_cast<WPARAM>(position), 0);
  return value == CB_ERR ? linkpage::kPageKinds.front().value : static_cast<linkpage::TPageKind>(value);
}

// The form's place where the screen has room for the whole window, else as
// near it as the work area allows.
void TForm1::PlaceOnScreen() {
  RECT frame{};
  ::GetWindowRect(handle_, &frame);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!::GetMonitorInfoW(::MonitorFromWindow(handle_, MONITOR_DEFAULTTOPRIMARY), &monitor)) return;
  const RECT& work = monitor.rcWork;
  // The place is the form's, in pixels at 96 pixels per inch.
  const TScreenPoint wanted{::MulDiv(kMainPlace.left, pixelsPerInch_, 96), ::MulDiv(kMainPlace.top, pixelsPerInch_, 96)};
  const TScreenPoint at = KeepInArea({work.left, work.top, work.right - work.left, work.bottom - work.top}, wanted,
                                     frame.right - frame.left, frame.bottom - frame.top);
  ::SetWindowPos(handle_, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::ComboBox1Chosen() {
  targetPosition_ = static_cast<int>(::SendDlgItemMessageW(handle_, ComboBox1, CB_GETCURSEL, 0, 0));
  typeAhead_.Forget();
}

// What a screen reader says where a caption does not say it; the labels
// that open dialogs and addresses are pressed from the keyboard too.
void TForm1::DescribeControls() {
  for (const TMainControl& control : kMainForm) {
    const bool link = control.role == TControlRole::kLink;
    const bool pressable = link || control.role == TControlRole::kPressableLabel;
    if (!control.accessibleName && !control.description && !pressable) continue;
    TAccessibleTraits traits;
    if (control.accessibleName) traits.name = WideFromUtf8(Word(*control.accessibleName));
    if (control.description) traits.description = WideFromUtf8(Word(*control.description));
    const HWND window = ::GetDlgItem(handle_, IdOf(control.name));
    if (pressable) {
      traits.role = link ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_PUSHBUTTON;
      traits.pressAction = WideFromUtf8(Word(link ? TWord::kJumpAction : TWord::kPressAction));
      traits.pressNotification = STN_CLICKED;
      MakePressable(window);
    }
    SetAccessibleTraits(window, std::move(traits));
  }
  DescribePageFont();
}

// What assistive technology is told of the page font: 效果's description,
// and 字体's and 颜色's values, which Windows' screen readers read on focus.
void TForm1::DescribePageFont() {
  const std::wstring font = WideFromUtf8(FontLabelValue(pageFont_.Font(), pixelsPerInch_));
  SetAccessibleDescription(::GetDlgItem(handle_, ShowLabel), font);
  SetAccessibleValue(::GetDlgItem(handle_, FontLabel), font);
  SetAccessibleValue(::GetDlgItem(handle_, ColorLabel), WideFromUtf8(ColorLabelValue(pageFont_.Font())));
}

// The preview takes a copy of the page font, colour included, in its fixed
// box: a large font is cut off rather than made room for.
void TForm1::ShowPageFont() {
  const HFONT font = CreateScreenFont(pageFont_.Font());
  ::SendDlgItemMessageW(handle_, ShowLabel, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (previewFont_ != nullptr) ::DeleteObject(previewFont_);
  previewFont_ = font;
  ::InvalidateRect(::GetDlgItem(handle_, ShowLabel), nullptr, TRUE);
  DescribePageFont();
}

std::string TForm1::Text(int control) const {
  const HWND item = ::GetDlgItem(handle_, control);
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(item)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
  return Utf8FromWide(text);
}

void TForm1::SetText(int control, const std::string& text) {
  ::SetDlgItemTextW(handle_, control, WideFromUtf8(text).c_str());
}

std::string TForm1::SourceText() const { return Text(OpenEdit); }
void TForm1::SetSourceText(const std::string& text) { SetText(OpenEdit, text); }
std::string TForm1::OutputText() const { return Text(SaveEdit); }
void TForm1::SetOutputText(const std::string& text) { SetText(SaveEdit, text); }
std::string TForm1::TitleText() const { return Text(TitleEdit); }

// Exactly as the user's click: through the window's own command handling.
void TForm1::ClickButton2() {
  ::SendMessageW(handle_, WM_COMMAND, MAKEWPARAM(Button2, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(handle_, Button2)));
}

void TForm1::ClickButton3() {
  ::SendMessageW(handle_, WM_COMMAND, MAKEWPARAM(Button3, BN_CLICKED),
                 reinterpret_cast<LPARAM>(::GetDlgItem(handle_, Button3)));
}

void TForm1::ShowWarning(const std::string& text) {
  SystemDialogs().messageBox(handle_, WideFromUtf8(text), WideFromUtf8(ProgramTitle()),
                             MB_ICONWARNING | MB_OK);
}

void TForm1::ShowNotice(const std::string& text) {
  SystemDialogs().notice(handle_, WideFromUtf8(text), WideFromUtf8(ProgramTitle()));
}

void TForm1::SetWaitCursor(bool on) {
  busy_ = on;
  // Over the program's windows the pointer changes now, not only when it
  // next moves.
  POINT at{};
  if (::GetCursorPos(&at)) {
    const HWND under = ::WindowFromPoint(at);
    if (under != nullptr && ::GetWindowThreadProcessId(under, nullptr) == ::GetCurrentThreadId()) {
      ::SetCursor(::LoadCursorW(nullptr, on ? IDC_APPSTARTING : IDC_ARROW));
    }
  }
}

void TForm1::ShowProgress(int percent) { progress_->Show(percent, OutputText()); }

void TForm1::HideProgress() { progress_->Hide(); }

void TForm1::RunOnWindowThread(std::function<void()> task) { HandOver(handle_, std::move(task)); }

int TForm1::DoubleClickMilliseconds() const { return static_cast<int>(::GetDoubleClickTime()); }

std::error_code TForm1::ShellOpen(const std::string& target) {
  return shell::ShellOpen(reinterpret_cast<shell::TWindowHandle>(handle_), target);
}
