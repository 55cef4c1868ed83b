#include "About.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "screen_place.h"

TAboutBox::TAboutBox(QWidget* parent) : QWidget(parent) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  setFont(font);
  ui.setupUi(this);
  // A fixed dialog frame with a close box only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Left open, it must not keep the program running once the main window closes.
  setAttribute(Qt::WA_QuitOnClose, false);
}

void TAboutBox::Memo1DblClick() {
  close();
}

void TAboutBox::showEvent(QShowEvent* event) {
  // Centred the first time; later it opens where it was left.
  if (!placed_) {
    placed_ = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      const TScreenPoint place =
          PlaceInArea({area.x(), area.y(), area.width(), area.height()}, width(), height(), TVerticalPlace::kCentred);
      move(place.left, place.top);
    }
  }
  QWidget::showEvent(event);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
