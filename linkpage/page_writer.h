// Writes a whole link page from an open source list.
#pragma once

#include <string>
#include <system_error>

#include "link_page_settings.h"
#include "page_output.h"
#include "source_reader.h"

namespace linkpage {

struct TWriteOutcome {
  enum TStatus { wsWritten, wsSourceFailed, wsOutputFailed };

  TStatus status = wsWritten;
  std::string file;          // the file that failed, as it was named
  std::error_code reason;    // the system's reason, or one of TFileError

  bool Written() const { return status == wsWritten; }
  // "file: reason", for a message to the user.
  std::string Message() const;
};

// Writes the page for `settings` to `outputPath`, one entry per read of
// `reader`, then closes the output and then the source. Never throws.
//
// The output is created, or opened in place and cut to length zero; it is
// never touched when the source could not be opened, and never opened for
// writing when it is the source itself under any name (a link, another
// spelling). Any failure to open, read, write or close is reported.
TWriteOutcome WriteLinkPage(TSourceLineReader& reader, const std::string& outputPath,
                            const TLinkPageSettings& settings,
                            TFlushMode mode = TFlushMode::kEachLine);

// The same, onto an already open output that is not cut first (standard
// output, say); `outputName` names it in the outcome.
TWriteOutcome WriteLinkPage(TSourceLineReader& reader, TNativeFile& output,
                            const std::string& outputName, const TLinkPageSettings& settings,
                            TFlushMode mode = TFlushMode::kEachLine);

}  // namespace linkpage
