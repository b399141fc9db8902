// The play tree of a declarer-play deal: matching the student's card against
// the script's alternatives, growth past the script's end, the West re-deal a
// node asks for, and freeing.
//
// Invariant: nodes added during play carry grown = 1 and hang only below the
// script's nodes, never above them; pruning (restart, take-back) frees exactly
// the grown nodes and keeps each script node's children packed in slots
// 0..last_child with child_index equal to the slot.
#include "deals/play_tree.h"

#include <new>

#include "deals/deal_file.h"
#include "deals/defender_choice.h"
#include "deals/play_editors.h"

PlayNode* current_node;
int current_child = -2;
int script_end_depth = 99;
int script_end_latch = 99;
int keep_script_nodes;

namespace {

bool is_west_card(int code) {
  if (!valid_card_code(code)) return false;
  int owner = card_owner[code_suit(code)][code_rank(code)];
  return owner == 2 || owner == -2;
}

void west_cards_into(int* hand) {
  int n = 0;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      if ((card_owner[suit][rank] == 2 || card_owner[suit][rank] == -2) && n < 13) hand[n++] = card_code(suit, rank);
  while (n < 13) hand[n++] = 0;
}

void free_whole(PlayNode* node) {
  if (!node) return;
  for (int i = 0; i < 6; ++i) free_whole(node->children[i]);
  if (node == current_node) current_node = nullptr;
  if (node == tree_editor_node) tree_editor_node = nullptr;
  delete node;
}

// Frees the grown nodes below a script node and packs its remaining children.
void prune_grown(PlayNode* node) {
  int kept = 0;
  for (int i = 0; i < 6; ++i) {
    PlayNode* child = node->children[i];
    node->children[i] = nullptr;
    if (!child) continue;
    if (child->grown) {
      free_whole(child);
    } else {
      prune_grown(child);
      child->child_index = kept;
      node->children[kept++] = child;
    }
  }
  node->last_child = kept - 1;
}

}  // namespace

PlayNode* new_play_node() {
  PlayNode* node = new (std::nothrow) PlayNode{};
  if (node) node->last_child = -1;
  return node;
}

int find_matching_child(PlayNode* node, int seat, int rank, int suit) {
  if (!node || !valid_suit(suit)) return -1;
  for (int slot = 0; slot <= node->last_child && slot < 6; ++slot) {
    const PlayNode* child = node->children[slot];
    if (!child || child->suit != suit) continue;
    if (child->rank == rank) return slot;
    int lo = child->rank < rank ? child->rank : rank;
    int hi = child->rank < rank ? rank : child->rank;
    if (lo < 2 || hi > 14) continue;
    bool touching = true;
    for (int r = lo + 1; r < hi; ++r) {
      int owner = card_owner[suit][r];
      if (owner > 0 && owner != seat) touching = false;
    }
    if (touching) return slot;
  }
  return -1;
}

bool has_script_child(const PlayNode* node) {
  if (!node) return false;
  for (int i = 0; i <= node->last_child && i < 6; ++i)
    if (node->children[i] && !node->children[i]->grown) return true;
  return false;
}

void grow_play_tree(PlayNode* node) {
  // A node with cards of the script below it is not beyond the script's end,
  // even when the search or the rules already defend: nothing grows there.
  if (!node || has_script_child(node)) return;
  int coming = node->depth % 4 == 0 ? trick_table[current_trick][1].player : next_seat(node->seat);
  if (!valid_seat(coming)) return;
  bool north_south = coming == 1 || coming == 3;

  int suit = 0, rank = 0;
  int led = current_led_suit;
  if (trick_position != 1 && valid_suit(led) && suit_length[coming][led] > 0 && north_south) {
    bool open = false;
    int groups = 0, remembered = 0;
    for (int r = 2; r <= 14; ++r) {
      int owner = card_owner[led][r];
      if (owner == coming) {
        if (!open && find_matching_child(node, coming, r, led) < 0) {
          open = true;
          remembered = r;
          ++groups;
        }
      } else if (owner > 0) {
        open = false;
      }
    }
    if (groups == 0) return;
    if (groups == 1) suit = led, rank = remembered;
  }

  bool room = north_south ? node->last_child < 5 : node->last_child < 0;
  if (!room) return;
  PlayNode* child = new_play_node();
  if (!child) return;
  child->suit = suit;
  child->rank = rank;
  child->seat = coming;
  child->child_index = node->last_child + 1;
  child->parent = node;
  child->depth = node->depth + 1;
  child->node_type = defence_state;
  child->grown = 1;
  west_cards_into(child->west_hand);
  node->children[child->child_index] = child;
  node->last_child = child->child_index;
}

