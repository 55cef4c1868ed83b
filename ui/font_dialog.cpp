#include "font_dialog.h"

#include <algorithm>

#include <QFontDatabase>
#include <QMessageBox>
#include <QPixmap>
#include <QSignalBlocker>

#include "choice_list.h"
#include "modal_dialogs.h"
#include "named_font_sizes.h"
#include "qt_words.h"
#include "readable_ink.h"
#include "window_font.h"

namespace {

const int kListedSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct TScript {
  QFontDatabase::WritingSystem system;
  int charset;
  TWord name;
};

// The scripts that have a character set, in the order the list shows them.
const TScript kScripts[] = {
    {QFontDatabase::SimplifiedChinese, 134, TWord::kScriptSimplifiedChinese},
    {QFontDatabase::TraditionalChinese, 136, TWord::kScriptTraditionalChinese},
    {QFontDatabase::Japanese, 128, TWord::kScriptJapanese},
    {QFontDatabase::Korean, 129, TWord::kScriptKorean},
    {QFontDatabase::Latin, kAnsiCharset, TWord::kScriptWestern},
    {QFontDatabase::Greek, 161, TWord::kScriptGreek},
    {QFontDatabase::Cyrillic, 204, TWord::kScriptCyrillic},
    {QFontDatabase::Hebrew, 177, TWord::kScriptHebrew},
    {QFontDatabase::Arabic, 178, TWord::kScriptArabic},
    {QFontDatabase::Thai, 222, TWord::kScriptThai},
    {QFontDatabase::Vietnamese, 163, TWord::kScriptVietnamese},
    {QFontDatabase::Symbol, 2, TWord::kScriptSymbol},
};

// Qt names a family that several foundries make "Family [Foundry]"; a page
// and a font know it by the family name alone.
QStringList ScreenFaces() {
  QStringList faces;
  for (const QString& family : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(family)) continue;
    const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
    const QString face = foundry < 0 ? family : family.left(foundry);
    if (!faces.contains(face)) faces.append(face);
  }
  return faces;
}

int StyleRow(linkpage::TFontStyles style) {
  return (style.Contains(linkpage::fsBold) ? 2 : 0) + (style.Contains(linkpage::fsItalic) ? 1 : 0);
}

QIcon Swatch(linkpage::TColor value) {
  QPixmap pixmap(24, 12);
  pixmap.fill(ScreenColor(value, QPalette()));
  return QIcon(pixmap);
}

QString SampleText(int charset) {
  for (const TScript& script : kScripts) {
    if (script.charset == charset && script.system != QFontDatabase::Latin) {
      return QFontDatabase::writingSystemSample(script.system);
    }
  }
  return QStringLiteral("AaBbYyZz");
}

}  // namespace

TFontDialogBox::TFontDialogBox(QWidget* owner, const TWindowFont& font, int pixelsPerInch)
    : QDialog(owner), font_(font), pixelsPerInch_(pixelsPerInch) {
  ui.setupUi(this);
  setWindowModality(Qt::ApplicationModal);
  // The form's words in the language in use.
  setWindowTitle(QtWord(TWord::kFontDialogTitle));
  const std::pair<QWidget*, TWord> captions[] = {
      {ui.FaceCaption, TWord::kFaceCaption},     {ui.StyleCaption, TWord::kStyleCaption},
      {ui.SizeCaption, TWord::kSizeCaption},     {ui.OkButton, TWord::kOkButton},
      {ui.CancelButton, TWord::kCancelButton},   {ui.StrikeOutBox, TWord::kStrikeOutBox},
      {ui.UnderlineBox, TWord::kUnderlineBox},   {ui.ColorCaption, TWord::kColorCaption},
      {ui.ScriptCaption, TWord::kScriptCaption},
  };
  for (const auto& [control, word] : captions) control->setProperty("text", QtWord(word));
  ui.EffectsGroup->setTitle(QtWord(TWord::kEffectsGroup));
  ui.SampleGroup->setTitle(QtWord(TWord::kSampleGroup));
  ui.FaceList->setAccessibleName(QtWord(TWord::kFaceListName));
  ui.StyleList->setAccessibleName(QtWord(TWord::kStyleListName));
  ui.SizeList->setAccessibleName(QtWord(TWord::kSizeListName));

  for (const QString& face : ScreenFaces()) ui.FaceList->addItem(face);
  for (const TWord name : kStyleNames) ui.StyleList->addItem(QtWord(name));
  for (const int size : kListedSizes) ui.SizeList->addItem(QString::number(size));
  // Typed, a named size is taken in every language.
  if (ListsNamedSizes(LanguageInUse())) {
    for (const TNamedFontSize& size : NamedFontSizes()) ui.SizeList->addItem(QtText(size.name));
  }
  for (const TStandardColor& color : StandardColors()) {
    ui.ColorBox->addItem(Swatch(color.value), QtWord(color.name), color.value);
  }
  Load();
  for (QComboBox* box : {ui.ColorBox, ui.ScriptBox}) {
    connect(box, &QComboBox::currentIndexChanged, this, [box] { TellCurrentEntry(*box); });
  }
  ui.FaceList->setFocus();
}

