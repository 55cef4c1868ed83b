#include "main_window.h"

#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyleHints>
#include <QTimer>

#include "accessible_texts.h"
#include "app_icon.h"
#include "main_caption.h"
#include "main_form_table.h"
#include "application.h"
#include "drop_target.h"
#include "fixed_size.h"
#include "modal_dialogs.h"
#include "screen_area.h"
#include "window_font.h"
#include "qt_words.h"
#include "readable_ink.h"
#include "window_system.h"
#include "window_thread.h"

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      pixelsPerInch_(ScreenPixelsPerInch()),
      OpenDialog1(this, QString::fromStdString(SourceFilter()), QString::fromUtf8(kSourceDefaultExt)),
      SaveDialog1(this, QString::fromStdString(OutputFilter()), QString::fromUtf8(kOutputDefaultExt)),
      pageFont_(StartingPageFont(pixelsPerInch_)),
      FontDialog1(this, pageFont_, pixelsPerInch_),
      ColorDialog1(this) {
  setFont(WindowFont());
  ui.setupUi(this);
  setWindowTitle(QStringLiteral(QUORRIN_MAIN_CAPTION));
  // The captions, names and descriptions in the language in use, and each
  // control's role where the form does not say it.
  for (const TMainControl& control : kMainForm) {
    QWidget* widget = findChild<QWidget*>(QtText(control.name));
    if (control.caption) widget->setProperty("text", QtWord(*control.caption));
    if (control.accessibleName) widget->setAccessibleName(QtWord(*control.accessibleName));
    if (control.description) widget->setAccessibleDescription(QtWord(*control.description));
    // A pressable label plays a button to assistive technology, an address a link.
    if (control.role == TControlRole::kLink) widget->setProperty("link", true);
  }

  // Minimise and close, no maximise; above all ordinary windows.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  KeepFixedSize(*this);
  setWindowIcon(AppIcon());
  // Each entry carries its target: the window hands back the value.
  for (const linkpage::TTargetRow& row : linkpage::kTargets) {
    ui.ComboBox1->addItem(QtText(TargetCaption(row)), static_cast<int>(row.value));
  }
  for (const linkpage::TPageKindRow& row : linkpage::kPageKinds) {
    ui.ComboBox2->addItem(QtText(PageKindCaption(row)), static_cast<int>(row.value));
  }
  ui.ComboBox1->SetTypeAheadRule(TypeAheadPosition);
  // The contact labels fit their text.
  ui.Label5->adjustSize();
  ui.Label6->adjustSize();
  ShowColours();
  DescribePageFont();
  FormCreate();
  // Created with the main window and hidden until asked for.
  AboutBox = std::make_unique<TAboutBox>(this);
  PlaceOnScreen();
}

// The form's place where the screen has room for the whole window, else as
// near it as the work area allows; where the desktop places windows itself,
// its place.
void TForm1::PlaceOnScreen() {
  if (!PositionsAreReal()) return;
  const QSize frame = FrameSize(*this);
  const TScreenPoint place = KeepInArea(WorkArea(*this), kMainPlace, frame.width(), frame.height());
  move(place.left, place.top);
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

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) ShowColours();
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
  AboutBox->ShowBeside(*this);
}

void TForm1::Button2Click() {
  if (OpenDialog1.Execute()) AcceptSource(*this, OpenDialog1.FileName().toStdString());
}

void TForm1::OutBBTClick() {
  if (SaveDialog1.Execute()) ui.SaveEdit->setText(SaveDialog1.FileName());
}

void TForm1::Button4Click() {
  generation_.Press();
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
  ui.ShowLabel->setFont(ScreenFont(pageFont_.Font()));
  ShowColours();
  DescribePageFont();
}

void TForm1::ShowColours() {
  ShowInk(*ui.ShowLabel, ScreenColor(pageFont_.Font().color, palette()), palette());
  ShowAddressInk(*ui.Label6, kHomePageColor, palette());
  ShowAddressInk(*ui.Label5, kMailColor, palette());
}

