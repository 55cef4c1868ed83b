#include <iconv.h>

#include "page_encoding.h"

namespace linkpage {
namespace {

// iconv_open reports failure with this value.
const auto kNoConverter = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)

}  // namespace

struct TPageTextConverter::TState {
  iconv_t converter = iconv_open("GB18030", "UTF-8");
  ~TState() {
    if (converter != kNoConverter) iconv_close(converter);
  }
};

TPageTextConverter::TPageTextConverter() : state_(std::make_unique<TState>()) {}
TPageTextConverter::~TPageTextConverter() = default;

bool TPageTextConverter::CoversAllOfUnicode() { return true; }

// Converts all of `utf8` into converted_; false when it is not valid UTF-8.
bool TPageTextConverter::ConvertAll(std::string_view utf8) {
  const iconv_t converter = state_->converter;
  if (converter == kNoConverter) return false;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  // GB18030 never takes more than twice the bytes of the same UTF-8 text.
  converted_.resize(utf8.size() * 2 + 4);
  char* inPtr = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* outPtr = converted_.data();
  std::size_t outLeft = converted_.size();
  if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
      iconv(converter, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
    return false;
  }
  converted_.resize(converted_.size() - outLeft);
  return true;
}

}  // namespace linkpage
