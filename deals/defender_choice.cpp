// The defenders' card in a declarer-play deal: the deal's script, the trick
// search, the defender rules with their West hands, the heuristic, following
// low, the pitch lists and the first card held.
//
// Invariant: the card left in the trick record is one the seat to play holds
// and may legally play; a rule that does not apply restores the deal it found;
// the heuristic only ever exchanges cards between the two defenders, and never
// gives a seat a card of a suit it has shown out of.
#include "deals/defender_choice.h"

#include <cstring>

#include "deals/declarer_play.h"
#include "shell/program_random.h"

int defence_state;
int pitch_lists[2][14];
int current_led_suit;

namespace {

constexpr int rule_action_index = 36;
constexpr int rule_west_hand_index = 37;


bool who_includes(int who, int seat) {
  if (who == 205) return seat == 2 || seat == 4;
  if (who == 206) return seat == 1 || seat == 3;
  return who - 200 == seat;
}

// Seats a condition's who stands for.
int who_seats(int who, int* seats) {
  if (who == 205) return seats[0] = 2, seats[1] = 4, 2;
  if (who == 206) return seats[0] = 1, seats[1] = 3, 2;
  if (who >= 201 && who <= 204) return seats[0] = who - 200, 1;
  return 0;
}

int lowest_of(int seat, int suit) {
  if (!valid_suit(suit)) return 0;
  for (int rank = 2; rank <= 14; ++rank)
    if (card_owner[suit][rank] == seat) return rank;
  return 0;
}

int highest_of(int seat, int suit) {
  if (!valid_suit(suit)) return 0;
  for (int rank = 14; rank >= 2; --rank)
    if (card_owner[suit][rank] == seat) return rank;
  return 0;
}

bool holds(int seat, int suit, int rank) {
  return valid_suit(suit) && valid_rank(rank) && card_owner[suit][rank] == seat;
}

// The card of a pitch-list entry (its size, less the used mark).
int entry_card(int entry) {
  int size = entry < 0 ? -entry : entry;
  return size > 99 ? size - 100 : size;
}
bool entry_used(int entry) { return entry > 99 || entry < -99; }
void mark_used(int& entry) { entry = entry < 0 ? entry - 100 : entry + 100; }

int own_list(int seat) { return seat == 4 ? 1 : 0; }

// A card the seat may play now: of the led suit when it holds that suit.
bool legal(int seat, int suit, int rank) {
  if (!holds(seat, suit, rank)) return false;
  if (trick_position == 1 || trick_position > 4) return true;
  int led = led_suit[current_trick];
  return !valid_suit(led) || suit == led || suit_length[seat][led] == 0;
}

void put_card(int suit, int rank) {
  trick_table[current_trick][trick_position].suit = suit;
  trick_table[current_trick][trick_position].rank = rank;
}

int play_index_now() { return 4 * (current_trick - 1) + trick_position; }

// A discard from the pitch lists for a seat not on lead; 1 when one was put.
bool pitch_discard(int seat) {
  int* own = pitch_lists[own_list(seat)];
  int* other = pitch_lists[1 - own_list(seat)];
  for (int i = 1; i <= 13; ++i) {
    int card = entry_card(own[i]);
    if (own[i] == 0 || entry_used(own[i]) || code_suit(card) == current_led_suit) {
      int alt = entry_card(other[i]);
      if (other[i] != 0 && !entry_used(other[i]) && code_suit(alt) != current_led_suit &&
          legal(seat, code_suit(alt), code_rank(alt))) {
        put_card(code_suit(alt), code_rank(alt));
        mark_used(other[i]);
        return true;
      }
    } else if (legal(seat, code_suit(card), code_rank(card))) {
      put_card(code_suit(card), code_rank(card));
      mark_used(own[i]);
      return true;
    }
  }
  return false;
}

void first_card_held(int seat) {
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      if (legal(seat, suit, rank)) {
        put_card(suit, rank);
        return;
      }
}

// The card for a seat when no rule applies and the heuristic has none:
// follow low, else a discard from the pitch lists, else the first card held.
void fallback_card(int seat) {
  bool on_lead = trick_position == 1;
  if (!on_lead && valid_suit(current_led_suit) && suit_length[seat][current_led_suit] > 0) {
    put_card(current_led_suit, lowest_of(seat, current_led_suit));
  } else if (on_lead || !pitch_discard(seat)) {
    first_card_held(seat);
  }
}

bool record_is_legal(int seat) {
  const TrickPlay& r = trick_table[current_trick][trick_position];
  return legal(seat, r.suit, r.rank);
}

// The chosen card is kept in the node that play grew for it; the script's
// own nodes are never rewritten, so that restart finds the file's script.
void copy_record_into(PlayNode* child, int seat) {
  if (!child || !child->grown) return;
  const TrickPlay& r = trick_table[current_trick][trick_position];
  child->rank = r.rank;
  child->suit = r.suit;
  child->seat = seat;
}

bool condition_holds(int who, int kind, const int* args, int seat, int index) {
  int seats[2];
  int n = who_seats(who, seats);
  bool is_lead = index % 4 == 1;
  int t = current_trick;
  switch (kind) {
    case 1:
      return who_includes(who, seat) && is_lead;
    case 2:
    case 5: {
      if (!valid_suit(args[0]) || !valid_rank(args[1])) return false;
      int owner = card_owner[args[0]][args[1]];
      bool has = owner > 0 && who_includes(who, owner);
      return kind == 2 ? has : !has;
    }
    case 3: {
      int suit = args[0], op = args[1], value = args[2];
      if (!valid_suit(suit)) return false;
      if (value > 10) {
        if (!valid_seat(value - 10)) return false;
        value = suit_length[value - 10][suit];
      }
      for (int i = 0; i < n; ++i) {
        int length = suit_length[seats[i]][suit];
        if ((op == 1 && length < value) || (op == 2 && length == value) || (op == 3 && length > value)) return true;
      }
      return false;
    }
    case 4:
      return who_includes(who, seat) && !is_lead;
    case 6:
      return trick_position > 1 && who_includes(who, trick_leader[t]) && current_led_suit == args[0];
    case 7:
      return who_includes(who, seat) && !is_lead && trick_position > 1 && valid_suit(current_led_suit) &&
             suit_length[seat][current_led_suit] == 0;
    case 8: {
      if (!valid_suit(args[0]) || !valid_rank(args[1])) return false;
      int owner = card_owner[args[0]][args[1]];
      if (owner > 0 && who_includes(who, owner)) return false;
      for (int p = 1; p < trick_position && p <= 4; ++p) {
        const TrickPlay& r = trick_table[t][p];
        if (who_includes(who, r.player) && r.suit == args[0] && r.rank == args[1]) return true;
      }
      return false;
    }
    case 9:
      return args[0] >= 1 + program_random() % 10;
    case 10:
      return trick_position > 1 && who_includes(who, trick_table[t][trick_position - 1].winner_player);
    default:
      return false;
  }
}

// The rule's West hand: deals it, or returns false (with the deal restored).
bool deal_rule_west_hand(const int* rule, int (&saved)[5][15], bool& dealt) {
  int list[13];
  int count = 0;
  for (int i = rule_west_hand_index; i < 50 && rule[i] != 200; ++i) list[count++] = rule[i];
  dealt = false;
  // A listed card that anybody but West has played (East's played card in
  // particular) cannot be West's.
  for (int i = 0; i < count; ++i) {
    int suit = code_suit(list[i]), rank = code_rank(list[i]);
    if (!valid_suit(suit) || !valid_rank(rank)) continue;
    int owner = card_owner[suit][rank];
    if (owner < 0 && owner != -2) return false;
  }
  if (count == 0) return true;

  std::memcpy(saved, card_owner, sizeof saved);
  dealt = true;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      if (card_owner[suit][rank] == 2) card_owner[suit][rank] = 4;
  bool assigned[5][15] = {};
  for (int i = count - 1; i >= 0; --i) {
    int suit = code_suit(list[i]), rank = code_rank(list[i]);
    if (!valid_suit(suit)) continue;
    if (rank == 0) {
      int pick = 0;
      for (int r = 14; r >= 2 && !pick; --r)
        if (card_owner[suit][r] == -2 && !assigned[suit][r]) pick = r;
      if (!pick) {
        for (int r = 14; r >= 2 && !pick; --r)
          if (card_owner[suit][r] == 4 && !assigned[suit][r]) pick = r;
        if (pick) card_owner[suit][pick] = 2;
      }
      if (pick) assigned[suit][pick] = true;
      continue;
    }
    if (!valid_rank(rank)) continue;
    int& owner = card_owner[suit][rank];
    if (owner == 1 || owner == 3) return false;
    if (owner != -2) owner = 2;
    assigned[suit][rank] = true;
  }
  // Consistency: no seat holds a suit it has shown out of; West has 13 cards.
  int west = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) {
      int owner = card_owner[suit][rank];
      if (owner == 2 || owner == -2) ++west;
      if (valid_seat(owner) && show_out_index[owner][suit] != 0) return false;
    }
  }
  if (west != 13) return false;
  count_suit_lengths(1, 4, 1, 4);
  return true;
}

