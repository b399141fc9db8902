/*
 * Feeds one input to a reader and aborts through check when the globals it fills break a rule.
 * run_deal goes furthest: it loads a deal, walks the play tree, writes the deal out and loads that
 * output again, while the other runs read the input and check ranges or lengths. The deal model
 * and content_stream are shared globals, so the deal and single-hand runs reset the state before
 * opening the bytes.
 */
#include "fuzz/fuzz_deal_runs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "deals/byte_offset.h"
#include "deals/content_stream.h"
#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "deals/deal_tools.h"
#include "deals/folder_pack.h"
#include "deals/content_path.h"
#include "deals/hand_types.h"
#include "script/script_buffers.h"

#include "fuzz/fuzz_support.h"

namespace fuzz {

long deals_loaded = 0;

namespace {

// Recurses depth first, with the caller passing the parent it came from; the root gets null, which
// skips the depth rule.
void check_tree(const PlayNode* node, const PlayNode* parent) {
  check(node->parent == parent, "parent link");
  check(node->last_child >= -1 && node->last_child <= 5, "last_child range");
  check(valid_seat(node->seat), "seat range");
  if (parent) check(node->depth == parent->depth + 1, "depth grows by one");
  for (int card : node->west_hand) check(valid_card_code(card), "west_hand card");
  for (int slot = 0; slot < 6; ++slot) {
    // last_child is an index, not a count: at 1, slots 0 and 1 must be filled and 2 to 5 null; at
    // -1 all six are null.
    if (slot <= node->last_child) {
      check(node->children[slot] != nullptr, "child within last_child");
      check(node->children[slot]->child_index == slot, "child index");
      check_tree(node->children[slot], node);
    } else {
      check(node->children[slot] == nullptr, "no child beyond last_child");
    }
  }
}

}  // namespace

void run_deal(const std::vector<unsigned char>& bytes) {
  reset_deal_state();
  open_content_bytes(bytes.data(), bytes.size());
  // A negative value means no byte was read, so empty input takes the refusal branch.
  const int first = content_stream.next_byte();
  if (first >= 0 && read_deal_file(first)) {
    ++deals_loaded;
    check(play_tree_root != nullptr, "a deal has a root");
    check_tree(play_tree_root, nullptr);
    check(defender_rules_last >= -1 && defender_rules_last <= 29, "rule count");
    check(page_last >= 0 && page_last < page_record_limit, "page count");
    check(std::strlen(script_text) < static_cast<std::size_t>(script_text_size), "text fits");
    check(call_count >= 0 && call_count <= 100, "call count");
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 2; rank <= 14; ++rank) check(card_owner[suit][rank] >= 0 && card_owner[suit][rank] <= 4, "owner");
    count_suit_lengths(1, 4, 1, 4);
    // What was read writes back and reads again.
    std::vector<unsigned char> again;
    std::strcpy(deal_book_code, "TST");
    write_deal_file(again);
    // The first tree is freed before the second read, while its root is still at hand.
    free_whole_tree(play_tree_root);
    play_tree_root = nullptr;
    open_content_bytes(again.data(), again.size());
    const int first_again = content_stream.next_byte();
    check(read_deal_file(first_again) == 1, "what was read reads back");
  } else {
    check(play_tree_root == nullptr, "a refused file leaves no tree");
  }
  content_stream.close();
  // After a refusal the root is null here, so free_whole_tree has to accept null.
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
  free_page_records();
}

void run_single_hand(const std::vector<unsigned char>& bytes) {
  reset_deal_state();
  open_content_bytes(bytes.data(), bytes.size());
  if (content_stream.next_byte() >= 0) read_hand_layout();
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) check(card_owner[suit][rank] >= 0 && card_owner[suit][rank] <= 4, "owner");
  count_suit_lengths(1, 4, 1, 4);
}

void run_index(const std::vector<unsigned char>& bytes) {
  for (const char* name : {"A.LIN", "b.bok.", "TST01.S01", "", "C"}) {
    std::snprintf(pack_member_name, sizeof pack_member_name, "%s", name);
    find_in_pack_bytes(bytes.data(), bytes.size());
    // An offset of -1 means no match; a match must span at least one byte.
    check(pack_offset == -1 || (pack_offset >= 0 && pack_end > pack_offset), "member range");
  }
}

void run_hand_types(const std::vector<unsigned char>& bytes) {
  read_hand_types_bytes(bytes.data(), bytes.size());
  check(hand_type_last >= -1 && hand_type_last <= 49, "hand-type count");
  // With hand_type_last at -1 the loop does nothing; at 49 it covers 50 entries.
  for (int i = 0; i <= hand_type_last; ++i) {
    check(std::strlen(hand_type_codes[i]) <= 5, "code length");
    check(std::strlen(hand_type_names[i]) <= 49, "name length");
  }
  std::strcpy(deal_book_code, "TST");
  decide_deal_mode();
}

}  // namespace fuzz
