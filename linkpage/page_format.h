// The page of old, byte for byte as the window has always written it. Every text here uses "\n" for a line end; the
// output stream turns each into CR LF. The title and face name come in UTF-8
// and are written in the page's charset; addresses come as page bytes. All
// three are HTML-escaped unless the settings say not to: "&", "<" and ">"
// become entity references wherever they land, and '"' too inside an
// attribute (the face and the link address).
#pragma once

#include <string>
#include <string_view>

#include "link_page_settings.h"
#include "page_kind.h"
#include "page_output.h"

namespace linkpage {

class TPageFormat final : public TPageKindWriter {
 public:
  // The size number, colour text and entry prefix are worked out here, once.
  explicit TPageFormat(const TLinkPageSettings& settings);

  // From "<html>" to the page font tag; the first entry continues its line.
  void WriteHead(TPageOutput& out) override;
  // One link: the address is both the link target and, after a space, its
  // text. The address holds no line feed (a source line never does).
  // `mayHoldMarkup` false says that it holds none of & < > ", as the reader
  // knows of most lines, which then need no look for them.
  void WriteLine(TPageOutput& out, std::string_view address, bool mayHoldMarkup) override;
  // Closes the page font and the style tags, then body and html.
  void WriteTail(TPageOutput& out) override;

 private:
  // `text` itself when nothing in it needs escaping, else its escaped form
  // in `buffer`; '"' is escaped only in an attribute.
  std::string_view Escaped(std::string_view text, bool attribute, std::string& buffer) const;

  std::string head_;
  std::string_view entryPrefix_;
  bool escape_;
  std::string escapedAddress_;
  std::string entryMiddle_;
  std::string tail_;
};

}  // namespace linkpage
