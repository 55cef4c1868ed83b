#include <iconv.h>

#include "page_encoding.h"

namespace linkpage {
namespace {

// iconv_open reports failure with this value.
const auto kNoConverter = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)

// Converts all of `in` into `out`, sized for at most `growth` times the
// bytes; false when `in` does not decode. Both encodings here keep no shift
// state: a conversion that took all of its input leaves the converter as it
// found it, and one that failed is reset for the next.
bool ConvertAll(iconv_t converter, std::string_view in, std::size_t growth, std::string& out) {
  if (converter == kNoConverter) return false;
  if (in.empty()) {
    // A null input pointer would mean "reset" to iconv, not "no bytes".
    out.clear();
    return true;
  }
  out.resize(in.size() * growth + 4);
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    return false;
  }
  out.resize(out.size() - outLeft);
  return true;
}

}  // namespace

// One converter for the page's direction, opened with the converter object.
struct TPageTextConverter::TState {
  explicit TState(TPageCharset charset)
      : converter(charset == TPageCharset::kUtf8 ? iconv_open("UTF-8", "GB18030")
                                                 : iconv_open("GB18030", "UTF-8")) {}
  ~TState() {
    if (converter != kNoConverter) iconv_close(converter);
  }
  TState(const TState&) = delete;
  TState& operator=(const TState&) = delete;

  iconv_t converter;
};

TPageTextConverter::TPageTextConverter(TPageCharset charset)
    : charset_(charset), state_(std::make_unique<TState>(charset)) {}
TPageTextConverter::~TPageTextConverter() = default;

bool TPageTextConverter::CoversAllOfUnicode() { return true; }

// GB18030 never takes more than twice the bytes of the same UTF-8 text, nor
// UTF-8 more than twice those of the same GB18030 text.
bool TPageTextConverter::Utf8ToGb18030(std::string_view utf8) {
  return ConvertAll(state_->converter, utf8, 2, converted_);
}

bool TPageTextConverter::Gb18030ToUtf8(std::string_view gb18030) {
  return ConvertAll(state_->converter, gb18030, 2, converted_);
}

// Lists are taken in no code page of the system's: their bytes are their own.
bool TPageTextConverter::SystemTextToPage(std::string_view /*text*/) { return false; }

}  // namespace linkpage
