#include "color_dialog.h"

#include <QColorDialog>
#include <QPalette>

#include "modal_dialogs.h"
#include "qt_words.h"
#include "window_font.h"

bool TColorDialog::Execute() {
  QColorDialog dialog(owner_);
  // Qt's own dialog everywhere, so that it speaks the window's language and
  // can be scripted.
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QtWord(TWord::kColorDialogTitle));
  dialog.setCurrentColor(ScreenColor(color_, dialog.palette()));
  dialog.setWindowModality(Qt::ApplicationModal);
  if (RunDialog(dialog) != QDialog::Accepted) return false;
  const QColor chosen = dialog.selectedColor();
  color_ = ColorValue(chosen.isValid() ? chosen : dialog.currentColor());
  return true;
}
