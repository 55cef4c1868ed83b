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

}  // namespace

struct TPageTextConverter::TState {
  std::wstring wide;  // the line in UTF-16, on its way
};

TPageTextConverter::TPageTextConverter() : state_(std::make_unique<TState>()) {}
TPageTextConverter::~TPageTextConverter() = default;

bool TPageTextConverter::CoversAllOfUnicode() { return PageCodePage() == kGb18030; }

bool TPageTextConverter::ConvertAll(std::string_view utf8) {
  std::wstring& wide = state_->wide;
  const int inSize = static_cast<int>(utf8.size());
  const int wideSize = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inSize, nullptr, 0);
  if (wideSize <= 0) return false;
  wide.resize(static_cast<std::size_t>(wideSize));
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inSize, wide.data(), wideSize);

  // 54936 takes no flags and always has a sequence; 936 must be kept from
  // best-fit look-alikes and told to report a character it lacks.
  const UINT codePage = PageCodePage();
  const DWORD flags = codePage == kGbk ? WC_NO_BEST_FIT_CHARS : 0;
  BOOL lacking = FALSE;
  BOOL* const lackingPtr = codePage == kGbk ? &lacking : nullptr;
  // Four bytes at most for one UTF-16 unit.
  converted_.resize(wide.size() * 4);
  const int size = ::WideCharToMultiByte(codePage, flags, wide.data(), wideSize, converted_.data(),
                                         static_cast<int>(converted_.size()), nullptr, lackingPtr);
  if (size <= 0 || lacking) return false;
  converted_.resize(static_cast<std::size_t>(size));
  return true;
}

}  // namespace linkpage