void apply_node_west_hand(PlayNode* node) {
  if (!node) return;
  bool all_west = true;
  for (int code : node->west_hand)
    if (valid_card_code(code) && !is_west_card(code)) all_west = false;
  if (all_west) return;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      if (card_owner[suit][rank] == 2 || card_owner[suit][rank] == 0) card_owner[suit][rank] = 4;
  // Played cards never move, and neither do the student's hands.
  for (int code : node->west_hand) {
    if (!valid_card_code(code)) continue;
    int& owner = card_owner[code_suit(code)][code_rank(code)];
    if (owner == 4) owner = 2;
  }
  if (program_mode == 1) count_suit_lengths(1, 4, 1, 4);
}

void free_play_tree(PlayNode* node) {
  if (!node) return;
  if (keep_script_nodes == 1 && !node->grown) {
    prune_grown(node);
    return;
  }
  bool root = node == play_tree_root;
  free_whole(node);
  if (root) play_tree_root = nullptr;
}

void free_play_tree_for_new_file() {
  if (!play_tree_root) return;
  keep_script_nodes = 0;
  free_play_tree(play_tree_root);
  free_whole_tree(play_tree_root);  // whatever the play code left, the old file's tree goes
  play_tree_root = nullptr;
}

void set_current_depth(PlayNode* node) {
  (void)node;
  // On lead (and after the last trick) there is no led suit: the record of
  // the trick's lead may still hold a card of an earlier line.
  if (current_trick >= 14 || trick_position == 1) {
    current_led_suit = 0;
  } else {
    current_led_suit = led_suit[current_trick];
  }
}

void node_west_hand_from_table(PlayNode* node) {
  if (node) west_cards_into(node->west_hand);
}

int play_tree_node_count(const PlayNode* node) {
  if (!node) return 0;
  int n = 1;
  for (const PlayNode* child : node->children) n += play_tree_node_count(child);
  return n;
}

int next_card_seat(const PlayNode* parent) {
  if (!parent) return 2;
  if (parent->depth % 4 != 0) return parent->seat % 4 + 1;
  const PlayNode* trick[4];
  const PlayNode* node = parent;
  for (int i = 3; i >= 0; --i) {
    if (!node) return parent->seat % 4 + 1;  // a tree cut above its first trick
    trick[i] = node;
    node = node->parent;
  }
  int winner = trick[0]->seat, suit = trick[0]->suit, rank = trick[0]->rank;
  for (int i = 1; i < 4; ++i)
    if (card_takes_trick(trick[i]->suit, trick[i]->rank, suit, rank, contract_trump_suit()))
      winner = trick[i]->seat, suit = trick[i]->suit, rank = trick[i]->rank;
  return winner;
}

void cut_play_node(PlayNode* node) {
  if (!node) return;
  if (PlayNode* parent = node->parent) {
    int kept = 0;
    for (int i = 0; i < 6; ++i) {
      PlayNode* child = parent->children[i];
      parent->children[i] = nullptr;
      if (child && child != node) {
        child->child_index = kept;
        parent->children[kept++] = child;
      }
    }
    parent->last_child = kept - 1;
    node->parent = nullptr;
  }
  if (node == play_tree_root) play_tree_root = nullptr;
  free_whole(node);
}
