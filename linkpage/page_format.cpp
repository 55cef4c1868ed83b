#include "page_format.h"

namespace linkpage {
namespace {

// The generator note reads "此网页由Brelvo制作的Quorrin软件产生" in GB2312.
constexpr std::string_view kGeneratorNote =
    "\xB4\xCB\xCD\xF8\xD2\xB3\xD3\xC9" "Brelvo" "\xD6\xC6\xD7\xF7\xB5\xC4"
    "Quorrin" "\xC8\xED\xBC\xFE\xB2\xFA\xC9\xFA";

constexpr std::string_view kEntryEnd = "</font></a></p>";

}  // namespace

TPageFormat::TPageFormat(const TLinkPageSettings& settings)
    : entryPrefix_(EntryPrefix(settings.target)) {
  const TPageFont& font = settings.font;
  const std::string color = HtmlColorHex(font.color);
  const TFontStyles styles = font.styles;

  head_.append("<html>\n\n<head>\n");
  head_.append("<meta http-equiv=\"Content-Language\" content=\"en-us\">\n");
  head_.append("<meta name=\"GENERATOR\" content=\"").append(kGeneratorNote).append("\">\n");
  head_.append("<meta name=\"ProgId\" content=\"").append(kGeneratorNote).append("\">\n");
  head_.append("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\n");
  head_.append("<title>").append(settings.title).append("</title>\n");
  head_.append("</head>\n\n\n<body>\n\n<p>");
  if (styles.Contains(fsBold)) head_.append("<b>");
  if (styles.Contains(fsItalic)) head_.append("<i>");
  if (styles.Contains(fsUnderline)) head_.append("<u>");
  if (styles.Contains(fsStrikeOut)) head_.append("<strike>");
  head_.append("<font size=\"").append(std::to_string(HtmlFontSize(font.size)));
  head_.append("\" face=\"").append(font.face);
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

void TPageFormat::WriteEntry(TPageOutput& out, std::string_view address) const {
  out.PutLine({entryPrefix_, address, entryMiddle_, address, kEntryEnd});
}

void TPageFormat::WriteTail(TPageOutput& out) const { out.Put(tail_); }

}  // namespace linkpage
