// The open content stream: the bytes of one content file (or of one member of
// a folder pack) held in memory and read one at a time, as the readers of deal
// files, single-hand files and scripts consume them.
// Invariant: next_byte never reads outside the held bytes; at the end it
// returns -1 (the end of the file) for ever.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct ContentStream {
  std::vector<unsigned char> bytes;
  std::size_t position = 0;
  bool open = false;

  // The next byte (0-255), or -1 at the end.
  int next_byte() { return position < bytes.size() ? bytes[position++] : -1; }
  bool at_end() const { return position >= bytes.size(); }
  void close() {
    bytes.clear();
    position = 0;
    open = false;
  }
};

// The stream the opener and the readers share.
extern ContentStream content_stream;

// Opens a content file by its name in the program's form ("hands\abc\x.lin"):
// from the folder pack's DATA when pack_offset is 0 or more (the bytes from
// pack_offset up to pack_end), else the file itself. Returns false (stream
// closed) when the file is missing, refused by the resolver or empty of a member.
bool open_content_stream(const char* name);
// Opens the given bytes as the stream (tests and tools).
void open_content_bytes(const unsigned char* data, std::size_t size);

// Reads a whole file by the program's name into out (the resolver's rules;
// user data folder first, then the program folder). False when missing.
bool read_content_file(const std::string& name, std::vector<unsigned char>& out);
