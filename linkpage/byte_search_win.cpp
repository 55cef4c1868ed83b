#include "byte_search.h"

namespace linkpage {

const char* FindByte(const char* data, std::size_t size, char c) { return FindByteSixteenAtATime(data, size, c); }

}  // namespace linkpage
