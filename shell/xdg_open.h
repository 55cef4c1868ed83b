// How a target reaches the free desktops' opener, xdg-open.
#pragma once

#include <string>

namespace shell {

// The one argument xdg-open is given. An address with a scheme of two or
// more letters ("mailto:", "https:") goes as it is, unless a file of that
// name exists; anything else is a path and goes as an absolute, percent-
// encoded file: URL, so that no name (one beginning with "-", say) can be
// read as an option. A relative path is taken from `currentDir`.
std::string XdgOpenArgument(const std::string& target, const std::string& currentDir);

}  // namespace shell
