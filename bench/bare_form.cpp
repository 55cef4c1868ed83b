// bench-bare-form: a plain Qt form with the main window's widgets and nothing
// of the program's own (no languages, no words, no translations), ended as
// soon as it has been painted once: the floor for bench-window-start.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "first_paint.h"

namespace {

// The main window's widgets, in a grid, with words of about their length.
void AddBareWidgets(QWidget& form) {
  auto* grid = new QGridLayout(&form);
  const char* const labels[] = {"Source", "Title", "Output", "Target", "Font", "Page", "a", "b", "c", "d"};
  int row = 0;
  for (const char* text : labels) grid->addWidget(new QLabel(QString::fromLatin1(text), &form), row++, 0);
  for (int i = 0; i < 3; ++i) grid->addWidget(new QLineEdit(&form), i, 1);
  for (int i = 0; i < 2; ++i) {
    auto* box = new QComboBox(&form);
    box->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    grid->addWidget(box, 3 + i, 1);
  }
  const char* const buttons[] = {"Browse", "Font", "Go", "Close"};
  for (int i = 0; i < 4; ++i) grid->addWidget(new QPushButton(QString::fromLatin1(buttons[i]), &form), 5 + i, 1);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget form;
  AddBareWidgets(form);
  TFirstPaint firstPaint;
  form.installEventFilter(&firstPaint);
  form.show();
  return application.exec();
}
