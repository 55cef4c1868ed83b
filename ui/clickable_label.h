// A label that can be clicked, like a link, and pressed from the keyboard:
// it takes the focus by Tab, shows it with a focus frame, is pressed with
// Space or Enter, and offers assistive technology a press action.
#pragma once

#include <QLabel>

class TClickableLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TClickableLabel(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};
