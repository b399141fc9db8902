// Bounded copy of a zero-terminated text into a fixed field: keeps at most
// size - 1 bytes and always terminates.
#pragma once

#include <cstddef>
#include <cstring>

inline void copy_text(char* to, std::size_t size, const char* from) {
  std::size_t n = 0;
  while (n + 1 < size && from[n] != 0) ++n;
  std::memcpy(to, from, n);
  to[n] = 0;
}
