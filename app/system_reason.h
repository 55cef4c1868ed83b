// The system's own words for why a file or the desktop failed, as the
// system's programs say it to a user of `language` (UTF-8, with no full stop
// of its own: the sentence around it ends it).
#pragma once

#include <string>
#include <system_error>

#include "language.h"

// Linux: strerror's words in the program's locale (LC_MESSAGES), which
// follows the same environment the language was chosen from. Windows: the
// system's message for the Windows error code in `language`, or in the
// system's own language where that one is not installed; a folder, for
// which Windows has no words (it says access denied), in the catalogue's.
std::string SystemReason(const std::error_code& reason, TLanguage language);
