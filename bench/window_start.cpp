// bench-window-start: starts as the window does, with the system's language,
// Qt's translations and the words, and ends as soon as the window has been
// painted once. Timed as a whole process against bench-bare-form, it gives
// what the program's own start-up adds to Qt's.
#include "application.h"
#include "first_paint.h"
#include "main_window.h"
#include "qt_words.h"
#include "words.h"

int main(int argc, char** argv) {
  // As the program's main() does, up to its event loop.
  TApplication application(argc, argv);
  UseLanguage(SystemLanguage());
  LoadQtTranslations(application, LanguageInUse());
  TForm1 form;
  form.TakeStartupSources({});
  TFirstPaint firstPaint;
  form.installEventFilter(&firstPaint);
  form.show();
  return application.exec();
}
