#include "messages.h"

#include <cctype>

#include "shell_open.h"
#include "system_reason.h"
#include "words.h"

namespace {

std::string Reason(const std::error_code& reason) {
  if (reason.category() == linkpage::FileErrorCategory()) {
    switch (static_cast<linkpage::TFileError>(reason.value())) {
      case linkpage::TFileError::kOutputIsSource:
        return std::string(Word(TWord::kOutputIsSource));
      case linkpage::TFileError::kNotRegularFile:
        return std::string(Word(TWord::kNotRegularFile));
      case linkpage::TFileError::kNotText:
        return std::string(Word(TWord::kNotText));
    }
  }
  if (reason.category() == shell::OpenErrorCategory()) {
    switch (static_cast<shell::TOpenError>(reason.value())) {
      case shell::TOpenError::kNoOpener:
        return std::string(Word(TWord::kNoOpener));
      case shell::TOpenError::kNoAssociation:
        return std::string(Word(TWord::kNoAssociation));
      case shell::TOpenError::kPathTooLong:
        return std::string(Word(TWord::kPathTooLong));
    }
  }
  // The system's failures in the system's own words.
  return SystemReason(reason, LanguageInUse());
}

}  // namespace

std::string WriteFailureText(const linkpage::TWriteOutcome& outcome) {
  const bool source = outcome.status == linkpage::TWriteOutcome::wsSourceFailed;
  return Filled(Word(source ? TWord::kSourceReadFailure : TWord::kPageWriteFailure),
                {outcome.file, Reason(outcome.reason)});
}

std::string OpenFailureText(const std::string& target, const std::error_code& reason, bool written) {
  return Filled(Word(written ? TWord::kPageOpenFailure : TWord::kAddressOpenFailure), {target, Reason(reason)});
}

std::string StartupNotice(std::span<const TUnusableName> unusable, const std::string& taken, std::size_t left) {
  std::string notice;
  const auto addLine = [&notice](const std::string& line) { notice.append(notice.empty() ? "" : "\n").append(line); };
  for (const TUnusableName& name : unusable) addLine(Filled(Word(TWord::kStartupUnusable), {name.name, Reason(name.reason)}));
  // Names left over are told only when one was taken, since the sentence needs both.
  if (!taken.empty() && left > 0) addLine(Filled(Word(TWord::kStartupOthersLeft), {taken, std::to_string(left)}));
  return notice;
}

std::string ApplicationTitle(std::string_view programFileName) {
  // Without a dot, find gives npos and substr keeps the whole name.
  std::string title(programFileName.substr(0, programFileName.find('.')));
  for (std::size_t i = 1; i < title.size(); ++i) {
    title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
  }
  return title;
}

std::string ExceptionText(std::string_view message) {
  std::string text(message);
  // The comparison is by unsigned byte value: "failed" gains a stop, while "failed." and "failed!"
  // stay as they are.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}
