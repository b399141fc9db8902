/*
 * Keeps a list of registered memory blocks and copies their bytes to and from one flat buffer.
 * Saving and loading walk the list in the same order, so a block's offset is the sum of the sizes
 * before it. A snapshot therefore fits only the list it was saved with, and registration must be
 * finished before the first save.
 */
#include "script/replay_state.h"

#include <cctype>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

struct Block {
  ReplayStateBlock block;
  bool skipped;
};

// Built on the first call, because registrations run during static initialisation of other files,
// when a plain global here might not exist yet.
std::vector<Block>& blocks() {
  static std::vector<Block> all;
  return all;
}

}  // namespace

void register_replay_state(void* data, std::size_t size, const char* names, int n) {
  // The n-th name of the list, kept for the life of the program.
  static std::deque<std::string> kept;
  const char* p = names;
  for (int i = 0; i < n && *p; ++p)
    if (*p == ',') ++i;
  while (std::isspace(static_cast<unsigned char>(*p))) ++p;
  const char* end = p;
  while (*end && *end != ',') ++end;
  // A deque does not move its elements on emplace_back, so the c_str pointers held by earlier
  // blocks stay valid.
  kept.emplace_back(p, static_cast<std::size_t>(end - p));
  blocks().push_back(Block{ReplayStateBlock{data, size, kept.back().c_str()}, false});
}

int replay_state_block_count() { return static_cast<int>(blocks().size()); }
const ReplayStateBlock& replay_state_block(int i) { return blocks()[static_cast<std::size_t>(i)].block; }

std::size_t replay_state_size() {
  std::size_t n = 0;
  for (const Block& b : blocks()) n += b.block.size;
  return n;
}

void save_replay_state(unsigned char* to) {
  for (const Block& b : blocks()) {
    if (!b.skipped) std::memcpy(to, b.block.data, b.block.size);
    // Advances past a skipped block too, so the blocks after it keep their offsets.
    to += b.block.size;
  }
}

void load_replay_state(const unsigned char* from) {
  for (const Block& b : blocks()) {
    if (!b.skipped) std::memcpy(b.block.data, from, b.block.size);
    from += b.block.size;
  }
}

void set_replay_state_skipped(int block, bool skipped) {
  if (block >= 0 && block < replay_state_block_count()) blocks()[static_cast<std::size_t>(block)].skipped = skipped;
}
