// Fuzz target: arbitrary bytes as a UTF-16 list (either byte order), handed
// to the decoder in arbitrary pieces, as a pipe or a disk hands over blocks;
// the text must be what a second, deliberately simple decoder makes of all
// the bytes at once, however they were cut.
//
// Input layout: [order and cuts][bytes...]: bit 0 of the first byte is the
// byte order; each further bit pair, with the bytes' own values, decides
// where the next piece ends.
//
// The same bytes as the start of a list without a mark must be told UTF-16,
// or not, as a simple rule tells it; text with no zero byte (UTF-8, GBK)
// never is.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "simple_utf16_rule.h"
#include "utf16_decoder.h"

namespace {

using fuzzcheck::Check;
using linkpage::TByteOrder;
using linkpage::TUtf16Decoder;

void PutUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// All units first, then pairs of surrogates; anything unpaired, and an odd
// last byte, is U+FFFD.
std::string SimpleDecode(std::string_view bytes, bool little) {
  std::vector<std::uint32_t> units;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<std::uint8_t>(bytes[i]);
    const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
    units.push_back(little ? first | (second << 8) : (first << 8) | second);
  }
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::uint32_t unit = units[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      PutUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      PutUtf8(text, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
    }
  }
  if (bytes.size() % 2 == 1) PutUtf8(text, 0xFFFD);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool little = (data[0] & 1) == 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  TUtf16Decoder decoder(little ? TByteOrder::kLittleEndian : TByteOrder::kBigEndian);
  std::string text;
  std::size_t at = 0;
  unsigned cuts = data[0] >> 1;
  while (at < bytes.size()) {
    // Pieces of one, two or three bytes, or up to a few hundred.
    const unsigned choice = cuts & 3;
    cuts = (cuts >> 2) | (static_cast<unsigned>(static_cast<std::uint8_t>(bytes[at])) << 5);
    const std::size_t length = choice < 3 ? choice + 1 : 1 + static_cast<std::uint8_t>(bytes[at]) * 2;
    const std::string_view piece = bytes.substr(at, length);
    at += piece.size();
    std::string out(TUtf16Decoder::MaxOutput(piece.size()) + 1, '\x7F');
    const std::size_t made = decoder.Decode(piece, out.data());
    Check(made <= TUtf16Decoder::MaxOutput(piece.size()), "a piece gives no more than MaxOutput bytes");
    Check(out[TUtf16Decoder::MaxOutput(piece.size())] == '\x7F', "a piece writes nowhere beyond its room");
    text.append(out.data(), made);
  }
  std::string end(TUtf16Decoder::kMaxFinishOutput, '\0');
  text.append(end.data(), decoder.Finish(end.data()));

  Check(text == SimpleDecode(bytes, little), "the pieces give the text that all the bytes at once give");

  for (const bool whole : {true, false}) {
    const std::optional<TByteOrder> order = linkpage::Utf16WithoutMark(bytes, whole);
    const std::optional<bool> simple = fuzzsimple::Utf16Order(bytes, whole);
    Check(order.has_value() == simple.has_value() && (!order || (*order == TByteOrder::kLittleEndian) == *simple),
          "a list without a mark is told UTF-16 as the simple rule tells it");
    Check(!order || bytes.find('\0') != std::string_view::npos, "text without a zero byte is never UTF-16");
  }
  return 0;
}
