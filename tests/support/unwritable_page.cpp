/*
 * Inspects the page and its folder after a writer has failed.
 */
#include "unwritable_page.h"

#include <algorithm>

namespace testsupport {

std::string TUnwritablePage::PageAfterwards() {
  // Must come before the read: a handle that shares nothing would refuse this process's own read
  // too.
  LetGo();
  return ReadBytes(page_);
}

std::vector<std::string> TUnwritablePage::Leftovers() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(page_.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name != page_.filename().string() && std::find(own_.begin(), own_.end(), name) == own_.end()) {
      names.push_back(name);
    }
  }
  return names;
}

}  // namespace testsupport
