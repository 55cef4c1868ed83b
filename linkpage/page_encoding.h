// Pages are written in GB18030, the encoding browsers use for the page's
// declared charset gb2312 (byte-identical to GB2312 for GB2312 text).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace linkpage {

// True when every byte is below 0x80: such text is the same in every encoding
// the pages meet, and is copied as it stands.
bool IsAscii(std::string_view text);

// Turns text typed by a person (a title, a face name, a command-line
// argument) from UTF-8 into page bytes. Text that is not valid UTF-8 is
// copied as it stands.
std::string Utf8ToPageText(std::string_view utf8);

// The same conversion, reusing one converter for many texts: the writer puts
// every source line through it. A line that is valid UTF-8 and holds non-ASCII
// bytes is converted; any other line (plain ASCII, or bytes that are not
// UTF-8, such as a GB2312 list) is copied byte for byte, so nothing is lost.
// A line holding a character the system cannot write in the page's encoding
// is copied as it stands too: never a "?" in its place.
//
// The conversion is the system's own: iconv, or on Windows code page 54936
// (GB18030). A Windows without 54936 gets 936 (GBK), the same bytes for every
// GBK character; it writes the euro sign as the single byte 0x80, which
// browsers read as the euro sign too.
class TPageTextConverter {
 public:
  TPageTextConverter();
  ~TPageTextConverter();
  TPageTextConverter(const TPageTextConverter&) = delete;
  TPageTextConverter& operator=(const TPageTextConverter&) = delete;

  // The view stays valid until the next call.
  std::string_view Convert(std::string_view line);

  // True when every Unicode character can be written (GB18030 proper);
  // false on a system that only has GBK.
  static bool CoversAllOfUnicode();

 private:
  // Both for the platform's converter to fill in.
  struct TState;
  bool ConvertAll(std::string_view utf8);

  std::unique_ptr<TState> state_;
  std::string converted_;
};

}  // namespace linkpage
