// bench-flushing-page: writes the page for SOURCE to OUTPUT with the default
// settings, as `linkpage SOURCE -o OUTPUT` does, but in the engine's default
// mode, where each finished line of the page goes to the file at once.
//
//   bench-flushing-page SOURCE OUTPUT
#include <cstdio>

#include "link_page_settings.h"
#include "page_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench-flushing-page SOURCE OUTPUT\n");
    return 2;
  }
  linkpage::TSourceLineReader reader;
  reader.Open(argv[1]);
  const linkpage::TLinkPageSettings settings;
  const linkpage::TWriteOutcome outcome =
      linkpage::WriteLinkPage(reader, argv[2], settings, linkpage::TFlushMode::kEachLine);
  if (!outcome.Written()) {
    std::fprintf(stderr, "bench-flushing-page: %s\n", outcome.Message().c_str());
    return 1;
  }
  return 0;
}
