#include <cstring>

#include "byte_search.h"

namespace linkpage {

const char* FindByte(const char* data, std::size_t size, char c) {
  return static_cast<const char*>(std::memchr(data, c, size));
}

}  // namespace linkpage