void restore_owners(const int (&saved)[5][15]) {
  std::memcpy(card_owner, saved, sizeof card_owner);
  count_suit_lengths(1, 4, 1, 4);
}

// The rule's card for the seat; false when it has none.
bool rule_card(int action, int seat) {
  if (action > 100) action -= 100;
  int suit = action / 20, rank = action % 20;
  if (action == 1) {
    int low = lowest_of(seat, current_led_suit);
    if (trick_position != 1 && low) {
      put_card(current_led_suit, low);
      return true;
    }
    int* own = pitch_lists[own_list(seat)];
    for (int i = 1; i <= 13; ++i) {
      int card = entry_card(own[i]);
      if (own[i] != 0 && !entry_used(own[i]) && code_suit(card) != current_led_suit &&
          legal(seat, code_suit(card), code_rank(card))) {
        put_card(code_suit(card), code_rank(card));
        mark_used(own[i]);
        return true;
      }
    }
    return false;
  }
  if (valid_suit(suit) && (rank == 0 || rank == 15)) rank = rank == 0 ? lowest_of(seat, suit) : highest_of(seat, suit);
  if (!legal(seat, suit, rank)) return false;
  put_card(suit, rank);
  return true;
}

// The seat's lowest card of the suit above rank; 0 none.
int lowest_above(int seat, int suit, int rank) {
  for (int r = rank + 1; r <= 14; ++r)
    if (card_owner[suit][r] == seat) return r;
  return 0;
}

}  // namespace

