// The main window: source and output fields, title, link target, font and
// the button that writes the page and shows it. It reads and writes its
// controls; what its commands do is the shared layer's (main_window_commands.h).
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <string>

#include "about_box.h"
#include "common_dialogs.h"
#include "main_window_commands.h"
#include "page_generation.h"
#include "progress_box.h"
#include "type_ahead.h"

class TForm1 : public TMainWindowControls {
 public:
  TForm1();
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Handle() const { return handle_; }
  TAboutBox& About() { return *AboutBox_; }
  // True when the message was one of the program's windows' own keyboard
  // navigation (tab, arrows), already handled.
  bool IsDialogMessage(MSG& message);
  // True while a page is being written, until its outcome is shown.
  bool Writing() const { return generation_.Running(); }
  HWND ProgressHandle() const { return progress_->Handle(); }

  // Handlers, served through the table in main_form.cpp.
  void FormCreate();
  void FormClose();
  void WMDropFiles(HDROP drop);
  void Button1Click();
  void Button2Click();
  void OutBBTClick();
  void Button4Click();
  void FontLabelClick();
  void ColorLabelClick();
  void Label5Click();
  void Label6Click();
  void ComboBox1Typed();
  void ComboBox1Chosen();

  // TMainWindowControls
  std::string SourceText() const override;
  void SetSourceText(const std::string& text) override;
  std::string OutputText() const override;
  void SetOutputText(const std::string& text) override;
  std::string TitleText() const override;
  std::optional<linkpage::TLinkTarget> Target() const override;
  linkpage::TPageKind PageKind() const override;
  const TWindowFont& PageFont() const override { return pageFont_.Font(); }
  int PixelsPerInch() const override { return pixelsPerInch_; }
  void ClickButton2() override;
  void ClickButton3() override;
  void ShowWarning(const std::string& text) override;
  void ShowNotice(const std::string& text) override;
  void SetWaitCursor(bool on) override;
  void ShowProgress(int percent) override;
  void HideProgress() override;
  void RunOnWindowThread(std::function<void()> task) override;
  int DoubleClickMilliseconds() const override;
  std::error_code ShellOpen(const std::string& target) override;

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Command(int control, int notification);
  std::string Text(int control) const;
  void SetText(int control, const std::string& text);
  void PlaceOnScreen();
  void FitToText(int control);
  void ShowPageFont();
  void DescribeControls();
  void DescribePageFont();

  HWND handle_ = nullptr;
  int pixelsPerInch_;
  int targetPosition_ = 0;  // of the entry selected in ComboBox1; -1 for none
  TTypeAhead typeAhead_;  // ComboBox1's
  TFileDialog OpenDialog1;
  TFileDialog SaveDialog1;
  // The page font, which the font and colour dialogs change.
  TPageFontState pageFont_;
  TFontDialog FontDialog1{pageFont_};
  TColorDialog ColorDialog1;
  HFONT contactFont_ = nullptr;
  HFONT previewFont_ = nullptr;  // until the first choice, the window's own
  bool busy_ = false;  // the busy pointer is shown over the window
  std::unique_ptr<TAboutBox> AboutBox_;
  std::unique_ptr<TProgressBox> progress_;
  // Last, so that a write still running ends before the rest of the window.
  TPageGeneration generation_{*this};
};

// Shows an exception that escaped a handler: a stop-icon message box with
// one OK button, captioned with the program's title.
void ShowException(HWND owner, const std::string& message);

// Shows `text` in an information message box owned by no window, captioned
// with the program's title, until it is closed.
void ShowInformation(const std::wstring& text);
