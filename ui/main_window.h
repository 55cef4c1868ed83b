// The main window: source and output fields, title, link target, font and
// the button that writes the page and shows it.
#pragma once

#include <QFont>
#include <QWidget>

#include "file_dialogs.h"
#include "link_page_settings.h"
#include "shell_open.h"
#include "ui_main_window.h"

namespace shell {
class TDroppedFiles;
}

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The first dropped file goes through the source rule; the others are ignored.
  void WMDropFiles(const shell::TDroppedFiles& drop);

  // The settings the page would be written with now.
  linkpage::TLinkPageSettings GatherSettings() const;

 public slots:
  // Served by the form's connections.
  void Button2Click();
  void OutBBTClick();
  void Button4Click();
  void Label5Click();
  void Label6Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void FormClose();
  void AcceptSource(const QString& name);
  shell::TWindowHandle Handle();

  Ui::TForm1 ui;
  TOpenDialog OpenDialog1;
  TSaveDialog SaveDialog1;
  // The page font: until one is chosen, the window's own font.
  QFont pageFont_;
  linkpage::TColor pageColor_ = linkpage::clWindowText;
};
