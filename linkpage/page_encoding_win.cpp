#include <windows.h>

#include "page_encoding.h"

namespace linkpage {
namespace {

constexpr UINT kGb18030 = 54936;
constexpr UINT kGbk = 936;

UINT PageCodePage() {
  static const UINT codePage = ::IsValidCodePage(kGb18030) ? kGb18030 : kGbk;
  return codePage;
}

// All of `text` in `codePage` to UTF-16, or false when it does not decode.
bool ToWide(UINT codePage, std::string_view text, std::wstring& wide) {
  const int size = static_cast<int>(text.size());
  const int length = ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (length <= 0) return false;
  wide.resize(static_cast<std::size_t>(length));
  ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
  return true;
}

// All of `wide` in the page's GB18030, or false when a character has no bytes there.
bool ToGb18030(const std::wstring& wide, std::string& out) {
  // 54936 takes no flags and always has a sequence; 936 must be kept from
  // best-fit look-alikes and told to report a character it lacks.
  const UINT codePage = PageCodePage();
  const DWORD flags = codePage == kGbk ? WC_NO_BEST_FIT_CHARS : 0;
  BOOL lacking = FALSE;
  BOOL* const lackingPtr = codePage == kGbk ? &lacking : nullptr;
  // Four bytes at most for one UTF-16 unit.
  out.resize(wide.size() * 4);
  const int size = ::WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()), out.data(),
                                         static_cast<int>(out.size()), nullptr, lackingPtr);
  if (size <= 0 || lacking) return false;
  out.resize(static_cast<std::size_t>(size));
  return true;
}

bool ToUtf8(const std::wstring& wide, std::string& out) {
  // Three bytes at most for one UTF-16 unit.
  out.resize(wide.size() * 3);
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(),
                                         static_cast<int>(out.size()), nullptr, nullptr);
  if (size <= 0) return false;
  out.resize(static_cast<std::size_t>(size));
  return true;
}

}  // namespace

struct TPageTextConverter::TState {
  std::wstring wide;  // the line in UTF-16, on its way
  // The code page of the system's text ("ANSI"): what a list that is not
  // UTF-8 is written in.
  UINT systemCodePage = ::GetACP();
};

TPageTextConverter::TPageTextConverter(TPageCharset charset)
    : charset_(charset), state_(std::make_unique<TState>()) {}
TPageTextConverter::~TPageTextConverter() = default;

bool TPageTextConverter::CoversAllOfUnicode() { return PageCodePage() == kGb18030; }

bool TPageTextConverter::Utf8ToGb18030(std::string_view utf8) {
  return ToWide(CP_UTF8, utf8, state_->wide) && ToGb18030(state_->wide, converted_);
}

bool TPageTextConverter::Gb18030ToUtf8(std::string_view gb18030) {
  return ToWide(PageCodePage(), gb18030, state_->wide) && ToUtf8(state_->wide, converted_);
}

bool TPageTextConverter::SystemTextToPage(std::string_view text) {
  const UINT system = state_->systemCodePage;
  // On code page 936 a GBK list's bytes are the page's already: no cost, and
  // the same bytes as ever. A UTF-8 system has no other text; and valid UTF-8
  // that a GBK-only page cannot write is no text of the system's.
  if (system == kGbk || system == CP_UTF8 || IsValidUtf8(text)) return false;
  if (!ToWide(system, text, state_->wide)) return false;
  return charset_ == TPageCharset::kUtf8 ? ToUtf8(state_->wide, converted_) : ToGb18030(state_->wide, converted_);
}

}  // namespace linkpage
