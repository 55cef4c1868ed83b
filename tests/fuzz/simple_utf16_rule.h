// When a list without a mark is UTF-16, told the simple way: all its units
// first, then the rule over them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace fuzzsimple {

// The bytes' whole 16-bit units in one byte order; a last odd byte is left out.
inline std::vector<std::uint32_t> Units(std::string_view bytes, bool little) {
  std::vector<std::uint32_t> units;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<std::uint8_t>(bytes[i]);
    const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
    units.push_back(little ? first | (second << 8) : (first << 8) | second);
  }
  return units;
}

// The units up to the first Ctrl-Z (0x001A) read as UTF-16 text: none is
// zero or has 0x0A or 0x0D as its high byte; each high surrogate is followed
// by a low one (but a last one, unless `whole`), each low one follows a high
// one; and one of them ends a line (0x000A, 0x000D), or else all are below
// 0x0100.
inline bool ReadsAsUtf16(std::vector<std::uint32_t> units, bool whole) {
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i] == 0x1A) units.resize(i + 1);
  }
  if (units.empty()) return false;
  auto high = [](std::uint32_t u) { return u >= 0xD800 && u <= 0xDBFF; };
  auto low = [](std::uint32_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
  bool lineEnd = false;
  bool narrow = true;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::uint32_t u = units[i];
    if (u == 0 || (u >> 8) == 0x0A || (u >> 8) == 0x0D) return false;
    if (high(u) && (i + 1 < units.size() ? !low(units[i + 1]) : whole)) return false;
    if (low(u) && (i == 0 || !high(units[i - 1]))) return false;
    if (u == 0x0A || u == 0x0D) lineEnd = true;
    if (u >= 0x100) narrow = false;
  }
  return lineEnd || narrow;
}

// True for little-endian, false for big-endian, nothing for no UTF-16.
inline std::optional<bool> Utf16Order(std::string_view bytes, bool whole) {
  for (const bool little : {true, false}) {
    if (ReadsAsUtf16(Units(bytes, little), whole)) return little;
  }
  return std::nullopt;
}

}  // namespace fuzzsimple
