// Writes a whole link page from an open source list.
#pragma once

#include <string>
#include <system_error>

#include "link_page_settings.h"
#include "native_file.h"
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
// A page already under the name is replaced only once the new one is
// complete (see TPageFile): any failure before that, of the list or of the
// output, leaves the older page as it was. Nothing is created or changed
// when the source could not be opened, or when the output is the source
// itself under any name (a link, another spelling). Any failure to open,
// read, write, close or rename is reported.
TWriteOutcome WriteLinkPage(TSourceLineReader& reader, const std::string& outputPath,
                            const TLinkPageSettings& settings);

// The same, onto an already open output that is not cut first (standard
// output, say); `outputName` names it in the outcome.
TWriteOutcome WriteLinkPage(TSourceLineReader& reader, TNativeFile& output,
                            const std::string& outputName, const TLinkPageSettings& settings);

}  // namespace linkpage