void TFontDialogBox::Load() {
  const QSignalBlocker faces(ui.FaceList);
  const QSignalBlocker styles(ui.StyleList);
  const QSignalBlocker sizes(ui.SizeList);
  const QSignalBlocker strikeOut(ui.StrikeOutBox);
  const QSignalBlocker underline(ui.UnderlineBox);

  // A face that is no screen font (the start-up "MS Sans Serif" here) is
  // still shown and kept as long as no other is chosen.
  const QString name = QString::fromStdString(font_.name);
  ui.FaceEdit->setText(name);
  const QList<QListWidgetItem*> face = ui.FaceList->findItems(name, Qt::MatchFixedString);
  ui.FaceList->setCurrentItem(face.isEmpty() ? nullptr : face.front());
  TellWhetherInstalled(!face.isEmpty());

  styleRow_ = StyleRow(font_.style);
  ui.StyleList->setCurrentRow(styleRow_);
  ui.StyleEdit->setText(ui.StyleList->item(styleRow_)->text());

  ui.SizeEdit->setText(QString::number(PointSize(font_.height, pixelsPerInch_)));
  const QList<QListWidgetItem*> size = ui.SizeList->findItems(ui.SizeEdit->text(), Qt::MatchExactly);
  ui.SizeList->setCurrentItem(size.isEmpty() ? nullptr : size.front());

  ui.StrikeOutBox->setChecked(font_.style.Contains(linkpage::fsStrikeOut));
  ui.UnderlineBox->setChecked(font_.style.Contains(linkpage::fsUnderline));
  // The colour value as it is: a system colour matches no entry.
  ui.ColorBox->setCurrentIndex(ui.ColorBox->findData(font_.color));
  FillScripts(font_.charset);
  ShowSample();
}

// The eye sees the face in its field and none of the list's entries
// chosen; a screen reader, on the field and on the list, hears why.
void TFontDialogBox::TellWhetherInstalled(bool installed) {
  const QString missing =
      installed ? QString() : QString::fromStdString(Filled(Word(TWord::kFaceNotInstalled), {font_.name}));
  ui.FaceEdit->setAccessibleDescription(missing);
  ui.FaceList->setAccessibleDescription(missing);
}

void TFontDialogBox::FillScripts(int charset) {
  const QSignalBlocker blocker(ui.ScriptBox);
  ui.ScriptBox->clear();
  const QList<QFontDatabase::WritingSystem> systems =
      QFontDatabase::writingSystems(ui.FaceEdit->text());
  for (const TScript& script : kScripts) {
    if (systems.contains(script.system)) {
      ui.ScriptBox->addItem(QtWord(script.name), script.charset);
    }
  }
  // A face of which Qt knows no scripts (one that is no screen font) is
  // offered the western one.
  if (ui.ScriptBox->count() == 0) ui.ScriptBox->addItem(QtWord(TWord::kScriptWestern), kAnsiCharset);
  // The script shown stays when the new face has it too.
  ui.ScriptBox->setCurrentIndex(std::max(0, ui.ScriptBox->findData(charset)));
}

