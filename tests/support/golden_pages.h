// Pages checked byte for byte, each given both as engine settings and as the
// command line that must produce the same bytes.
#pragma once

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
};

std::vector<GoldenPage> GoldenPages();

}  // namespace testsupport