// Orca reads a button's description on focus, not a value: 字体 and 颜色 tell
// theirs before what they do. Qt tells each change as it is made.
void TForm1::DescribePageFont() {
  const TWindowFont& font = pageFont_.Font();
  const std::string fontValue = FontLabelValue(font, pixelsPerInch_);
  ui.ShowLabel->setAccessibleDescription(QString::fromStdString(fontValue));
  ui.FontLabel->setAccessibleDescription(
      QString::fromStdString(DescriptionWithValue(fontValue, MainControl("FontLabel"))));
  ui.ColorLabel->setAccessibleDescription(
      QString::fromStdString(DescriptionWithValue(ColorLabelValue(font), MainControl("ColorLabel"))));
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

linkpage::TPageKind TForm1::PageKind() const {
  const QVariant value = ui.ComboBox2->currentData();
  return value.isValid() ? static_cast<linkpage::TPageKind>(value.toInt()) : linkpage::kPageKinds.front().value;
}

std::optional<linkpage::TLinkTarget> TForm1::Target() const {
  const QVariant value = ui.ComboBox1->currentData();
  if (ui.ComboBox1->currentIndex() < 0 || !value.isValid()) return std::nullopt;
  return static_cast<linkpage::TLinkTarget>(value.toInt());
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

void TForm1::ShowNotice(const std::string& text) {
  // Not modal: the window goes on answering while the notice waits to be read.
  auto* box = new QMessageBox(QMessageBox::Information, ProgramTitle(), QString::fromStdString(text),
                              QMessageBox::Ok, this);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  ShowNoticeBox(*box);
}

// The pointer with its busy sign: the window answers while the page is written.
void TForm1::SetWaitCursor(bool on) {
  if (on) {
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

void TForm1::ShowProgress(int percent) {
  if (progress_ == nullptr) {
    progress_ = new QProgressDialog(this);
    progress_->setWindowTitle(QtWord(TWord::kProgressTitle));
    // The focus goes to the bar, which a screen reader reads, and no button
    // is the default: a second Space or Enter meant for 开工 cancels nothing.
    // Cancelling is the button itself, Escape or closing the dialog.
    auto* bar = new QProgressBar(progress_);
    bar->setObjectName(QStringLiteral("ProgressBar"));
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setAccessibleName(QtWord(TWord::kProgressTitle));
    progress_->setBar(bar);
    // The dialog's own button, with its Escape shortcut: a button set in its
    // place would bring a second one, and Escape would match neither.
    progress_->setCancelButtonText(QtWord(TWord::kProgressCancel));
    for (auto* cancel : progress_->findChildren<QPushButton*>()) {
      cancel->setAutoDefault(false);
      cancel->setDefault(false);
    }
    progress_->setWindowModality(Qt::WindowModal);
    // Shown and hidden here, not by the dialog's own guess of the time left.
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(std::numeric_limits<int>::max());
    progress_->setRange(0, 100);
    // Cancel, Escape and closing the dialog alike.
    connect(progress_, &QProgressDialog::canceled, this, [this] { generation_.Cancel(); });
    progressDelay_ = new QTimer(this);
    progressDelay_->setSingleShot(true);
    progressDelay_->setInterval(500);
    // Each time on the bar, wherever the last write left the focus.
    connect(progressDelay_, &QTimer::timeout, progress_, [this, bar] {
      bar->setFocus();
      progress_->show();
    });
  }
  if (!progress_->isVisible() && !progressDelay_->isActive()) {
    progress_->setLabelText(
        QString::fromStdString(Filled(Word(TWord::kProgressText), {ui.SaveEdit->text().toStdString()})));
    progressDelay_->start();
  }
  progress_->setValue(percent);
}

void TForm1::HideProgress() {
  if (progress_ == nullptr) return;
  progressDelay_->stop();
  progress_->hide();
  progress_->reset();
}

void TForm1::RunOnWindowThread(std::function<void()> task) {
  RunOnThreadOf(*this, std::move(task));
}

int TForm1::DoubleClickMilliseconds() const {
  return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

std::error_code TForm1::ShellOpen(const std::string& target) {
  return shell::ShellOpen(Handle(), target);
}
