#include "page_escaping.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace linkpage {
namespace {

// Each byte's text in the page: the byte itself, or its entity reference.
// Eight bytes are copied for every byte, whatever its text's size, so that
// the copy is one store without a branch.
struct TByteText {
  char bytes[7];
  std::uint8_t size;
};
using TByteTexts = std::array<TByteText, 256>;

constexpr TByteTexts MakeByteTexts(bool quote) {
  TByteTexts texts{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i].bytes[0] = static_cast<char>(i);
    texts[i].size = 1;
  }
  auto entity = [&texts](char c, std::string_view reference) {
    TByteText& text = texts[static_cast<unsigned char>(c)];
    for (std::size_t i = 0; i < reference.size(); ++i) text.bytes[i] = reference[i];
    text.size = static_cast<std::uint8_t>(reference.size());
  };
  entity('&', "&amp;");
  entity('<', "&lt;");
  entity('>', "&gt;");
  if (quote) entity('"', "&quot;");
  return texts;
}
constexpr TByteTexts kAttributeTexts = MakeByteTexts(/*quote=*/true);
constexpr TByteTexts kPlainTexts = MakeByteTexts(/*quote=*/false);
// The most bytes one byte becomes ("&quot;"), and what the last byte's
// eight-byte copy may reach beyond it.
constexpr std::size_t kMostPerByte = 6;
constexpr std::size_t kCopySlack = sizeof(TByteText);

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// Non-zero when any of the eight bytes of `word` is one of & < > ": '"' and
// '&' differ only in bit 2, '<' and '>' only in bit 1, so two comparisons
// find all four. The lowest byte that the classic zero test marks is exact.
constexpr std::uint64_t Specials(std::uint64_t word) {
  auto zeroBytes = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
  return zeroBytes((word | 0x04 * kOnes) ^ (0x26 * kOnes)) | zeroBytes((word | 0x02 * kOnes) ^ (0x3E * kOnes));
}

// Where the first of & < > " is in `text`, or npos. Most lines hold none, and
// this look is all the escaping costs them, so it goes a word at a time.
}  // namespace

std::size_t FindSpecial(std::string_view text, std::size_t from) {
  const char* const data = text.data();
  std::size_t at = from;
  if constexpr (std::endian::native == std::endian::little) {
    for (; at + 8 <= text.size(); at += 8) {
      std::uint64_t word;
      std::memcpy(&word, data + at, sizeof word);
      if (const std::uint64_t found = Specials(word); found != 0) {
        return at + static_cast<std::size_t>(std::countr_zero(found)) / 8;
      }
    }
  }
  for (; at < text.size(); ++at) {
    const char c = data[at];
    if (c == '&' || c == '<' || c == '>' || c == '"') return at;
  }
  return std::string_view::npos;
}

namespace {

// Sixteen bytes as one vector of the compiler's own (GCC and Clang, on every
// target), which it turns into the processor's vector compares.
using TSixteenBytes = unsigned char __attribute__((vector_size(16)));

// True when any of the sixteen bytes at `in` is one of & < > ".
bool AnySpecial(const unsigned char* in) {
  TSixteenBytes bytes;
  std::memcpy(&bytes, in, sizeof bytes);
  const auto found = (bytes == '&') | (bytes == '<') | (bytes == '>') | (bytes == '"');
  std::uint64_t halves[2];
  std::memcpy(halves, &found, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// Writes `text` escaped from `out` on, which has room for kMostPerByte bytes
// a byte and kCopySlack more; returns the end. Sixteen bytes without any of
// the four go as they are, the others through the table a byte at a time.
char* EscapeInto(char* out, std::string_view text, const TByteTexts& texts) {
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = in + text.size();
  auto putByte = [&out, &texts](unsigned char c) {
    const TByteText& byteText = texts[c];
    std::memcpy(out, &byteText, sizeof byteText);
    out += byteText.size;
  };
  for (; end - in >= 16; in += 16) {
    if (!AnySpecial(in)) {
      std::memcpy(out, in, 16);
      out += 16;
      continue;
    }
    for (int i = 0; i < 16; ++i) putByte(in[i]);
  }
  for (; in < end; ++in) putByte(*in);
  return out;
}

}  // namespace

static_assert(EscapedRoom(1) == kMostPerByte + kCopySlack);

char* EscapeTo(char* out, std::string_view text, bool quote) {
  return EscapeInto(out, text, quote ? kAttributeTexts : kPlainTexts);
}

// `text` escaped into `buffer`, which only ever grows (its bytes are never
// cleared, only overwritten); the view stays valid until the buffer's next use.
std::string_view EscapedInto(std::string& buffer, std::string_view text, bool quote) {
  const std::size_t room = text.size() * kMostPerByte + kCopySlack;
  if (buffer.size() < room) buffer.resize(room);
  char* const end = EscapeInto(buffer.data(), text, quote ? kAttributeTexts : kPlainTexts);
  return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

bool AppendEscaped(std::string& out, std::string_view text, bool quote) {
  const std::size_t at = out.size();
  out.resize(at + text.size() * kMostPerByte + kCopySlack);
  char* const end = EscapeInto(out.data() + at, text, quote ? kAttributeTexts : kPlainTexts);
  out.resize(static_cast<std::size_t>(end - out.data()));
  return FindSpecial(text) != std::string_view::npos;
}

}  // namespace linkpage
