// The main window: source and output fields, title, link target, font and
// the button that writes the page and shows it.
#pragma once

#include <memory>

#include <QWidget>

#include "About.h"
#include "color_dialog.h"
#include "file_dialogs.h"
#include "font_dialog.h"
#include "link_page_settings.h"
#include "shell_open.h"
#include "ui_main_window.h"

class TDroppedFiles;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The first dropped file goes through the source rule; the others are ignored.
  void WMDropFiles(const TDroppedFiles& drop);

  // The settings the page would be written with now.
  linkpage::TLinkPageSettings GatherSettings() const;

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

 private:
  void FormCreate();
  void FormClose();
  void AcceptSource(const QString& name);
  void ShowPageFont();
  shell::TWindowHandle Handle();

  Ui::TForm1 ui;
  // Read once: the page's point size is measured at it for the whole run.
  const int pixelsPerInch_;
  TOpenDialog OpenDialog1;
  TSaveDialog SaveDialog1;
  // Holds the page font.
  TFontDialog FontDialog1;
  // Keeps a colour of its own, never taken from the page font.
  TColorDialog ColorDialog1;
  std::unique_ptr<TAboutBox> AboutBox;
};
