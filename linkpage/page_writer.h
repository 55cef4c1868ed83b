// Writes a whole link page from an open source list.
#pragma once

#include <cstdint>
#include <string>
#include <system_error>

#include "link_page_settings.h"
#include "native_file.h"
#include "source_reader.h"

namespace linkpage {

class TSkippedLines;

struct TWriteOutcome {
  enum TStatus { wsWritten, wsSourceFailed, wsOutputFailed, wsCancelled };

  TStatus status = wsWritten;
  std::string file;          // the file that failed, as it was named
  std::error_code reason;    // the system's reason, or one of TFileError

  bool Written() const { return status == wsWritten; }
  // "file: reason", for a message to the user; empty when written or
  // cancelled, which need no word.
  std::string Message() const;
};

// Watches a page being written, on the thread that writes it: told how much
// of the list has been read each time a block of it is, it may stop the
// write, which then ends as wsCancelled, leaving any older page as it was.
class TWriteProgress {
 public:
  virtual ~TWriteProgress() = default;
  // `read` of `size` bytes of the list's file; `size` is 0 when the list has
  // none (standard input). False stops the write.
  virtual bool Reached(std::uint64_t read, std::uint64_t size) = 0;
};

// Writes the page for `settings` to `outputPath`, one entry per read of
// `reader`, then closes the output and then the source. Never throws.
//
// A page already under the name is replaced only once the new one is
// complete (see TPageFile): any failure before that, of the list or of the
// output, leaves the older page as it was. Nothing is created or changed
// when the source could not be opened, or when the output is the source
// itself under any name (a link, another spelling). Any failure to open,
// read, write, close or rename is reported. `skipped`, when given, is told
// of each line the page leaves out (bookmark_file.h), as it is met.
TWriteOutcome WriteLinkPage(TSourceLineReader& reader, const std::string& outputPath,
                            const TLinkPageSettings& settings, TWriteProgress* progress = nullptr,
                            TSkippedLines* skipped = nullptr);

// The same, onto an already open output that is not cut first (standard
// output, say); `outputName` names it in the outcome.
TWriteOutcome WriteLinkPage(TSourceLineReader& reader, TNativeFile& output,
                            const std::string& outputName, const TLinkPageSettings& settings,
                            TWriteProgress* progress = nullptr, TSkippedLines* skipped = nullptr);

}  // namespace linkpage
