// The two text buffers of the run: the script (or deal) text being interpreted
// and the page text built by the script's text tokens. Both are fixed for the
// whole run, so start-up needs no allocation of its own.
// Invariant: script_text holds at most 499,999 bytes followed by a zero byte;
// commentary_text holds commentary_length bytes followed by a zero byte, and
// may contain zero bytes before that (the font escape of script font 0), so
// readers use commentary_length, never the C string length.
#pragma once

constexpr int script_text_size = 500000;
constexpr int commentary_text_size = 100000;

extern char script_text[script_text_size];
extern char commentary_text[commentary_text_size];
extern int commentary_length;
