#include "main_window.h"

#include <string_view>
#include <vector>

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include "accessible_texts.h"
#include "app_icon.h"
#include "main_caption.h"
#include "application.h"
#include "drop_target.h"
#include "modal_dialogs.h"
#include "window_font.h"

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      pixelsPerInch_(ScreenPixelsPerInch()),
      OpenDialog1(this, QString::fromUtf8(kSourceFilter), QString::fromUtf8(kSourceDefaultExt)),
      SaveDialog1(this, QString::fromUtf8(kOutputFilter), QString::fromUtf8(kOutputDefaultExt)),
      FontDialog1(this, pageFont_, pixelsPerInch_),
      ColorDialog1(this) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  setFont(font);
  ui.setupUi(this);
  setWindowTitle(QStringLiteral(QUORRIN_MAIN_CAPTION));

  // Minimise and close, no maximise; above all ordinary windows.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  setWindowIcon(AppIcon());
  move(336, 187);
  for (const std::string_view text : kTargetTexts) ui.ComboBox1->addItem(QString::fromUtf8(text));
  ui.TitleEdit->setText(QString::fromUtf8(linkpage::kDefaultTitle));
  ui.ComboBox1->SetTypeAheadRule(TypeAheadPosition);
  // What a screen reader says where a caption does not say it.
  const auto describe = [](QWidget* control, const TAccessibleText& text) {
    if (!text.name.empty()) control->setAccessibleName(QString::fromUtf8(text.name));
    control->setAccessibleDescription(QString::fromUtf8(text.description));
  };
  describe(ui.Button2, kSourceButtonText);
  describe(ui.Button3, kOutputButtonText);
  describe(ui.FontLabel, kFontLabelText);
  describe(ui.ColorLabel, kColorLabelText);
  describe(ui.Label6, kHomePageLabelText);
  describe(ui.Label5, kMailLabelText);
  // The contact labels fit their text.
  ui.Label5->adjustSize();
  ui.Label6->adjustSize();
  DescribePageFont();
  FormCreate();
  // Created with the main window and hidden until asked for.
  AboutBox = std::make_unique<TAboutBox>(this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  DropTarget::Register(*this, [this](const TDroppedFiles& drop) { WMDropFiles(drop); });
}

void TForm1::FormClose() {
  DropTarget::Withdraw(*this);
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

void TForm1::WMDropFiles(const TDroppedFiles& drop) {
  if (drop.Count() > 0) AcceptSource(*this, drop.File(0).toStdString());
}

void TForm1::TakeStartupSources(const QStringList& names) {
  std::vector<std::string> absolute;
  for (const QString& name : names) absolute.push_back(QFileInfo(name).absoluteFilePath().toStdString());
  AcceptStartupSources(*this, absolute);
}

void TForm1::Button1Click() {
  AboutBox->show();
  AboutBox->raise();
  AboutBox->activateWindow();
}

void TForm1::Button2Click() {
  if (OpenDialog1.Execute()) AcceptSource(*this, OpenDialog1.FileName().toStdString());
}

void TForm1::OutBBTClick() {
  if (SaveDialog1.Execute()) ui.SaveEdit->setText(SaveDialog1.FileName());
}

void TForm1::Button4Click() {
  GeneratePage(*this);
}

void TForm1::FontLabelClick() {
  if (FontDialog1.Execute()) ShowPageFont();
}

void TForm1::ColorLabelClick() {
  if (!ColorDialog1.Execute()) return;
  pageFont_.PickColour(ColorDialog1.Color());
  ShowPageFont();
}

// The preview takes a copy of the page font, colour included, in its fixed
// box: a large font is cut off rather than made room for.
void TForm1::ShowPageFont() {
  const TWindowFont& font = pageFont_.Font();
  ui.ShowLabel->setFont(ScreenFont(font));
  QPalette colors = ui.ShowLabel->palette();
  colors.setColor(QPalette::WindowText, ScreenColor(font.color, palette()));
  ui.ShowLabel->setPalette(colors);
  DescribePageFont();
}

void TForm1::DescribePageFont() {
  ui.ShowLabel->setAccessibleDescription(
      QString::fromStdString(FontDescription(pageFont_.Font(), pixelsPerInch_)));
}

void TForm1::Label5Click() {
  OpenContact(*this, MailtoAddress(ui.Label5->text().toStdString()));
}

void TForm1::Label6Click() {
  OpenContact(*this, ui.Label6->text().toStdString());
}

linkpage::TLinkPageSettings TForm1::GatherSettings() const {
  return ::GatherSettings(*this);
}

shell::TWindowHandle TForm1::Handle() {
  return static_cast<shell::TWindowHandle>(winId());
}

std::string TForm1::SourceText() const {
  return ui.OpenEdit->text().toStdString();
}

void TForm1::SetSourceText(const std::string& text) {
  ui.OpenEdit->setText(QString::fromStdString(text));
}

std::string TForm1::OutputText() const {
  return ui.SaveEdit->text().toStdString();
}

void TForm1::SetOutputText(const std::string& text) {
  ui.SaveEdit->setText(QString::fromStdString(text));
}

std::string TForm1::TitleText() const {
  return ui.TitleEdit->text().toStdString();
}

int TForm1::TargetPosition() const {
  return ui.ComboBox1->currentIndex();
}

const TWindowFont& TForm1::PageFont() const {
  return pageFont_.Font();
}

int TForm1::PixelsPerInch() const {
  return pixelsPerInch_;
}

void TForm1::ClickButton2() {
  ui.Button2->click();
}

void TForm1::ClickButton3() {
  ui.Button3->click();
}

void TForm1::ShowWarning(const std::string& text) {
  QMessageBox box(QMessageBox::Warning, ProgramTitle(), QString::fromStdString(text),
                  QMessageBox::Ok, this);
  RunMessageBox(box);
}

void TForm1::SetWaitCursor(bool on) {
  if (on) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

std::error_code TForm1::ShellOpen(const std::string& target) {
  return shell::ShellOpen(Handle(), target);
}