int rule_condition_argument_count(int kind) {
  switch (kind) {
    case 6:
    case 9:
      return 1;
    case 2:
    case 5:
    case 8:
      return 2;
    case 3:
      return 3;
    default:
      return 0;
  }
}

int try_defender_rule(int rule, PlayNode* node) {
  if (rule < 0 || rule > 29 || rule > defender_rules_last) return 0;
  set_current_depth(node);
  int seat = node ? node->seat : seat_to_act;
  int index = node ? node->depth : play_index_now();
  if (!node) current_led_suit = trick_position > 1 ? trick_table[current_trick][1].suit : 0;
  if (!valid_seat(seat)) return 0;
  const int* v = defender_rules[rule];

  int i = 1;
  for (int c = 0; c <= v[0]; ++c) {
    if (i + 1 >= rule_action_index) break;
    int who = v[i], kind = v[i + 1];
    int args[3] = {0, 0, 0};
    int n = rule_condition_argument_count(kind);
    for (int a = 0; a < n && i + 2 + a < rule_action_index; ++a) args[a] = v[i + 2 + a];
    i += 2 + n;
    if (!condition_holds(who, kind, args, seat, index)) return 0;
  }

  int saved[5][15];
  bool dealt = false;
  if (!deal_rule_west_hand(v, saved, dealt)) {
    if (dealt) restore_owners(saved);
    return 0;
  }
  int action = v[rule_action_index];
  if (action == 0) return 1;
  if (!rule_card(action, seat)) {
    if (dealt) restore_owners(saved);
    return 0;
  }
  return 1;
}

