#include "page_format.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "page_encoding.h"

namespace linkpage {
namespace {

// The generator note reads "此网页由Brelvo制作的Quorrin软件产生", here in GB2312.
constexpr std::string_view kGeneratorNote =
    "\xB4\xCB\xCD\xF8\xD2\xB3\xD3\xC9" "Brelvo" "\xD6\xC6\xD7\xF7\xB5\xC4"
    "Quorrin" "\xC8\xED\xBC\xFE\xB2\xFA\xC9\xFA";
// The same note in UTF-8.
constexpr std::string_view kGeneratorNoteUtf8 =
    "\xE6\xAD\xA4\xE7\xBD\x91\xE9\xA1\xB5\xE7\x94\xB1" "Brelvo"
    "\xE5\x88\xB6\xE4\xBD\x9C\xE7\x9A\x84" "Quorrin" "\xE8\xBD\xAF\xE4\xBB\xB6\xE4\xBA\xA7\xE7\x94\x9F";

constexpr std::string_view kEntryEnd = "</font></a></p>";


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
std::size_t FindSpecial(std::string_view text, std::size_t from = 0) {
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

// `text` escaped into `buffer`, which only ever grows (its bytes are never
// cleared, only overwritten); the view stays valid until the buffer's next use.
std::string_view EscapedInto(std::string& buffer, std::string_view text, bool quote) {
  const std::size_t room = text.size() * kMostPerByte + kCopySlack;
  if (buffer.size() < room) buffer.resize(room);
  char* const end = EscapeInto(buffer.data(), text, quote ? kAttributeTexts : kPlainTexts);
  return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

// `text` with & < > written as entity references, and '"' too when `quote`;
// true when it held any of the four.
bool AppendEscaped(std::string& out, std::string_view text, bool quote) {
  std::string buffer;
  out.append(EscapedInto(buffer, text, quote));
  return FindSpecial(text) != std::string_view::npos;
}

// Lines longer than this are escaped and written a piece at a time, so that
// their escaped form never needs a buffer of its own.
constexpr std::size_t kLongestEscapedAtOnce = std::size_t{64} * 1024;

}  // namespace

std::string_view TPageFormat::Escaped(std::string_view text, bool attribute, std::string& buffer) const {
  if (!escape_ || FindSpecial(text) == std::string_view::npos) return text;
  buffer.clear();
  AppendEscaped(buffer, text, attribute);
  return buffer;
}

TPageFormat::TPageFormat(const TLinkPageSettings& settings)
    : entryPrefix_(EntryPrefix(settings.target)), escape_(settings.escape) {
  const TPageFont& font = settings.font;
  const std::string color = HtmlColorHex(font.color);
  const TFontStyles styles = font.styles;
  const bool utf8 = settings.charset == TPageCharset::kUtf8;
  const std::string_view note = utf8 ? kGeneratorNoteUtf8 : kGeneratorNote;
  std::string buffer;

  head_.append("<html>\n\n<head>\n");
  head_.append("<meta http-equiv=\"Content-Language\" content=\"en-us\">\n");
  head_.append("<meta name=\"GENERATOR\" content=\"").append(note).append("\">\n");
  head_.append("<meta name=\"ProgId\" content=\"").append(note).append("\">\n");
  head_.append("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=")
      .append(utf8 ? "utf-8" : "gb2312")
      .append("\">\n");
  const std::string title = Utf8ToPageText(settings.title, settings.charset);
  head_.append("<title>").append(Escaped(title, /*attribute=*/false, buffer)).append("</title>\n");
  head_.append("</head>\n\n\n<body>\n\n<p>");
  if (styles.Contains(fsBold)) head_.append("<b>");
  if (styles.Contains(fsItalic)) head_.append("<i>");
  if (styles.Contains(fsUnderline)) head_.append("<u>");
  if (styles.Contains(fsStrikeOut)) head_.append("<strike>");
  head_.append("<font size=\"").append(std::to_string(HtmlFontSize(font.size)));
  const std::string face = Utf8ToPageText(font.face, settings.charset);
  head_.append("\" face=\"").append(Escaped(face, /*attribute=*/true, buffer));
  head_.append("\" color=\"#").append(color).append("\">");

  entryMiddle_.append("\"><font color=\"#").append(color).append("\"> ");

  tail_.append("</font>");
  if (styles.Contains(fsStrikeOut)) tail_.append("</strike>");
  if (styles.Contains(fsUnderline)) tail_.append("</u>");
  if (styles.Contains(fsItalic)) tail_.append("</i>");
  // Only the bold close ends its line; otherwise "</body>" follows on the same line.
  if (styles.Contains(fsBold)) tail_.append("</b>\n");
  tail_.append("</body>\n\n</html>\n\n");
}

void TPageFormat::WriteHead(TPageOutput& out) const { out.Put(head_); }

void TPageFormat::WriteEntry(TPageOutput& out, std::string_view address, bool mayHoldMarkup) {
  if (!escape_ || !mayHoldMarkup) {
    out.PutLine({entryPrefix_, address, entryMiddle_, address, kEntryEnd});
    return;
  }
  // The reader has found one of the four in most lines that may hold them;
  // escaping a line that holds none copies it as it stands.
  // Without a '"' the text escapes to the same bytes as the address.
  const bool quoted = address.find('"') != std::string_view::npos;
  if (address.size() <= kLongestEscapedAtOnce) {
    const std::string_view link = EscapedInto(escapedAddress_, address, /*quote=*/true);
    const std::string_view text = quoted ? EscapedInto(escapedText_, address, /*quote=*/false) : link;
    out.PutLine({entryPrefix_, link, entryMiddle_, text, kEntryEnd});
    return;
  }
  // A long line, a piece at a time: kept once, in the reader, however long.
  auto putEscaped = [&](bool quote) {
    for (std::string_view rest = address; !rest.empty();) {
      const std::string_view piece = rest.substr(0, kLongestEscapedAtOnce);
      out.Put(EscapedInto(escapedAddress_, piece, quote));
      rest.remove_prefix(piece.size());
    }
  };
  out.Put(entryPrefix_);
  putEscaped(/*quote=*/true);
  out.Put(entryMiddle_);
  putEscaped(/*quote=*/false);
  out.Put(kEntryEnd);
  out.Put("\n");
}

void TPageFormat::WriteTail(TPageOutput& out) const { out.Put(tail_); }

}  // namespace linkpage
