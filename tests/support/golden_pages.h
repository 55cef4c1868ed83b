// Pages checked byte for byte, each given both as engine settings and as the
// command line that must produce the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "link_page_settings.h"

namespace testsupport {

struct GoldenPage {
  std::string name;
  std::string source;  // file under tests/data
  std::string page;    // file under tests/data
  linkpage::TLinkPageSettings settings;
  std::vector<std::string> options;
  // What the command line says on standard error, as UTF-8: the lines a
  // bookmark file leaves out.
  std::string err = {};
};

// The bookmark files' date: the settings' bookmarkDate, and the command
// line's SOURCE_DATE_EPOCH.
inline constexpr std::int64_t kGoldenBookmarkDate = 1700000000;

std::vector<GoldenPage> GoldenPages();

}  // namespace testsupport
