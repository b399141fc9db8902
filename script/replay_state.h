// Engine state that a replay of the script rebuilds, registered by the module
// that owns it, so that stepping back can restore a snapshot taken at an
// earlier stop and replay only from there instead of from the text's start.
//
// A module registers its state with one line in the .cpp that defines it:
//
//     REPLAY_STATE(card_owner, suit_length, trick_table);
//
// Register every variable that script tokens (or the interpreter while it
// scans) write and a replay from the start would rebuild. Leave out what the
// replay only reads or steers (target_step, quick_play, the replay flags),
// windows and timers, and pointers. Only plain data is accepted (no pointers,
// no std::string): the snapshot is a byte copy.
#pragma once

#include <cstddef>
#include <type_traits>

struct ReplayStateBlock {
  void* data;
  std::size_t size;
  const char* name;  // the variable's name
};

// Registers the n-th variable of a registering line's list of names.
void register_replay_state(void* data, std::size_t size, const char* names, int n);

template <class T>
constexpr bool plain_replay_state =
    std::is_trivially_copyable_v<T> && !std::is_pointer_v<std::remove_all_extents_t<T>>;

template <class... T>
bool register_replay_states(const char* names, T&... variables) {
  static_assert((plain_replay_state<T> && ...), "replay state must be plain data without pointers");
  int n = 0;
  (register_replay_state(&variables, sizeof variables, names, n++), ...);
  return true;
}

#define REPLAY_STATE_JOIN2(a, b) a##b
#define REPLAY_STATE_JOIN(a, b) REPLAY_STATE_JOIN2(a, b)
#define REPLAY_STATE(...)                                                       \
  [[maybe_unused]] static const bool REPLAY_STATE_JOIN(replay_state_line_, __LINE__) = \
      register_replay_states(#__VA_ARGS__, __VA_ARGS__)

// The registered blocks, in registration order.
int replay_state_block_count();
const ReplayStateBlock& replay_state_block(int i);
// Bytes of all blocks together.
std::size_t replay_state_size();
// Copies every block into `to` (replay_state_size bytes), or back from it.
// A block marked skipped (tests only) is neither saved nor restored.
void save_replay_state(unsigned char* to);
void load_replay_state(const unsigned char* from);
void set_replay_state_skipped(int block, bool skipped);
