// The instructions (说明): shown beside the main window, never modal, only
// hidden when closed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "control_ids.h"
#include "main_form.h"
#include "resource.h"
#include "wide_text_win.h"
#include "window_test_support.h"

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

}  // namespace