int defender_heuristic_card(PlayNode* node) {
  if (!node) return 0;
  int me = node->seat;
  int p = trick_position;
  int led = current_led_suit;
  if (!valid_seat(me) || p <= 1 || p > 4 || !valid_suit(led)) return 0;
  const TrickPlay& before = trick_table[current_trick][p - 1];
  int win_seat = before.winner_player, win_rank = before.winner_rank, win_suit = before.winner_suit;
  int trumps = contract_trump_suit();
  int partner = partner_of(me);

  // 1. Predict the rest of the trick.
  int next = next_seat(me);
  for (int step = 0; step < (p == 2 ? 2 : (p == 3 ? 1 : 0)); ++step) {
    int seat = step == 0 ? next : next_seat(next);
    bool holds_led = suit_length[seat][led] > 0;
    bool ruffed = !is_trump(led) && is_trump(win_suit);
    if (!holds_led || ruffed) {
      if (!holds_led && trumps && suit_length[seat][trumps] > 0) {
        int top = highest_of(seat, trumps);
        bool beats = !is_trump(win_suit) || top > win_rank;
        if (beats || (step == 1 && seat == partner)) win_seat = seat, win_rank = top, win_suit = trumps;
      }
    } else {
      int top = highest_of(seat, led);
      if (win_suit == led && top > win_rank) win_seat = seat, win_rank = top, win_suit = led;
    }
  }
  // 2. Partner wins anyway.
  if (win_seat == partner) return 0;

  // 3. Beat.
  bool holds_led = suit_length[me][led] > 0;
  if ((holds_led || show_out_index[me][led] == 0) && win_suit == led) {
    int r = lowest_above(me, led, win_rank);
    if (r) return led * 30 + r;
  }
  if (p >= 3 && win_suit == led && show_out_index[me][led] == 0) {
    // A floating card of the led suit that beats the predicted winner, held by
    // me or by my partner; a partner's card comes to me in exchange for one of
    // mine, so the two defenders keep their numbers of cards.
    for (int list = 0; list < 2; ++list) {
      for (int i = 1; i <= 13; ++i) {
        int entry = pitch_lists[list][i];
        if (entry >= 0) continue;
        int card = entry_card(entry);
        int suit = code_suit(card), rank = code_rank(card);
        if (suit != led || !valid_rank(rank) || rank <= win_rank) continue;
        int holder = card_owner[suit][rank];
        if (holder == me) return suit * 30 + rank;
        if (holder != partner) continue;
        const int* other = pitch_lists[1 - list];
        for (int j = 1; j <= 13; ++j) {
          int e = other[j];
          if (e >= 0 || entry_used(e)) continue;
          int give = entry_card(e);
          int gs = code_suit(give), gr = code_rank(give);
          if (!valid_suit(gs) || !valid_rank(gr) || show_out_index[holder][gs] != 0) continue;
          if (card_owner[gs][gr] != me || (gs == led && !holds_led)) continue;
          card_owner[gs][gr] = holder;
          card_owner[suit][rank] = me;
          count_suit_lengths(1, 4, 1, 4);
          if (node->grown) node_west_hand_from_table(node);
          return suit * 30 + rank;
        }
      }
    }
  }
  // 4. Ruff.
  if ((show_out_index[me][led] != 0 || !holds_led) && !is_trump(led) && trumps && show_out_index[me][trumps] == 0) {
    bool any = !is_trump(win_suit);
    for (int r = 2; r <= 14; ++r)
      if (card_owner[trumps][r] == me && (any || r > win_rank)) return trumps * 30 + r;
    return 0;
  }
  return 0;
}

