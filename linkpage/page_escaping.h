// The escaping every page kind shares: "&", "<" and ">" become entity
// references wherever text lands in a page, and '"' too inside an attribute.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace linkpage {

// Where the first of & < > " is in `text` at or after `from`, or npos.
std::size_t FindSpecial(std::string_view text, std::size_t from = 0);

// The room EscapeTo needs for `size` bytes: six for each ("&quot;"), and
// eight more that its last byte's copy may reach.
constexpr std::size_t EscapedRoom(std::size_t size) { return size * 6 + 8; }

// Writes `text` escaped, as AppendEscaped escapes it, from `out` on, which has
// EscapedRoom(text.size()) bytes of room; returns the end of what it wrote.
char* EscapeTo(char* out, std::string_view text, bool quote);

// Appends `text` to `out` with & < > written as entity references, and '"'
// too when `quote`; true when it held any of the four.
bool AppendEscaped(std::string& out, std::string_view text, bool quote);

// `text` escaped as AppendEscaped escapes it, into `buffer`, which only ever
// grows; the view stays valid until the buffer's next use.
std::string_view EscapedInto(std::string& buffer, std::string_view text, bool quote);

}  // namespace linkpage
