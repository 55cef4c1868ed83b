#include <gtest/gtest.h>

#include <string>

#include "byte_search.h"

namespace {

using linkpage::FindByte;
using linkpage::FindByteSixteenAtATime;

// Both searches against the plainest one, for every length up to a few
// vectors and the sought byte at every place, once and twice, or nowhere.
TEST(ByteSearch, TheFirstOfTheByteOrNone) {
  for (const char sought : {'\n', '\0', '"', '\xFF'}) {
    for (std::size_t size = 0; size <= 70; ++size) {
      std::string bytes(size, 'a');
      for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7) % 26);
      for (std::size_t first = 0; first <= size; ++first) {
        std::string text = bytes;
        if (first < size) text[first] = sought;
        if (first + 17 < size) text[first + 17] = sought;
        const char* const expected = first < size ? text.data() + first : nullptr;
        EXPECT_EQ(FindByteSixteenAtATime(text.data(), size, sought), expected) << size << " " << first;
        EXPECT_EQ(FindByte(text.data(), size, sought), expected) << size << " " << first;
      }
    }
  }
}

// Starting anywhere: the reader searches from where its last line ended.
TEST(ByteSearch, FromAnyOffset) {
  const std::string text = std::string(40, 'x') + "\n" + std::string(40, 'y');
  for (std::size_t from = 0; from <= text.size(); ++from) {
    const char* const expected = from <= 40 ? text.data() + 40 : nullptr;
    EXPECT_EQ(FindByteSixteenAtATime(text.data() + from, text.size() - from, '\n'), expected) << from;
  }
}

}  // namespace
