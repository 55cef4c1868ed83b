#include "utf16_decoder.h"

#include <bit>
#include <cstring>

namespace linkpage {
namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool ReadsAsUtf16(std::string_view start, bool whole, TByteOrder order) {
  const auto* const bytes = reinterpret_cast<const unsigned char*>(start.data());
  const std::size_t units = start.size() / 2;
  const bool little = order == TByteOrder::kLittleEndian;
  bool lineEnd = false;
  bool narrow = true;  // every unit below 0x0100
  bool highWaits = false;
  std::size_t i = 0;
  while (i < units) {
    const unsigned first = bytes[2 * i];
    const unsigned second = bytes[2 * i + 1];
    const std::uint32_t unit = little ? (first | (second << 8)) : ((first << 8) | second);
    ++i;
    const std::uint32_t high = unit >> 8;
    if (unit == 0 || high == '\n' || high == '\r' || highWaits != IsLowSurrogate(unit)) return false;
    highWaits = IsHighSurrogate(unit);
    lineEnd = lineEnd || unit == '\n' || unit == '\r';
    narrow = narrow && high == 0;
    // Nothing after Ctrl-Z is text.
    if (unit == 0x1A) break;
  }
  if (i == 0 || (highWaits && whole)) return false;
  return lineEnd || narrow;
}

char* PutUtf8(char* out, std::uint32_t code) {
  if (code < 0x80) {
    *out++ = static_cast<char>(code);
  } else if (code < 0x800) {
    *out++ = static_cast<char>(0xC0 | (code >> 6));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (code >> 12));
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (code >> 18));
    *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

}  // namespace

std::optional<TByteOrder> Utf16WithoutMark(std::string_view start, bool whole) {
  // Without a zero byte no unit ends a line nor is below 0x0100: most lists
  // are told by one fast search.
  if (start.find('\0') == std::string_view::npos) return std::nullopt;
  for (const TByteOrder order : {TByteOrder::kLittleEndian, TByteOrder::kBigEndian}) {
    if (ReadsAsUtf16(start, whole, order)) return order;
  }
  return std::nullopt;
}

char* TUtf16Decoder::Put(char* out, std::uint32_t unit) {
  if (heldHigh_ != 0) {
    const std::uint32_t high = heldHigh_;
    heldHigh_ = 0;
    // For example, D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (IsLowSurrogate(unit)) return PutUtf8(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
    // Only the waiting half is replaced; the new unit is still handled below. D800 followed by
    // 0041 writes U+FFFD and then "A", and a second high surrogate starts waiting in its turn.
    out = PutUtf8(out, kReplacement);
  }
  if (IsHighSurrogate(unit)) {
    heldHigh_ = unit;
    return out;
  }
  return PutUtf8(out, IsLowSurrogate(unit) ? kReplacement : unit);
}

std::size_t TUtf16Decoder::Decode(std::string_view input, char* out) {
  const auto* p = reinterpret_cast<const unsigned char*>(input.data());
  const auto* const end = p + input.size();
  char* const start = out;
  const bool little = order_ == TByteOrder::kLittleEndian;
  auto unitOf = [little](unsigned first, unsigned second) {
    return little ? (first | (second << 8)) : ((first << 8) | second);
  };

  if (heldByte_ >= 0 && p < end) {
    out = Put(out, unitOf(static_cast<unsigned>(heldByte_), *p++));
    heldByte_ = -1;
  }
  // Lists are mostly ASCII: four such units at a time, while no surrogate waits.
  const std::uint64_t nonAscii = little ? 0xFF80FF80FF80FF80ULL : 0x80FF80FF80FF80FFULL;
  // A big-endian unit has its high byte first, so in a word loaded on a little-endian machine the
  // character sits in bits 8 to 15 of each unit.
  const int low = little ? 0 : 8;
  while (end - p >= 2) {
    // The fast path does not look at heldHigh_, so a waiting surrogate has to go through Put
    // first, or its replacement would land after later text.
    if (std::endian::native == std::endian::little && heldHigh_ == 0) {
      while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if ((word & nonAscii) != 0) break;
        out[0] = static_cast<char>(word >> low);
        out[1] = static_cast<char>(word >> (low + 16));
        out[2] = static_cast<char>(word >> (low + 32));
        out[3] = static_cast<char>(word >> (low + 48));
        out += 4;
        p += 8;
      }
      // The fast path may have used up the block, leaving no whole unit to read below.
      if (end - p < 2) break;
    }
    out = Put(out, unitOf(p[0], p[1]));
    p += 2;
  }
  // Kept as an int, so that a held zero byte differs from -1, which means none.
  if (p < end) heldByte_ = *p;
  return static_cast<std::size_t>(out - start);
}

std::size_t TUtf16Decoder::Finish(char* out) {
  char* const start = out;
  // Both can wait at once: little-endian 3D D8 00 ends with a high surrogate and an odd byte,
  // giving two U+FFFD, the six bytes of kMaxFinishOutput.
  if (heldHigh_ != 0) {
    heldHigh_ = 0;
    out = PutUtf8(out, kReplacement);
  }
  if (heldByte_ >= 0) {
    heldByte_ = -1;
    out = PutUtf8(out, kReplacement);
  }
  return static_cast<std::size_t>(out - start);
}

}  // namespace linkpage
