/*
 * Fills the global deal model with one fixed deal, turns it into file bytes through the writer,
 * and feeds bytes to the reader. The model is shared state, so setting up the sample overwrites
 * the owners, rules and auction held before. Owners are dealt before the tree is built, because
 * each node copies West's hand from card_owner. The tree left in play_tree_root by the set-up or
 * by a successful read is freed by the caller.
 */
#include "core/deal_bytes.h"

#include <cstring>

#include "deals/content_stream.h"
#include "deals/deal_file.h"
#include "deals/deal_tools.h"
#include "deals/content_path.h"
#include "deals/hand_types.h"

namespace deal_test {

namespace {

PlayNode* make_node(PlayNode* parent, int slot, int seat, int code, int type) {
  PlayNode* node = new PlayNode{};
  node->rank = code_rank(code);
  node->suit = code_suit(code);
  node->seat = seat;
  node->child_index = slot;
  node->depth = parent ? parent->depth + 1 : 1;
  node->node_type = type;
  node->last_child = -1;
  int n = 0;
  // West's cards are gathered in rising suit and rank order, so the lowest spade comes first.
  // Cards already played on the path are not taken out.
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      if (card_owner[suit][rank] == 2 && n < 13) node->west_hand[n++] = card_code(suit, rank);
  node->parent = parent;
  if (parent) {
    parent->children[slot] = node;
    // last_child is the highest slot in use, not a count: -1 for a leaf, 1 once slots 0 and 1 are
    // filled.
    if (parent->last_child < slot) parent->last_child = slot;
  }
  return node;
}

}  // namespace

std::vector<unsigned char> index_bytes(const std::vector<std::pair<std::string, int>>& members) {
  std::vector<unsigned char> bytes;
  for (const auto& [name, offset] : members) {
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(0);
    // The offset is split into three base-100 digits, high one first: 123456 gives 12, 34, 56. The
    // first digit must fit a byte, so offsets end at 2559999.
    bytes.push_back(static_cast<unsigned char>(offset / 10000));
    bytes.push_back(static_cast<unsigned char>(offset / 100 % 100));
    bytes.push_back(static_cast<unsigned char>(offset % 100));
  }
  return bytes;
}

void set_up_sample_deal() {
  // North S KQT2 H A32 D K43 C 762; South S AJ987 H K54 D A52 C A3;
  // West S 65 H QJT9 D QJT9 C KQJ; East S 43 H 876 D 876 C T9854.
  const char* hands[5] = {"", "AJ987.K54.A52.A3", "65.QJT9.QJT9.KQJ", "KQT2.A32.K43.762", "43.876.876.T9854"};
  std::memset(card_owner, 0, sizeof card_owner);
  for (int seat = 1; seat <= 4; ++seat) {
    int suit = 1;
    for (const char* p = hands[seat]; *p; ++p) {
      if (*p == '.') {
        ++suit;
        continue;
      }
      const char* letters = "23456789TJQKA";
      // The place in the string plus 2 is the rank: '2' gives 2, 'A' at place 12 gives 14.
      const int rank = static_cast<int>(std::strchr(letters, *p) - letters) + 2;
      card_owner[suit][rank] = seat;
    }
  }
  count_suit_lengths(1, 4, 1, 4);
  tricks_needed = 10;
  trump = 1;
  std::strcpy(deal_book_code, "TST");
  PlayNode* root = make_node(nullptr, 0, 2, card_code(4, 13), node_bound);  // West CK
  PlayNode* north = make_node(root, 0, 3, card_code(4, 2), node_bound);     // dummy C2
  PlayNode* east = make_node(north, 0, 4, card_code(4, 4), node_bound);     // East C4
  PlayNode* win = make_node(east, 0, 1, card_code(4, 14), node_bound);      // South CA
  make_node(win, 0, 1, card_code(1, 14), node_dead);                        // then SA: search defends
  PlayNode* duck = make_node(east, 1, 1, card_code(4, 3), node_bound);      // South ducks C3
  PlayNode* free_node = make_node(duck, 0, 2, card_code(4, 12), node_free); // West CQ: rules from here
  // Pitch lists are filled from index 1. Adding 100 marks the entry as floating: the heart nine,
  // code 49, becomes 149.
  free_node->pitch_west[1] = card_code(3, 9);
  free_node->pitch_west[2] = 100 + card_code(2, 9);  // floating
  free_node->pitch_east[1] = card_code(4, 5);
  play_tree_root = root;
  // Rule 0: East must discard -> Pitch.
  std::memset(defender_rules, 0, sizeof defender_rules);
  defender_rules[0][0] = 0;
  defender_rules[0][1] = 204;
  defender_rules[0][2] = 7;
  defender_rules[0][36] = 1;
  defender_rules[0][37] = 200;
  defender_rules_last = 0;
  // South deals: 1S P 4S P P P.
  for (int row = 1; row <= 20; ++row)
    for (int column = 1; column <= 4; ++column) auction_grid[row][column] = {0, 0};
  // Column 4 is South and column 1 West, so the three empty cells before this one make South the
  // dealer.
  auction_grid[1][4] = {1, 1};
  auction_grid[2][1] = {0, 1};
  auction_grid[2][2] = {4, 1};
  auction_grid[2][3] = {0, 1};
  auction_grid[2][4] = {0, 1};
  auction_grid[3][1] = {0, 1};
}

std::vector<unsigned char> sample_deal_bytes() {
  set_up_sample_deal();
  std::vector<unsigned char> bytes;
  write_deal_file(bytes);
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
  return bytes;
}

int read_deal_bytes(const std::vector<unsigned char>& bytes) {
  reset_deal_state();
  open_content_bytes(bytes.data(), bytes.size());
  const int first = content_stream.next_byte();
  if (first < 0) return 0;
  const int result = read_deal_file(first);
  content_stream.close();
  return result;
}

}  // namespace deal_test
