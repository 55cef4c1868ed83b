#include "system_reason.h"

#include <windows.h>

#include "system_error_win.h"
#include "wide_text_win.h"
#include "words.h"

namespace {

// The language the system tells its messages in: the language's Windows
// locale (its catalogue's header), 0 (the system's choice) for one Windows
// does not know.
LANGID LanguageId(TLanguage language) {
  const LCID locale = ::LocaleNameToLCID(linkpage::WideFromUtf8(RowOf(language).windowsLocale).c_str(), 0);
  return LANGIDFROMLCID(locale);
}

std::wstring SystemMessage(DWORD code, LANGID language) {
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
      language, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
  // Copied before the system's buffer is freed. On failure the length is 0, and the empty text
  // tells SystemReason to try the next source.
  std::wstring text(buffer != nullptr ? buffer : L"", length);
  ::LocalFree(buffer);
  // The system ends its messages with a full stop and a line end.
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ')) text.pop_back();
  // Only one stop goes, once the line end behind it has: "Access is denied.\r\n" becomes "Access
  // is denied".
  if (!text.empty() && (text.back() == L'.' || text.back() == L'\u3002')) text.pop_back();
  return text;
}

}  // namespace

std::string SystemReason(const std::error_code& reason, TLanguage language) {
  // Windows refuses a folder opened as a file as access denied, and has no
  // message of its own for it: it is told as what it is, as on Linux.
  if (reason == std::errc::is_a_directory) return std::string(Word(TWord::kIsFolder, language));
  const std::optional<std::uint32_t> code = linkpage::WindowsCodeOf(reason);
  if (!code) return reason.message();
  std::wstring text = SystemMessage(*code, LanguageId(language));
  if (text.empty()) text = SystemMessage(*code, 0);
  return text.empty() ? reason.message() : linkpage::Utf8FromWide(text);
}
