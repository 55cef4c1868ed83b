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

}  // namespace

struct TPageTextConverter::TState {
  std::wstring wide;  // the line in UTF-16, on its way
};

TPageTextConverter::TPageTextConverter(TPageCharset charset)
    : charset_(charset), state_(std::make_unique<TState>()) {}
TPageTextConverter::~TPageTextConverter() = default;

bool TPageTextConverter::CoversAllOfUnicode() { return PageCodePage() == kGb18030; }

bool TPageTextConverter::Utf8ToGb18030(std::string_view utf8) {
  std::wstring& wide = state_->wide;
  if (!ToWide(CP_UTF8, utf8, wide)) return false;
  // 54936 takes no flags and always has a sequence; 936 must be kept from
  // best-fit look-alikes and told to report a character it lacks.
  const UINT codePage = PageCodePage();
  const DWORD flags = codePage == kGbk ? WC_NO_BEST_FIT_CHARS : 0;
  BOOL lacking = FALSE;
  BOOL* const lackingPtr = codePage == kGbk ? &lacking : nullptr;
  // Four bytes at most for one UTF-16 unit.
  converted_.resize(wide.size() * 4);
  const int size = ::WideCharToMultiByte(codePage, flags, wide.data(), static_cast<int>(wide.size()),
                                         converted_.data(), static_cast<int>(converted_.size()),
                                         nullptr, lackingPtr);
  if (size <= 0 || lacking) return false;
  converted_.resize(static_cast<std::size_t>(size));
  return true;
}

bool TPageTextConverter::Gb18030ToUtf8(std::string_view gb18030) {
  std::wstring& wide = state_->wide;
  if (!ToWide(PageCodePage(), gb18030, wide)) return false;
  // Three bytes at most for one UTF-16 unit.
  converted_.resize(wide.size() * 3);
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         converted_.data(), static_cast<int>(converted_.size()),
                                         nullptr, nullptr);
  if (size <= 0) return false;
  converted_.resize(static_cast<std::size_t>(size));
  return true;
}

}  // namespace linkpage
