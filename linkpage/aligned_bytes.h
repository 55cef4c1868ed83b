// A byte buffer that starts on a memory page: the system's copies into and
// out of it (read and write) run at full speed there, and may run several
// times slower from the few bytes past a page that the C library's own
// blocks start at.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace linkpage {

template <class T>
struct TPageAlignedAllocator {
  using value_type = T;
  static constexpr std::align_val_t kAlignment{4096};

  TPageAlignedAllocator() = default;
  template <class U>
  explicit TPageAlignedAllocator(const TPageAlignedAllocator<U>& /*other*/) {}

  T* allocate(std::size_t count) { return static_cast<T*>(::operator new(count * sizeof(T), kAlignment)); }
  void deallocate(T* bytes, std::size_t /*count*/) { ::operator delete(bytes, kAlignment); }

  friend bool operator==(const TPageAlignedAllocator&, const TPageAlignedAllocator&) { return true; }
};

using TAlignedBytes = std::vector<char, TPageAlignedAllocator<char>>;

}  // namespace linkpage