void choose_defender_card(PlayNode* node) {
  int t = current_trick, p = trick_position;
  int prev_t = p == 1 ? t - 1 : t;
  int prev_p = p == 1 ? 4 : p - 1;
  int seat = seat_to_play;
  if (!valid_seat(seat) || t < 1 || t > 13) return;

  // 1-3. Growth beyond the script's end, or the scripted card.
  if (defence_state != defence_script) grow_play_tree(current_node);
  current_child = 0;
  search_to_target = 0;
  set_current_depth(node);
  if (defence_state == defence_script && node) {
    apply_node_west_hand(node);
    put_card(node->suit, node->rank);
  }
  // The node that holds this card: the root for the opening lead, else the
  // first child of the current node (the scripted reply or the grown node).
  PlayNode* child = nullptr;
  if (current_node) child = (current_node == play_tree_root && t == 1 && p == 1) ? current_node : current_node->children[0];
  // Without a node the heuristic still needs the seat and the play index.
  PlayNode stand_in{};
  stand_in.seat = seat;
  stand_in.depth = 4 * (t - 1) + p;
  stand_in.last_child = -1;

  // 4. The trick search.
  bool chosen = false;
  int held = cards_held(seat);
  if ((defence_state == defence_search || held < 5) && prev_t >= 1) {
    search_to_target =
        (defence_state != defence_search || held < 5 || (p == 4 && held == 5)) ? 1 : 0;
    int result = search_tricks(prev_t, prev_p);
    if (result == tricks_needed) {
      search_to_target = 0;
      defence_state = defence_rules;
    } else if (record_is_legal(seat)) {
      copy_record_into(child, seat);
      chosen = true;
    }
  }

  // 5-7. The rules, the heuristic and the fallbacks.
  if (!chosen && (defence_state == defence_rules && search_to_target != 1)) {
    int matched = -1;
    for (int r = 0; r <= defender_rules_last && r < 30; ++r) {
      if (try_defender_rule(r, child)) {
        matched = r;
        break;
      }
    }
    if (matched >= 0) {
      if (child && child->grown) node_west_hand_from_table(child);
      if (defender_rules[matched][rule_action_index] == 0) {
        // A rule that only re-deals: the card is chosen as if none matched
        // (the record may still hold a card of an earlier line).
        matched = -1;
      } else {
        copy_record_into(child, seat);
      }
    }
    set_current_depth(child);
    int heuristic = 0;
    if (matched < 0 || ew_tricks == 13 - tricks_needed) heuristic = defender_heuristic_card(child ? child : &stand_in);
    if (heuristic >= 1 && legal(seat, heuristic / 30, heuristic % 30)) {
      put_card(heuristic / 30, heuristic % 30);
      defence_state = defence_search;
    } else if (matched < 0) {
      fallback_card(seat);
    }
    copy_record_into(child, seat);
  }
  // A scripted or search card the seat cannot play (a damaged script) is
  // replaced by an ordinary choice.
  if (!record_is_legal(seat)) {
    set_current_depth(child);
    fallback_card(seat);
  }

  // 8. The tree moves on with the program's card.
  if (current_node && current_node->last_child >= 0 && current_node != play_tree_root)
    current_node = current_node->children[0];
  current_child = -1;
  // A script's Free node ends the script (a grown node's type only records
  // the state it was made in).
  if (current_node && !current_node->grown && current_node->node_type == node_free &&
      defence_state != defence_search) {
    defence_state = defence_rules;
    if (script_end_latch == 99) {
      script_end_latch = script_end_depth = current_node->depth;
      for (int i = 0; i <= 13; ++i) {
        int w = current_node->pitch_west[i], e = current_node->pitch_east[i];
        pitch_lists[0][i] = w > 100 ? -(w - 100) : w;
        pitch_lists[1][i] = e > 100 ? -(e - 100) : e;
      }
    }
  }
}
