#include "about_box.h"

#include <QKeyEvent>

#include "fixed_size.h"
#include "screen_area.h"
#include "window_font.h"
#include "qt_words.h"
#include "window_system.h"

TAboutBox::TAboutBox(QWidget* parent) : QWidget(parent) {
  setFont(WindowFont());
  ui.setupUi(this);
  setWindowTitle(QtWord(TWord::kAboutCaption));
  ui.Memo1->setPlainText(QString::fromStdString(InstructionsText("\n")));
  // A fixed dialog frame with a close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  KeepFixedSize(*this);
  // Open, it leaves the main window its keyboard; left open, it does not
  // keep the program running once the main window closes.
  LetOwnerKeepTheKeyboard(*this);
}

void TAboutBox::ShowBeside(const QWidget& owner) {
  // Placed the first time: beside the main window where the screen has room,
  // else centred; later it opens where it was left. Where the desktop places
  // windows itself, it places this one.
  if (!placed_ && PositionsAreReal()) {
    placed_ = true;
    const TScreenArea area = WorkArea(owner);
    const QSize frame = FrameSize(*this);
    const TScreenPoint place =
        PlaceBeside(area, FrameRect(owner), frame.width(), frame.height())
            .value_or(PlaceInArea(area, frame.width(), frame.height(), TVerticalPlace::kCentred));
    move(place.left, place.top);
  }
  show();
  raise();
  activateWindow();
}

void TAboutBox::Memo1DblClick() {
  close();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
