// Declarer-play fixtures built in code, and the student's side of play.
#include "play_fixture.h"

#include <cstring>

#include "script/letters.h"

namespace {

// Builds small deals straight into the program's globals and then plays them as a student would.
// Cards travel as suit * 20 + rank, while card_owner holds the seat for each card, negated once it
// is played. A loader clears the old state, sets the hands and then adds nodes, because each node
// copies West's hand from the table. begin_declarer_play then starts play, and the student helpers
// check a card against the live trick before committing it.
void west_hand_of_table(int* hand) {
  int n = 0;
  for (int s = 1; s <= 4; ++s)
    for (int r = 2; r <= 14; ++r)
      if ((card_owner[s][r] == 2 || card_owner[s][r] == -2) && n < 13) hand[n++] = s * 20 + r;
  while (n < 13) hand[n++] = 0;
}

}  // namespace

int card(const char* name) { return suit_of_letter(name[0]) * 20 + rank_of_letter(name[1]); }

// Suit 0 or a value out of range prints as a blank, so a node without a card can still be dumped.
std::string card_name(int suit, int rank) {
  std::string s;
  s += " SHDC"[suit >= 0 && suit <= 4 ? suit : 0];
  s += " 123456789TJQKA"[rank >= 0 && rank <= 14 ? rank : 0];
  return s;
}

// Each dot moves on one suit, so a void is two adjacent dots and a hand has at most three. A card
// named twice ends up with the later seat.
void set_hands(const char* south, const char* west, const char* north, const char* east) {
  std::memset(card_owner, 0, sizeof card_owner);
  const char* hands[5] = {nullptr, south, west, north, east};
  for (int seat = 1; seat <= 4; ++seat) {
    int suit = 1;
    for (const char* c = hands[seat]; *c; ++c) {
      if (*c == '.') {
        ++suit;
        continue;
      }
      card_owner[suit][rank_of_letter(*c)] = seat;
    }
  }
  // Must follow the fill: the follow-suit checks read these lengths, not card_owner.
  count_suit_lengths(1, 4, 1, 4);
}

PlayNode* add_node(PlayNode* parent, int seat, const char* card_text, int type) {
  PlayNode* node = new_play_node();
  int code = card(card_text);
  node->suit = code / 20;
  node->rank = code % 20;
  node->seat = seat;
  node->node_type = type;
  // Played cards count too, so a node added in mid-play still records all of West's hand; short
  // hands are padded with 0.
  west_hand_of_table(node->west_hand);
  if (!parent) {
    node->depth = 1;
    play_tree_root = node;
  } else {
    node->depth = parent->depth + 1;
    node->parent = parent;
    // last_child is an index, -1 for no children, so the first child lands in slot 0.
    node->child_index = parent->last_child + 1;
    parent->children[node->child_index] = node;
    parent->last_child = node->child_index;
  }
  return node;
}

void clear_fixture() {
  // While this is set, freeing the tree spares the script's nodes, so it has to be 0 here.
  keep_script_nodes = 0;
  free_play_tree(play_tree_root);
  play_tree_root = nullptr;
  current_node = nullptr;
  std::memset(defender_rules, 0, sizeof defender_rules);
  defender_rules_last = -1;
  std::memset(pitch_lists, 0, sizeof pitch_lists);
}

DealA load_deal_a() {
  clear_fixture();
  set_hands("A32.AK2.AK32.432", "KQJT9.QJT.QJ.T95", "654.543.654.AKQJ", "87.9876.T987.876");
  tricks_needed = 9;
  trump = 5;  // notrump as deal files store it
  DealA d{};
  d.lead = add_node(nullptr, 2, "SK", node_bound);
  d.north_low = add_node(d.lead, 3, "S4", node_bound);
  d.east = add_node(d.north_low, 4, "S8", node_bound);
  d.south_ace = add_node(d.east, 1, "SA", node_dead);
  d.south_low = add_node(d.east, 1, "S2", node_bound);
  d.west_free = add_node(d.south_low, 2, "SQ", node_free);
  // West keeps its spades to the end; East throws hearts first, and its club
  // eight floats (it may change hands with West).
  const int west_pitch[] = {card("HT"), card("HJ"), card("DJ"), card("C5")};
  // Adding 100 marks the floating card: the club eight is 88 and becomes 188, above the highest
  // plain code, 94.
  const int east_pitch[] = {card("H6"), card("H7"), 100 + card("C8"), card("D7")};
  for (int i = 0; i < 4; ++i) {
    d.west_free->pitch_west[i + 1] = west_pitch[i];
    d.west_free->pitch_east[i + 1] = east_pitch[i];
  }
  return d;
}

