/*
 * Runs the system's file, font and colour dialogs and places windows on the screen. An Execute
 * fills the system's structure from what its object keeps, opens the dialog through
 * SystemDialogs(), and takes the result over only when the user confirmed; after a cancel the kept
 * name, font or colour is unchanged. Hooks move the dialogs to their place as they open, and the
 * font hook also notes which lists the user touched. The placing functions measure in screen
 * pixels and leave the choice of position to PlaceInArea and PlaceBeside.
 */
#include "common_dialogs.h"

#include <commdlg.h>
#include <dlgs.h>

#include <vector>

#include "file_filter.h"
#include "system_dialogs.h"
#include "wide_text_win.h"

namespace {

using linkpage::WideFromUtf8;

// Centred across the screen's work area and a third of the way down it.
void PlaceDialog(HWND dialog) {
  PlaceOnScreen(dialog, TVerticalPlace::kThirdDown);
}

UINT_PTR CALLBACK FileDialogHook(HWND child, UINT message, WPARAM, LPARAM data) {
  // The hook sits on a child of the explorer-style dialog.
  if (message == WM_NOTIFY && reinterpret_cast<const OFNOTIFYW*>(data)->hdr.code == CDN_INITDONE) {  // NOLINT(performance-no-int-to-ptr): the notice comes as lParam
    PlaceDialog(::GetParent(child));
  }
  // Zero leaves the message to the dialog's own handling; the other hooks return it for the same
  // reason.
  return 0;
}

UINT_PTR CALLBACK FontDialogHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The dialog's options come only with WM_INITDIALOG, so the pointer is kept here for the later
  // messages. There is one for the whole program, which allows one font dialog at a time.
  static TFontPicks* picks = nullptr;
  if (message == WM_INITDIALOG) {
    const auto* options = reinterpret_cast<const CHOOSEFONTW*>(lParam);  // NOLINT(performance-no-int-to-ptr): the dialog's options come as lParam
    picks = reinterpret_cast<TFontPicks*>(options->lCustData);  // NOLINT(performance-no-int-to-ptr)
    PlaceDialog(dialog);
  } else if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE && picks != nullptr) {
    // Only a change made in the list counts as a pick; a colour or script that was merely shown
    // when the dialog opened leaves its flag false.
    if (LOWORD(wParam) == cmb4) picks->color = true;
    if (LOWORD(wParam) == cmb5) picks->script = true;
  }
  return 0;
}

UINT_PTR CALLBACK ColorDialogHook(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) PlaceDialog(dialog);
  return 0;
}

}  // namespace

TFileDialog::TFileDialog(bool save, std::string_view filter, std::string_view defaultExt)
    : save_(save), defaultExt_(WideFromUtf8(defaultExt)) {
  // As the system takes filters: description and patterns, each ended by a
  // zero, and one more zero after the last.
  for (const TFileFilter& parsed : ParseFileFilter(filter)) {
    std::string patterns;
    // Patterns are joined with semicolons: "*.htm" and "*.html" become "*.htm;*.html".
    for (const std::string& pattern : parsed.patterns) patterns += (patterns.empty() ? "" : ";") + pattern;
    // The zeros are added as single characters, since a literal holding a zero would be cut off at
    // it.
    filter_ += WideFromUtf8(parsed.description) + L'\0' + WideFromUtf8(patterns) + L'\0';
  }
  filter_ += L'\0';
  // The system adds the extension itself, so "*.txt" goes as "txt".
  if (defaultExt_.starts_with(L"*.")) defaultExt_.erase(0, 2);
}

bool TFileDialog::Execute(HWND owner) {
  // Room for any name the system can give, starting with the last one.
  std::vector<wchar_t> name(32768, L'\0');
  const std::wstring last = WideFromUtf8(fileName_);
  // The rest of the buffer is already zero, which ends the name; on first use it stays empty and
  // the dialog opens without a name.
  std::copy(last.begin(), last.end(), name.begin());
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter_.c_str();
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrDefExt = defaultExt_.c_str();
  // No must-exist check and no overwrite prompt: the dialogs check nothing.
  dialog.Flags = OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER | OFN_ENABLEHOOK | OFN_NOCHANGEDIR;
  dialog.lpfnHook = FileDialogHook;
  TSystemDialogs& dialogs = SystemDialogs();
  if (!(save_ ? dialogs.save(dialog) : dialogs.open(dialog))) return false;
  fileName_ = linkpage::Utf8FromWide(dialog.lpstrFile);
  return true;
}

