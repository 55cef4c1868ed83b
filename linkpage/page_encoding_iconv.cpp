#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "page_encoding.h"

namespace linkpage {
namespace {

// iconv_open reports failure with this value.
const auto kNoConverter = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)

// Converts all of `in` into `out`; false when `in` is not valid UTF-8.
bool ConvertAll(iconv_t converter, std::string_view in, std::string& out) {
  if (converter == kNoConverter) return false;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  // GB18030 never takes more than twice the bytes of the same UTF-8 text.
  out.resize(in.size() * 2 + 4);
  char* inPtr = const_cast<char*>(in.data());
  std::size_t inLeft = in.size();
  char* outPtr = out.data();
  std::size_t outLeft = out.size();
  if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
      iconv(converter, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
    return false;
  }
  out.resize(out.size() - outLeft);
  return true;
}

}  // namespace

bool IsAscii(std::string_view text) {
  // No early exit: the loop stays branch-free, and a whole read block is
  // checked at memory speed.
  const char* p = text.data();
  const std::size_t n = text.size();
  std::uint64_t seen = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, sizeof word);
    seen |= word;
  }
  for (; i < n; ++i) seen |= static_cast<unsigned char>(p[i]);
  return (seen & 0x8080808080808080ULL) == 0;
}

TPageTextConverter::TPageTextConverter() : converter_(iconv_open("GB18030", "UTF-8")) {}

TPageTextConverter::~TPageTextConverter() {
  if (converter_ != kNoConverter) iconv_close(static_cast<iconv_t>(converter_));
}

std::string_view TPageTextConverter::Convert(std::string_view line) {
  if (IsAscii(line) || !ConvertAll(static_cast<iconv_t>(converter_), line, converted_)) {
    return line;
  }
  return converted_;
}

std::string Utf8ToPageText(std::string_view utf8) {
  TPageTextConverter converter;
  return std::string(converter.Convert(utf8));
}

}  // namespace linkpage
