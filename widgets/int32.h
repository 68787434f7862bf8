#pragma once
// Int32 arithmetic that stays defined where a value can grow without bound
// (a tick left running after a game over keeps counting lost balls and moving
// the ball): sums wrap around in two's complement instead of overflowing.
#include <cstdint>

namespace quarrix {

constexpr std::int32_t AddWrap(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Double to Int32, truncated toward zero; values outside the Int32 range are
// clamped to it.
constexpr std::int32_t TruncToInt32(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

}  // namespace quarrix
