#include "byte_search.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace linkpage {
namespace {

// Sixteen bytes as one vector of the compiler's own (GCC and Clang, on every
// target), which it turns into the processor's vector compares.
using TSixteenBytes = char __attribute__((vector_size(16)));

}  // namespace

const char* FindByteSixteenAtATime(const char* data, std::size_t size, char c) {
  std::size_t at = 0;
  for (; at + 16 <= size; at += 16) {
    TSixteenBytes bytes;
    std::memcpy(&bytes, data + at, sizeof bytes);
    const auto found = bytes == c;
    std::uint64_t halves[2];
    std::memcpy(halves, &found, sizeof halves);
    if ((halves[0] | halves[1]) == 0) continue;
    // Each byte that matched is all ones; the lowest of them is the first
    // on a little-endian processor, the highest on a big-endian one.
    if constexpr (std::endian::native == std::endian::little) {
      if (halves[0] != 0) return data + at + std::countr_zero(halves[0]) / 8;
      return data + at + 8 + std::countr_zero(halves[1]) / 8;
    } else {
      if (halves[0] != 0) return data + at + std::countl_zero(halves[0]) / 8;
      return data + at + 8 + std::countl_zero(halves[1]) / 8;
    }
  }
  for (; at < size; ++at) {
    if (data[at] == c) return data + at;
  }
  return nullptr;
}

}  // namespace linkpage
