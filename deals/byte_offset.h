// The fixed offset added to every stored byte of the deal files, the numbers of
// book files and the played-line files; readers subtract it, writers add it.
// Invariant: 1 <= offset <= 49, so that every logical value the formats store
// (-1 for "no rules" up to 206 for a pair in a rule, and the end marker 192)
// fits in a byte.
#pragma once

inline constexpr int format_byte_offset = 33;
