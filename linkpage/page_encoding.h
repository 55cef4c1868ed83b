// Pages are written in GB18030, the encoding browsers use for the page's
// declared charset gb2312 (byte-identical to GB2312 for GB2312 text).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "link_page_settings.h"

namespace linkpage {

// True when every byte is below 0x80: such text is the same in every encoding
// the pages meet, and is copied as it stands.
bool IsAscii(std::string_view text);

// True for well-formed UTF-8: no overlong forms, no surrogates, nothing
// beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);

// Turns text typed by a person (a title, a face name, a command-line
// argument) from UTF-8 into page bytes of `charset`. Text that is not valid
// UTF-8 is copied as it stands.
std::string Utf8ToPageText(std::string_view utf8, TPageCharset charset);

// Source lines into page bytes, reusing one converter for many lines: the
// writer puts every line through it. Plain ASCII is copied as it stands. For
// a GB2312 page, a line that is valid UTF-8 is converted to GB18030; any other
// line (bytes that are not UTF-8, such as a GB2312 list) is copied byte for
// byte, so nothing is lost. For a UTF-8 page, a valid UTF-8 line is copied and
// any other line is converted from GB18030 when it decodes as such. A line the
// system cannot convert is copied as it stands: never a "?" in its place.
//
// On Windows, a line that is not UTF-8 is text in the system's ANSI code page
// (Big5 on a Traditional Chinese system, 1252 on a Western one), converted to
// the page's encoding when it decodes as such; on code page 936 (GBK) its
// bytes are the page's already and stay as described above.
//
// The conversion is the system's own: iconv, or on Windows code page 54936
// (GB18030). A Windows without 54936 gets 936 (GBK), the same bytes for every
// GBK character; it writes the euro sign as the single byte 0x80, which
// browsers read as the euro sign too.
class TPageTextConverter {
 public:
  explicit TPageTextConverter(TPageCharset charset = TPageCharset::kGb2312);
  ~TPageTextConverter();
  TPageTextConverter(const TPageTextConverter&) = delete;
  TPageTextConverter& operator=(const TPageTextConverter&) = delete;

  // The view stays valid until the next call.
  std::string_view Convert(std::string_view line);

  // True when every Unicode character can be written (GB18030 proper);
  // false on a system that only has GBK.
  static bool CoversAllOfUnicode();

 private:
  // For the platform's converter to fill in: each puts the whole of its text
  // into converted_, or is false when it cannot.
  struct TState;
  bool Utf8ToGb18030(std::string_view utf8);
  bool Gb18030ToUtf8(std::string_view gb18030);
  // Text that is not UTF-8, in the system's own code page, into the page's
  // encoding; false where such text stays as it is (no system code page on
  // Linux, code page 936 on Windows, or bytes that do not decode).
  bool SystemTextToPage(std::string_view text);

  TPageCharset charset_;
  std::unique_ptr<TState> state_;
  std::string converted_;
};

}  // namespace linkpage
