#include "main_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "app_icon.h"
#include "application.h"
#include "drop_target.h"
#include "modal_dialogs.h"
#include "page_encoding.h"
#include "page_writer.h"
#include "source_reader.h"
#include "source_rule.h"
#include "wait_cursor.h"
#include "write_failure.h"

namespace {

// Paths stay in the system's own encoding; only typed text is converted.
std::string NativeName(const QString& name) {
  return QFile::encodeName(name).toStdString();
}

std::string PageText(const QString& text) {
  return linkpage::Utf8ToPageText(text.toStdString());
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      pixelsPerInch_(ScreenPixelsPerInch()),
      OpenDialog1(this, QStringLiteral("(Text File)|*.txt;*.TXT"), QStringLiteral("*.txt")),
      SaveDialog1(this, QStringLiteral("(*.html)|*.html"), QStringLiteral("*.html")),
      FontDialog1(this, pixelsPerInch_),
      ColorDialog1(this) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  setFont(font);
  ui.setupUi(this);

  // Minimise and close, no maximise; above all ordinary windows.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
  setWindowIcon(AppIcon());
  move(336, 187);
  // The contact labels fit their text.
  ui.Label5->adjustSize();
  ui.Label6->adjustSize();
  FormCreate();
  // Created with the main window and hidden until asked for.
  AboutBox = std::make_unique<TAboutBox>();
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
  if (drop.Count() > 0) AcceptSource(drop.File(0));
}

void TForm1::AcceptSource(const QString& name) {
  if (!IsSourceName(name)) return;
  ui.OpenEdit->setText(name);
  ui.SaveEdit->setText(ProposedOutputName(ui.OpenEdit->text()));
}

void TForm1::Button1Click() {
  AboutBox->show();
  AboutBox->raise();
  AboutBox->activateWindow();
}

void TForm1::Button2Click() {
  if (OpenDialog1.Execute()) AcceptSource(OpenDialog1.FileName());
}

void TForm1::OutBBTClick() {
  if (SaveDialog1.Execute()) ui.SaveEdit->setText(SaveDialog1.FileName());
}

void TForm1::Button4Click() {
  // An empty name, a missing file and a folder alike: ask for the source,
  // and let the user press the button again.
  if (!QFileInfo(ui.OpenEdit->text()).isFile()) {
    ui.Button2->click();
    return;
  }
  linkpage::TSourceLineReader reader;
  reader.Open(NativeName(ui.OpenEdit->text()));

  if (ui.SaveEdit->text().isEmpty()) ui.Button3->click();
  const QString output = ui.SaveEdit->text();
  // The output dialog was cancelled: there is nothing to write or show.
  if (output.isEmpty()) return;

  linkpage::TWriteOutcome outcome;
  {
    TWaitCursor wait;
    outcome = linkpage::WriteLinkPage(reader, NativeName(output), GatherSettings());
  }
  if (!outcome.Written()) {
    // Opening whatever page is there would show an old one as the result.
    QMessageBox box(QMessageBox::Warning, ProgramTitle(),
                    WriteFailureText(outcome), QMessageBox::Ok, this);
    RunMessageBox(box);
    return;
  }
  shell::ShellOpen(Handle(), NativeName(ui.SaveEdit->text()));
}

void TForm1::FontLabelClick() {
  if (FontDialog1.Execute()) ShowPageFont();
}

void TForm1::ColorLabelClick() {
  if (!ColorDialog1.Execute()) return;
  FontDialog1.Font().color = ColorDialog1.Color();
  ShowPageFont();
}

// The preview takes a copy of the page font, colour included, in its fixed
// box: a large font is cut off rather than made room for.
void TForm1::ShowPageFont() {
  const TWindowFont& font = FontDialog1.Font();
  ui.ShowLabel->setFont(ScreenFont(font));
  QPalette colors = ui.ShowLabel->palette();
  colors.setColor(QPalette::WindowText, ScreenColor(font.color, palette()));
  ui.ShowLabel->setPalette(colors);
}

void TForm1::Label5Click() {
  shell::ShellOpen(Handle(), "mailto:" + NativeName(ui.Label5->text()));
}

void TForm1::Label6Click() {
  shell::ShellOpen(Handle(), NativeName(ui.Label6->text()));
}

linkpage::TLinkPageSettings TForm1::GatherSettings() const {
  linkpage::TLinkPageSettings settings;
  settings.title = PageText(ui.TitleEdit->text());
  const int position = ui.ComboBox1->currentIndex();
  // Typing that matches no entry leaves none selected: the default target.
  settings.target = position >= linkpage::ltDefault && position <= linkpage::ltTop
                        ? static_cast<linkpage::TLinkTarget>(position)
                        : linkpage::ltDefault;

  const TWindowFont& pageFont = FontDialog1.Font();
  linkpage::TPageFont& font = settings.font;
  font.face = PageText(pageFont.name);
  font.size = PointSize(pageFont.height, pixelsPerInch_);
  font.styles = pageFont.style;
  font.color = pageFont.color;
  return settings;
}

shell::TWindowHandle TForm1::Handle() {
  return static_cast<shell::TWindowHandle>(winId());
}