bool TFontDialog::Execute(HWND owner) {
  const TWindowFont& font = pageFont_.Font();
  LOGFONTW shown{};
  shown.lfHeight = font.height;
  shown.lfWeight = font.style.Contains(linkpage::fsBold) ? FW_BOLD : FW_NORMAL;
  shown.lfItalic = font.style.Contains(linkpage::fsItalic);
  shown.lfUnderline = font.style.Contains(linkpage::fsUnderline);
  shown.lfStrikeOut = font.style.Contains(linkpage::fsStrikeOut);
  shown.lfCharSet = static_cast<BYTE>(font.charset);
  const std::wstring face = WideFromUtf8(font.name);
  // Copies at most 31 characters, as LF_FACESIZE is 32; the structure was zeroed, so the last
  // place still ends the name.
  face.copy(shown.lfFaceName, LF_FACESIZE - 1);

  TFontPicks picks;
  CHOOSEFONTW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpLogFont = &shown;
  // No size limits; the colour value goes in unresolved, as the font holds it.
  dialog.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK;
  // This may be a system colour value, which the dialog can't give back as such. That is why its
  // colour is read below only if the user picked one.
  dialog.rgbColors = font.color;
  dialog.lpfnHook = FontDialogHook;
  dialog.lCustData = reinterpret_cast<LPARAM>(&picks);
  if (!SystemDialogs().font(dialog, picks)) return false;

  TFontChoice choice;
  choice.face = linkpage::Utf8FromWide(shown.lfFaceName);
  choice.height = shown.lfHeight;
  choice.weight = shown.lfWeight;
  choice.italic = shown.lfItalic != 0;
  choice.underline = shown.lfUnderline != 0;
  choice.strikeOut = shown.lfStrikeOut != 0;
  choice.charset = shown.lfCharSet;
  choice.scriptPicked = picks.script;
  // Left unset when the colour list was not touched, so that confirming another change, say of
  // size, does not pass a colour on as chosen.
  if (picks.color) choice.pickedColor = dialog.rgbColors;
  pageFont_.Choose(choice);
  return true;
}

bool TColorDialog::Execute(HWND owner) {
  CHOOSECOLORW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.rgbResult = color_;
  // The system reads and writes the custom colours in this array directly, so they are there again
  // the next time the dialog opens.
  dialog.lpCustColors = custom_;
  dialog.Flags = CC_RGBINIT | CC_ENABLEHOOK;
  dialog.lpfnHook = ColorDialogHook;
  if (!SystemDialogs().color(dialog)) return false;
  color_ = dialog.rgbResult;
  return true;
}

// The height keeps its sign, which CreateFontW reads: -16 asks for characters 16 pixels high, 16
// for a cell of that height, which includes the internal leading.
HFONT CreateScreenFont(const TWindowFont& font) {
  const std::wstring face = WideFromUtf8(font.name);
  return ::CreateFontW(font.height, 0, 0, 0, font.style.Contains(linkpage::fsBold) ? FW_BOLD : FW_NORMAL,
                       font.style.Contains(linkpage::fsItalic), font.style.Contains(linkpage::fsUnderline),
                       font.style.Contains(linkpage::fsStrikeOut), static_cast<DWORD>(font.charset),
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

COLORREF ScreenColor(linkpage::TColor color) {
  // A top byte of 0x80 marks a system colour, whose index is in the low byte: 0x80000008 asks
  // GetSysColor for index 8. In other values the top byte is dropped, as a COLORREF keeps it zero.
  if ((color & 0xFF000000U) == 0x80000000U) return ::GetSysColor(static_cast<int>(color & 0xFFU));
  return color & 0x00FFFFFFU;
}

namespace {

std::optional<TScreenArea> WorkArea(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  // A window that lies on no screen counts as on the primary one. The structure's size must be set
  // before the call, or it fails.
  if (!::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor)) return std::nullopt;
  const RECT& work = monitor.rcWork;
  // Turns edges into position and size. On a screen left of the primary one the edges can be
  // negative: left -1920 and right 0 give a width of 1920.
  return TScreenArea{work.left, work.top, work.right - work.left, work.bottom - work.top};
}

TScreenRect FrameOf(HWND window) {
  RECT frame{};
  ::GetWindowRect(window, &frame);
  return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
}

void MoveTo(HWND window, TScreenPoint at) {
  ::SetWindowPos(window, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void PlaceOnScreen(HWND window, TVerticalPlace place) {
  const std::optional<TScreenArea> area = WorkArea(window);
  // Without a known work area the window stays where it is.
  if (!area) return;
  // The window's present size decides the place, so it must have its final size before this is
  // called.
  const TScreenRect frame = FrameOf(window);
  MoveTo(window, PlaceInArea(*area, frame.width, frame.height, place));
}

void PlaceBesideOwner(HWND window) {
  const std::optional<TScreenArea> area = WorkArea(window);
  const HWND owner = ::GetWindow(window, GW_OWNER);
  // A window without an owner has nothing to stand beside and is centred.
  if (!area || owner == nullptr) return PlaceOnScreen(window, TVerticalPlace::kCentred);
  const TScreenRect frame = FrameOf(window);
  // PlaceBeside gives no point when there is no room, and the centred place takes over.
  MoveTo(window, PlaceBeside(*area, FrameOf(owner), frame.width, frame.height)
                     .value_or(PlaceInArea(*area, frame.width, frame.height, TVerticalPlace::kCentred)));
}
