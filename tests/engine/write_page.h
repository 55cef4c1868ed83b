// The writer's whole road for one page, from the list's name to the page's.
#pragma once

#include <string>

#include "page_writer.h"

inline linkpage::TWriteOutcome WritePage(const std::string& source, const std::string& output,
                                         const linkpage::TLinkPageSettings& settings = {}) {
  linkpage::TSourceLineReader reader;
  reader.Open(source);
  return linkpage::WriteLinkPage(reader, output, settings);
}
