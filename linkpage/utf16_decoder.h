// UTF-16 lists, read a block at a time, turned into UTF-8 for the rest of
// the engine. Nothing is dropped: an unpaired surrogate, or an odd byte left
// at the end of the input, becomes U+FFFD.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace linkpage {

enum class TByteOrder : std::uint8_t { kLittleEndian, kBigEndian };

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
