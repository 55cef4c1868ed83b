#include "main_window_commands.h"

#include <vector>

#include "messages.h"
#include "source_reader.h"
#include "source_rule.h"
#include "words.h"

std::string SourceFilter() {
  return std::string(Word(TWord::kSourceFilter)) + "|*.txt;*.TXT";
}

std::string OutputFilter() {
  return std::string(Word(TWord::kOutputFilter)) + "|*.html";
}

std::string_view TargetCaption(const linkpage::TTargetRow& row) {
  // Every row's key is the catalogues' (a test holds them together).
  const std::optional<TWord> caption = WordOfKey(row.captionKey);
  return caption ? Word(*caption) : row.word;
}

std::string_view PageKindCaption(const linkpage::TPageKindRow& row) {
  const std::optional<TWord> caption = WordOfKey(row.captionKey);
  return caption ? Word(*caption) : row.word;
}

void AcceptSource(TMainWindowControls& window, const std::string& name) {
  if (!IsSourceName(name)) {
    window.ShowNotice(Filled(Word(TWord::kSourceRefused), {name}));
    return;
  }
  window.SetSourceText(name);
  window.SetOutputText(ProposedOutputName(window.SourceText()));
}

void AcceptStartupSources(TMainWindowControls& window, std::span<const std::string> names) {
  std::vector<TUnusableName> unusable;
  const std::string* taken = nullptr;
  for (const std::string& name : names) {
    if (const std::error_code why = linkpage::CheckListFile(name)) {
      unusable.push_back({name, why});
      continue;
    }
    taken = &name;
    window.SetSourceText(name);
    window.SetOutputText(ProposedOutputName(window.SourceText()));
    break;
  }
  // taken points into names, so the distance to the end counts the rest: with five names and the
  // second taken, 5 - 1 - 1 = 3 are left.
  const std::size_t left = taken == nullptr ? 0 : static_cast<std::size_t>(names.data() + names.size() - taken - 1);
  const std::string notice = StartupNotice(unusable, taken == nullptr ? std::string() : *taken, left);
  if (!notice.empty()) window.ShowNotice(notice);
}

linkpage::TLinkPageSettings GatherSettings(const TMainWindowControls& window) {
  linkpage::TLinkPageSettings settings;
  settings.title = window.TitleText();
  // Typing that matches no entry leaves none selected: the default target.
  settings.target = window.Target().value_or(linkpage::ltDefault);
  const TWindowFont& pageFont = window.PageFont();
  linkpage::TPageFont& font = settings.font;
  font.face = pageFont.name;
  font.size = PointSize(pageFont.height, window.PixelsPerInch());
  font.styles = pageFont.style;
  font.color = pageFont.color;
  settings.kind = window.PageKind();
  settings.language = LanguageTag(LanguageInUse());
  return settings;
}

void OpenContact(TMainWindowControls& window, const std::string& address) {
  if (const std::error_code refused = window.ShellOpen(address)) {
    window.ShowWarning(OpenFailureText(address, refused, false));
  }
}

std::string MailtoAddress(std::string_view address) {
  return "mailto:" + std::string(address);
}
