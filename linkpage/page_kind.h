// A kind of page is one writer behind this interface, in a file of its own:
// the page of old (page_format.h), the modern page (modern_page.h), the
// bookmark file (bookmark_file.h). Every
// kind is fed by the same reader, the same settings and the same escaping
// (page_escaping.h); WriteLinkPage (page_writer.h) drives it. Every text
// uses "\n" for a line end, which the output turns into CR LF.
#pragma once

#include <memory>
#include <string_view>

#include "link_page_settings.h"
#include "page_output.h"

namespace linkpage {

class TPageKindWriter {
 public:
  virtual ~TPageKindWriter() = default;

  // Everything before the first read of the list.
  virtual void WriteHead(TPageOutput& out) = 0;
  // One read of the list: its line in the page's charset (PageCharset),
  // holding no line feed, possibly empty. `mayHoldMarkup` false says that
  // it holds none of & < > ", as the reader knows of most lines.
  virtual void WriteLine(TPageOutput& out, std::string_view line, bool mayHoldMarkup) = 0;
  // Everything after the last read.
  virtual void WriteTail(TPageOutput& out) = 0;
};

// The charset the page for `settings` is written in: the settings' own for
// the page of old, always UTF-8 for the modern page and the bookmark file.
TPageCharset PageCharset(const TLinkPageSettings& settings);

class TSkippedLines;

// The writer of the kind of page the settings name. `skipped`, which may be
// null, is told of the lines a kind leaves out (the bookmark file's).
std::unique_ptr<TPageKindWriter> MakePageKindWriter(const TLinkPageSettings& settings,
                                                    TSkippedLines* skipped = nullptr);

}  // namespace linkpage