void load_deal_b() {
  clear_fixture();
  set_hands("AK2.AKQJ2.32.432", "QJT9.T9.QJT9.QJ7", "543.543.AK4.AK65", "876.876.8765.T98");
  tricks_needed = 10;
  trump = 2;
  PlayNode* lead = add_node(nullptr, 2, "DQ", node_free);
  const int west_pitch[] = {card("S9"), card("C7"), card("D9"), 100 + card("ST")};
  const int east_pitch[] = {card("D5"), 100 + card("C8"), card("S6"), card("D6")};
  for (int i = 0; i < 4; ++i) {
    lead->pitch_west[i + 1] = west_pitch[i];
    lead->pitch_east[i + 1] = east_pitch[i];
  }
  // Rule 0: West to play while North or South has fewer than two hearts: pitch.
  int* r0 = defender_rules[0];
  // The first number is the index of the last condition, so 1 means two: 202, 4 and 206, 3, 2, 1,
  // 2.
  const int rule0[] = {1, 202, 4, 206, 3, 2, 1, 2};
  std::memcpy(r0, rule0, sizeof rule0);
  r0[36] = 1;
  // 200 ends the West hand; in its first slot it means the rule deals none.
  r0[37] = 200;
  // Rule 1: East to lead, half of the time: East's highest heart.
  int* r1 = defender_rules[1];
  const int rule1[] = {1, 204, 1, 204, 9, 5};
  std::memcpy(r1, rule1, sizeof rule1);
  // 100 makes East the actor, and 15, one above the ace, asks for the highest card.
  r1[36] = 100 + 2 * 20 + 15;
  r1[37] = 200;
  // Rule 2: East to play while West has the diamond jack: West gets the club
  // ten instead of the seven (any four spades), and the card is chosen as usual.
  int* r2 = defender_rules[2];
  const int rule2[] = {1, 204, 4, 202, 2, 3, 11};
  std::memcpy(r2, rule2, sizeof rule2);
  r2[36] = 0;
  const char* hand[] = {"DQ", "DJ", "DT", "D9", "CQ", "CJ", "CT", "HT", "H9"};
  for (int i = 0; i < 9; ++i) r2[37 + i] = card(hand[i]);
  // Rank 0 stands for any card of the suit; four of these fill the hand to 13.
  for (int i = 9; i < 13; ++i) r2[37 + i] = 1 * 20 + 0;
  defender_rules_last = 2;
}

void begin_declarer_play() {
  program_mode = 1;
  declarer = 1;
  dummy = 3;
  seat_visibility[1] = -1;
  seat_visibility[2] = seat_visibility[3] = seat_visibility[4] = 1;
  start_play();
  program_plays();
}

bool student_plays(int suit, int rank) {
  if (!student_to_play()) return false;
  int seat = seat_to_play;
  // Played cards are negative, so this rejects them as well.
  if (card_owner[suit][rank] != seat) return false;
  int led = trick_position > 1 ? led_suit[current_trick] : 0;
  if (led && suit != led && suit_length[seat][led] > 0) return false;
  selected_suit = suit;
  selected_rank = rank;
  commit_card();
  return true;
}

bool student_plays(const char* card_text) {
  int code = card(card_text);
  return student_plays(code / 20, code % 20);
}

std::vector<int> student_legal_cards() {
  std::vector<int> cards;
  if (!student_to_play()) return cards;
  int seat = seat_to_play;
  int led = trick_position > 1 ? led_suit[current_trick] : 0;
  for (int s = 1; s <= 4; ++s)
    for (int r = 2; r <= 14; ++r)
      if (card_owner[s][r] == seat && (!led || s == led || suit_length[seat][led] == 0)) cards.push_back(s * 20 + r);
  return cards;
}

bool student_to_play() {
  // The student plays both South and North; trick 14 means all thirteen are over.
  return current_trick < 14 && trick_position <= 4 && (seat_to_play == 1 || seat_to_play == 3) &&
         contract_made == 0 && contract_defeated == 0;
}

std::string tree_text(const PlayNode* node) {
  if (!node) return "";
  std::string s = card_name(node->suit, node->rank) + "/" + std::to_string(node->seat) + "/" +
                  std::to_string(node->node_type) + "/" + std::to_string(node->depth) + "(";
  for (int i = 0; i <= node->last_child; ++i) s += tree_text(node->children[i]);
  return s + ")";
}
