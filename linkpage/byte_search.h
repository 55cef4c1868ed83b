// The search for one byte that the reader and the output make in every
// block and every line. The C library's memchr is vectorised on Linux; the
// one the Windows programs are linked with is, on some systems (Wine's), a
// byte at a time, and there the search was half of the program's time.
#pragma once

#include <cstddef>

namespace linkpage {

// Where the first `c` is in the `size` bytes at `data`, or null: memchr on
// Linux, SixteenAtATime on Windows.
const char* FindByte(const char* data, std::size_t size, char c);

// The same search sixteen bytes at a time, with the compiler's own vectors:
// as fast everywhere, whatever the C library.
const char* FindByteSixteenAtATime(const char* data, std::size_t size, char c);

}  // namespace linkpage
