#include "page_format.h"

#include "byte_search.h"
#include "page_encoding.h"
#include "page_escaping.h"

namespace linkpage {
namespace {

// The generator note, put into the page's encoding as the title is (GB2312
// pages have always carried it in GB2312).
constexpr std::string_view kGeneratorNote = "此网页由Brelvo制作的Quorrin软件产生";

constexpr std::string_view kEntryEnd = "</font></a></p>";

// The longest line escaped into a buffer of its own, to be written twice.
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
  const std::string note = Utf8ToPageText(kGeneratorNote, settings.charset);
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

void TPageFormat::WriteHead(TPageOutput& out) { out.Put(head_); }

void TPageFormat::WriteLine(TPageOutput& out, std::string_view address, bool mayHoldMarkup) {
  if (!escape_ || !mayHoldMarkup) {
    out.PutLineOf(entryPrefix_, address, entryMiddle_, address, kEntryEnd);
    return;
  }
  // Without a '"' the text escapes to the same bytes as the address: escaped
  // once, written twice.
  if (address.size() <= kLongestEscapedAtOnce && FindByte(address.data(), address.size(), '"') == nullptr) {
    const std::string_view escaped = EscapedInto(escapedAddress_, address, /*quote=*/true);
    out.PutLineOf(entryPrefix_, escaped, entryMiddle_, escaped, kEntryEnd);
    return;
  }
  // Otherwise escaped straight into the output, each time: a long line is
  // held once, in the reader, and never as a whole escaped copy.
  out.PutPiece(entryPrefix_);
  out.PutEscaped(address, /*quote=*/true);
  out.PutPiece(entryMiddle_);
  out.PutEscaped(address, /*quote=*/false);
  out.PutPiece(kEntryEnd);
  out.EndLine();
}

void TPageFormat::WriteTail(TPageOutput& out) { out.Put(tail_); }

}  // namespace linkpage