std::optional<double> TFontDialogBox::Points() const {
  // A named size is only its points: the font keeps no trace of the name.
  return PointsOfSizeText(ui.SizeEdit->text().trimmed().toStdString());
}

TFontChoice TFontDialogBox::Choice() const {
  TFontChoice choice;
  choice.face = ui.FaceEdit->text().toStdString();
  // An untouched size keeps the height it came with, to the pixel.
  const std::optional<double> points = Points();
  choice.height = sizeTouched_ && points ? HeightOfPoints(*points, pixelsPerInch_) : font_.height;
  choice.weight = styleRow_ >= 2 ? 700 : 400;
  choice.italic = styleRow_ % 2 == 1;
  choice.underline = ui.UnderlineBox->isChecked();
  choice.strikeOut = ui.StrikeOutBox->isChecked();
  choice.charset = ui.ScriptBox->currentData().toInt();
  choice.scriptPicked = scriptPicked_;
  if (colorPicked_ && ui.ColorBox->currentIndex() >= 0) {
    choice.pickedColor = ui.ColorBox->currentData().toUInt();
  }
  return choice;
}

// The lists follow their selection, not their current item: a list that gets
// the focus with no current item makes its first one current unasked.
void TFontDialogBox::FaceChosen() {
  const QList<QListWidgetItem*> chosen = ui.FaceList->selectedItems();
  if (chosen.isEmpty()) return;
  ui.FaceEdit->setText(chosen.front()->text());
  TellWhetherInstalled(true);
  FillScripts(ui.ScriptBox->currentData().toInt());
  ShowSample();
}

void TFontDialogBox::StyleChosen() {
  const QList<QListWidgetItem*> chosen = ui.StyleList->selectedItems();
  if (chosen.isEmpty()) return;
  styleRow_ = ui.StyleList->row(chosen.front());
  ui.StyleEdit->setText(chosen.front()->text());
  ShowSample();
}

void TFontDialogBox::SizeChosen() {
  const QList<QListWidgetItem*> chosen = ui.SizeList->selectedItems();
  if (chosen.isEmpty()) return;
  ui.SizeEdit->setText(chosen.front()->text());
  sizeTouched_ = true;
  ShowSample();
}

void TFontDialogBox::SizeTyped() {
  sizeTouched_ = true;
  const QSignalBlocker blocker(ui.SizeList);
  const QList<QListWidgetItem*> size =
      ui.SizeList->findItems(ui.SizeEdit->text().trimmed(), Qt::MatchExactly);
  ui.SizeList->setCurrentItem(size.isEmpty() ? nullptr : size.front());
  ShowSample();
}

void TFontDialogBox::ColorPicked() {
  colorPicked_ = true;
  ShowSample();
}

void TFontDialogBox::ScriptPicked() {
  scriptPicked_ = true;
  ShowSample();
}

void TFontDialogBox::accept() {
  if (sizeTouched_ && !Points()) {
    QMessageBox box(QMessageBox::Warning, windowTitle(), QString::fromStdString(SizeRefusedText()),
                    QMessageBox::Ok, this);
    RunMessageBox(box);
    ui.SizeEdit->setFocus();
    ui.SizeEdit->selectAll();
    return;
  }
  QDialog::accept();
}

void TFontDialogBox::ShowSample() {
  const TWindowFont shown = ApplyFontChoice(font_, Choice());
  ui.SampleLabel->setFont(ScreenFont(shown));
  ShowInk(*ui.SampleLabel, ScreenColor(shown.color, palette()), palette());
  ui.SampleLabel->setText(SampleText(ui.ScriptBox->currentData().toInt()));
}

bool TFontDialog::Execute() {
  TFontDialogBox box(owner_, pageFont_.Font(), pixelsPerInch_);
  if (RunDialog(box) != QDialog::Accepted) return false;
  pageFont_.Choose(box.Choice());
  return true;
}
