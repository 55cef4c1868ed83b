// UTF-16 lists, read a block at a time, turned into UTF-8 for the rest of
// the engine. Nothing is dropped: an unpaired surrogate, or an odd byte left
// at the end of the input, becomes U+FFFD.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace linkpage {

enum class TByteOrder : std::uint8_t { kLittleEndian, kBigEndian };

// The byte order of a UTF-16 list saved without a mark (cmd /u's "dir /b >
// list.txt"), told from its first bytes `start` (`whole` when the list ends
// there); nothing when they do not read as UTF-16 text. They do in one byte
// order when, taken as 16-bit units up to the first Ctrl-Z (the unit 0x001A):
//   - no unit is zero, none has 0x0A or 0x0D as its high byte (where a UTF-16
//     line end leaves none), and surrogates come in pairs (a high one at the
//     very end of `start` may wait for its other half, unless `whole`);
//   - and they hold a line end as UTF-16 writes it, the unit 0x000A or
//     0x000D (a list of Chinese names with no ASCII at all, as much as one
//     of web addresses), or, with no line end, every unit is below 0x0100
//     (ASCII text, its zeros in every other byte).
// A last odd byte is not looked at. UTF-8 and GBK text never reads as UTF-16:
// it holds no zero byte, so none of its line ends is one of UTF-16.
std::optional<TByteOrder> Utf16WithoutMark(std::string_view start, bool whole);

class TUtf16Decoder {
 public:
  explicit TUtf16Decoder(TByteOrder order) : order_(order) {}

  // Room that Decode needs for `inputBytes` bytes: one UTF-16 unit gives at
  // most three bytes, and a unit held back from the last block counts too.
  static constexpr std::size_t MaxOutput(std::size_t inputBytes) { return (inputBytes / 2 + 2) * 3; }
  static constexpr std::size_t kMaxFinishOutput = 6;

  // Decodes `input` into `out` and returns the bytes written. A last odd byte
  // or a high surrogate waits for the next block.
  std::size_t Decode(std::string_view input, char* out);
  // At the end of the input: whatever still waits becomes U+FFFD.
  std::size_t Finish(char* out);

 private:
  char* Put(char* out, std::uint32_t unit);

  TByteOrder order_;
  int heldByte_ = -1;            // the first byte of a unit cut by the block's end
  std::uint32_t heldHigh_ = 0;   // a high surrogate waiting for its low half
};

}  // namespace linkpage
