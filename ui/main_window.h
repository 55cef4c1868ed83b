// The main window: source and output fields, title, link target, font and
// the button that writes the page and shows it. What its commands do is
// app/'s main_window_commands; the window reads and writes its controls for
// them.
#pragma once

#include <memory>
#include <string>

#include <QWidget>

#include "about_box.h"
#include "color_dialog.h"
#include "file_dialogs.h"
#include "font_dialog.h"
#include "link_page_settings.h"
#include "main_window_commands.h"
#include "page_generation.h"
#include "shell_open.h"
#include "ui_main_window.h"

class QProgressDialog;
class QTimer;
class TDroppedFiles;

class TForm1 : public QWidget, private TMainWindowControls {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The first dropped file goes through the source rule; the others are ignored.
  void WMDropFiles(const TDroppedFiles& drop);

  // The names the program was started with, as given: relative ones are taken
  // from the current folder; the first goes through the source rule.
  void TakeStartupSources(const QStringList& names);

  // The settings the page would be written with now.
  linkpage::TLinkPageSettings GatherSettings() const;
  // True while a page is being written, until its outcome is shown.
  bool Writing() const { return generation_.Running(); }

 public slots:
  // Served by the form's connections.
  void Button1Click();
  void Button2Click();
  void OutBBTClick();
  void Button4Click();
  void FontLabelClick();
  void ColorLabelClick();
  void Label5Click();
  void Label6Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A new palette (a dark theme, say): the colours of the window's own are
  // chosen again for it.
  void changeEvent(QEvent* event) override;

 private:
  void FormCreate();
  void FormClose();
  void PlaceOnScreen();
  void ShowPageFont();
  // The preview's and the addresses' colours, readable on the palette.
  void ShowColours();
  // What assistive technology is told of the page font: 效果's description,
  // and 字体's and 颜色's values.
  void DescribePageFont();
  shell::TWindowHandle Handle();

  // TMainWindowControls, on this window's controls.
  std::string SourceText() const override;
  void SetSourceText(const std::string& text) override;
  std::string OutputText() const override;
  void SetOutputText(const std::string& text) override;
  std::string TitleText() const override;
  std::optional<linkpage::TLinkTarget> Target() const override;
  linkpage::TPageKind PageKind() const override;
  const TWindowFont& PageFont() const override;
  int PixelsPerInch() const override;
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

  Ui::TForm1 ui;
  // Read once: the page's point size is measured at it for the whole run.
  const int pixelsPerInch_;
  TOpenDialog OpenDialog1;
  TSaveDialog SaveDialog1;
  // The page font, which the font and colour dialogs change.
  TPageFontState pageFont_;
  TFontDialog FontDialog1;
  // Keeps a colour of its own, never taken from the page font.
  TColorDialog ColorDialog1;
  std::unique_ptr<TAboutBox> AboutBox;
  // A long write's progress, with its cancel button; made when first needed.
  QProgressDialog* progress_ = nullptr;
  QTimer* progressDelay_ = nullptr;
  // Last, so that a write still running ends before the rest of the window.
  TPageGeneration generation_{*this};
};
