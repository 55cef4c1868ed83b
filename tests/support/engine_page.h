// The page the engine writes, as the windows' pages are checked against it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "link_page_settings.h"

namespace testsupport {

// The page the engine writes for the list `source` with `settings`, written
// to a folder of its own and read back: nothing is left beside the list.
std::string EnginePage(const std::filesystem::path& source, const linkpage::TLinkPageSettings& settings = {});

// The tags that open a page's body: the paragraph, the font's styles and
// its font tag, of HTML size `size` (1 to 7), `face` and `colour` ("#RRGGBB").
std::string FontTag(linkpage::TFontStyles styles, int size, std::string_view face, std::string_view colour);

}  // namespace testsupport
