#include "file_dialogs.h"

#include <utility>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "file_filter.h"
#include "modal_dialogs.h"
#include "screen_place.h"
#include "window_system.h"

namespace {

// Turns each letter that has two cases into a set of both: "*.txt" becomes "*.[tT][xX][tT]".
// Digits, signs and caseless letters such as Chinese ones pass unchanged.
QString CaseBlindPattern(const QString& pattern) {
  QString blind;
  for (const QChar c : pattern) {
    if (c.isLetter() && c.toLower() != c.toUpper()) {
      blind += u'[';
      blind += c.toLower();
      blind += c.toUpper();
      blind += u']';
    } else {
      blind += c;
    }
  }
  return blind;
}

// "*.txt" names the extension "txt".
QString Suffix(QString defaultExt) {
  while (defaultExt.startsWith(u'*') || defaultExt.startsWith(u'.')) defaultExt.remove(0, 1);
  return defaultExt;
}

// Where the desktop places windows itself, it places the dialog over its owner.
void PlaceOnScreen(QFileDialog& dialog, QWidget* owner) {
  if (!PositionsAreReal()) return;
  QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  dialog.adjustSize();
  const QRect area = screen->availableGeometry();
  const TScreenPoint place = PlaceInArea({area.x(), area.y(), area.width(), area.height()}, dialog.width(),
                                         dialog.height(), TVerticalPlace::kThirdDown);
  dialog.move(place.left, place.top);
}

}  // namespace

QStringList NameFilters(const QString& filter) {
  QStringList filters;
  for (const TFileFilter& parsed : ParseFileFilter(filter.toStdString())) {
    QStringList patterns;
    for (const std::string& pattern : parsed.patterns) {
      const QString blind = CaseBlindPattern(QString::fromStdString(pattern));
      // Patterns that differ only in case are equal by now, so "*.TXT" beside "*.txt" adds
      // nothing.
      if (!patterns.contains(blind)) patterns.append(blind);
    }
    filters.append(QString::fromStdString(parsed.description) + QStringLiteral(" (") + patterns.join(u' ') + u')');
  }
  return filters;
}

TFileDialog::TFileDialog(QWidget* owner, QFileDialog::AcceptMode mode, QString title,
                         QString filter, QString defaultExt)
    : owner_(owner),
      mode_(mode),
      title_(std::move(title)),
      filter_(std::move(filter)),
      defaultExt_(std::move(defaultExt)) {}

bool TFileDialog::Execute() {
  QFileDialog dialog(owner_, title_);
  // Qt's own dialog everywhere, so that placement and options hold.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Keeps the patterns out of the filter list, where they would read "[tT][xX][tT]".
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(mode_);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(NameFilters(filter_));
  dialog.setDefaultSuffix(Suffix(defaultExt_));
  dialog.setSizeGripEnabled(true);
  dialog.setWindowModality(Qt::ApplicationModal);
  // Empty until a first run is confirmed; the dialog then opens with no name selected.
  if (!fileName_.isEmpty()) dialog.selectFile(fileName_);
  PlaceOnScreen(dialog, owner_);

  const std::optional<QString> answer = RunFileDialog(dialog);
  if (!answer) return false;
  fileName_ = *answer;
  return true;
}
