// Text at the Windows calls. Inside the program every text is UTF-8; the
// system's wide-character calls take and give UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace linkpage {

// UTF-8 to UTF-16. Bytes that are not valid UTF-8 were typed in the system's
// ANSI code page, and are taken in it.
std::wstring WideFromUtf8(std::string_view text);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);

// A file name for CreateFileW: as WideFromUtf8, and a name too long for the
// classic limit made absolute and given the "\\?\" prefix that lifts it.
std::wstring WideFilePath(const std::string& path);

}  // namespace linkpage
