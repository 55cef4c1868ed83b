// The font dialog: faces of the screen fonts, style, size (from a list or
// typed, in points or by its Chinese name), the effects underline and
// strike-out, a colour list of the sixteen standard colours, a script list
// and a sample.
//
// TFontDialog is what the window holds: it opens showing the page font the
// window keeps (a TPageFontState), and Execute() is true when the user
// confirmed; the font then follows ApplyFontChoice(). Cancelling leaves it as
// it was.
#pragma once

#include <QDialog>

#include "page_font.h"
#include "ui_font_dialog.h"

class TFontDialogBox : public QDialog {
  Q_OBJECT

 public:
  TFontDialogBox(QWidget* owner, const TWindowFont& font, int pixelsPerInch);

  // What the fields say now, and which of them the user picked from.
  TFontChoice Choice() const;

  // Confirmed: a typed size that is none is told, and the dialog stays.
  void accept() override;

 public slots:
  // Served by the form's connections.
  void FaceChosen();
  void StyleChosen();
  void SizeChosen();
  void SizeTyped();
  void ColorPicked();
  void ScriptPicked();
  void ShowSample();

 private:
  void Load();
  void TellWhetherInstalled(bool installed);
  void FillScripts(int charset);
  // The typed or chosen size in points, when it is one the dialog takes.
  std::optional<double> Points() const;

  Ui::TFontDialogBox ui;
  TWindowFont font_;
  int pixelsPerInch_;
  int styleRow_ = 0;  // regular, italic, bold, bold italic
  bool sizeTouched_ = false;
  bool scriptPicked_ = false;
  bool colorPicked_ = false;
};

class TFontDialog {
 public:
  TFontDialog(QWidget* owner, TPageFontState& pageFont, int pixelsPerInch)
      : owner_(owner), pageFont_(pageFont), pixelsPerInch_(pixelsPerInch) {}
  TFontDialog(const TFontDialog&) = delete;
  TFontDialog& operator=(const TFontDialog&) = delete;

  bool Execute();
  const TWindowFont& Font() const { return pageFont_.Font(); }

 private:
  QWidget* owner_;
  TPageFontState& pageFont_;
  int pixelsPerInch_;
};
