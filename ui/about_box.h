// The instructions window: the usage text in a read-only memo. It is created
// hidden with the main window, whose window it belongs to, so that it stays
// above it (where that leaves the main window its keyboard:
// window_system.h); shown without blocking it, and closing it (by its close
// box, Escape or a double click in the text) only hides it.
#pragma once

#include <QWidget>

#include "ui_about_box.h"

class TAboutBox : public QWidget {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  // Shows it, or brings it forward; the first time beside `owner` (the main
  // window) where the screen has room, else centred on the screen.
  void ShowBeside(const QWidget& owner);

 public slots:
  // Served by the form's connections.
  void Memo1DblClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Ui::TAboutBox ui;
  bool placed_ = false;
};
