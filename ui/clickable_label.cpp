#include "clickable_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// What a screen reader sees: a button, or a link where the label has the
// dynamic property "link", with its name, which it can press, where a plain
// label would be static text. Pressed as a button is: after the call returns.
class TAccessibleClickableLabel final : public QAccessibleWidget {
 public:
  explicit TAccessibleClickableLabel(TClickableLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

  // Read afresh: the window may mark a label a link after Qt made this.
  QAccessible::Role role() const override {
    return widget()->property("link").toBool() ? QAccessible::Link : QAccessible::Button;
  }

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) text = static_cast<QLabel*>(widget())->text().trimmed();
    return text;
  }
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString& name) override {
    if (name != pressAction()) {
      QAccessibleWidget::doAction(name);
    } else if (widget()->isEnabled()) {
      QMetaObject::invokeMethod(widget(), "clicked", Qt::QueuedConnection);
    }
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    return name == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList{};
  }
};

QAccessibleInterface* ClickableLabelAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("TClickableLabel")) {
    return new TAccessibleClickableLabel(static_cast<TClickableLabel*>(object));
  }
  return nullptr;
}

}  // namespace

TClickableLabel::TClickableLabel(QWidget* parent) : QLabel(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(ClickableLabelAccessible);
    return true;
  }();
  (void)installed;
}

void TClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a left press let go over the label.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

void TClickableLabel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        emit clicked();
        return;
      }
      break;
    default:
      break;
  }
  QLabel::keyPressEvent(event);
}

void TClickableLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  // The dotted frame of a focused control, round the label's own box.
  QStylePainter painter(this);
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.backgroundColor = palette().color(QPalette::Window);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}
