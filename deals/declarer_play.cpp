// The declarer play loop: start of play, the student's card, the program's
// card (the handler of message 1028, here a direct nested call), play_card
// with the completion of a trick and the hand-over of the turn, the selection
// helpers and the end of the deal.
//
// Invariant: every card goes through play_card; a complete trick (position 5)
// is finished only by play_card's second call from stop_trick_end_blink, and
// no card is committed while it waits. The nested chain student card ->
// play_card -> program_plays -> play_card stops at every trick whose pause
// starts.
#include "deals/declarer_play.h"

#include <cstdlib>

#include "deals/deal_tools.h"
#include "lessons/book_file.h"
#include "deals/forced_cards.h"
#include "deals/opener.h"
#include "deals/play_editors.h"
#include "deals/play_messages.h"
#include "deals/trick_search.h"
#include "lessons/answer_entry.h"
#include "lessons/card_entry.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "shell/options.h"
#include "table/card_flight.h"
#include "table/play_window.h"
#include "table/table_dormant.h"
#include "table/repaint.h"
#include "table/toolbar.h"

int remembered_suit[5];
int show_out_index[5][5];
int opening_lead_in_flight;

namespace {

// autoplay_interval as it was at the end of the previous card.
int previous_autoplay_interval;

// Message 1028 is sent, not posted: the table window's handler calls
// program_plays at once. Without a table window (tests, tools) the call is
// made directly, so the program's seats still play.
void send_program_play() {
  if (play_window_exists()) {
    platform::send_message(play_window, program_plays_message);
  } else {
    program_plays();
  }
}

// The student's card moves the play tree on (declarer-play deals only).
void follow_tree_with_student_card() {
  if (!current_node) {
    // No script to follow: the trick search defends.
    if (defence_state == defence_script) defence_state = defence_search;
    current_child = -1;
    return;
  }
  if (defence_state == defence_script && current_node->last_child < 0) {
    // The script has no card here for the student: the search defends from
    // this card on, and the tree grows from it as beyond a Dead node.
    defence_state = defence_search;
    script_end_latch = script_end_depth = current_node->depth + 1;
  }
  // The search or the rules may take over while the script still has cards
  // here (a defender with few cards left): the student's card then follows
  // the script's alternatives as before, and nothing is grown beside them.
  bool beyond_script = defence_state != defence_script && !has_script_child(current_node);
  if (beyond_script) grow_play_tree(current_node);
  current_child = 0;
  search_to_target = 0;
  // Beyond the script the card goes to the first child (the one just grown);
  // in the script to the alternative of the card played or one touching it,
  // else to the lowest alternative.
  int slot = -1;
  if (beyond_script) {
    slot = current_node->last_child >= 0 ? 0 : -1;
  } else {
    slot = find_matching_child(current_node, seat_to_play, selected_rank, selected_suit);
    if (slot < 0) {
      for (int i = 0; i <= current_node->last_child && i < 6; ++i) {
        PlayNode* child = current_node->children[i];
        if (child && (slot < 0 || child->rank < current_node->children[slot]->rank)) slot = i;
      }
    }
  }
  if (slot < 0 || !current_node->children[slot]) return;
  current_node = current_node->children[slot];
  if (current_node->last_child >= 0) return;
  if (defence_state == defence_script && current_node->node_type == node_dead) {
    defence_state = defence_search;
    script_end_latch = script_end_depth = current_node->depth;
  }
  if (current_node->node_type != node_bound) {
    current_child = -1;
    // A grown node takes the card played; the script's own nodes stay as
    // the file gave them, so that restart finds the script unchanged.
    if (defence_state != defence_script && current_node->grown) {
      current_node->rank = selected_rank;
      current_node->suit = selected_suit;
      current_node->seat = seat_to_play;
    }
  }
}

// A card of a declarer-play deal against the line the student played here
// before: at the first difference the deal leaves the line (and outside a
// book next and run to end go grey).
void compare_with_played_line(int index, int code) {
  if (played_line_loaded != 1 || line_deviation != 0 || index < 1 || index > 52) return;
  if (card_list[index] == code) return;
  line_deviation = 1;
  line_deviation_index = index;
  if (book_open != 1) {
    enable_nav_button(3, 0);
    enable_nav_button(4, 0);
  }
}

}  // namespace

void start_play() {
  first_auction_row = 1;
  first_auction_column_row = 1;
  defence_state = defence_script;
  script_end_latch = script_end_depth = 99;
  ns_tricks = ew_tricks = 0;
  current_trick = 1;
  trick_position = 1;
  contract_made = contract_defeated = 0;
  selected_rank = selected_suit = 0;
  seat_to_play = 0;
  // A pause left running by an earlier file would swallow the first card,
  // and a rating box left from the last play would hold the next pause.
  trick_pause_count = 0;
  if (rating_state == -2) rating_state = 0;
  opening_lead_in_flight = 0;
  if (program_mode == 1) {
    declarer = 1;
    dummy = 3;
  }
  for (int seat = 1; seat <= 4; ++seat) {
    remembered_suit[seat] = 1;
    for (int suit = 1; suit <= 4; ++suit) {
      show_out_index[seat][suit] = 0;
      highlighted_suits[seat][suit] = 0;
      suit_length[seat][suit] = 0;
      start_length[seat][suit] = 0;
    }
  }
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) {
      int owner = std::abs(card_owner[suit][rank]);
      card_owner[suit][rank] = owner;
      quick_card_marks[suit][rank] = 0;
      highlighted_cards[suit][rank] = 0;
      if (valid_seat(owner)) {
        suit_length[owner][suit] += 1;
        start_length[owner][suit] += 1;
      }
    }
  }
  count_suit_lengths(1, 4, 1, 4);
  for (auto& trick : trick_table)
    for (auto& record : trick) record = TrickPlay{};
  for (int t = 0; t < 15; ++t) trick_winner[t] = led_suit[t] = trick_leader[t] = 0;
  for (auto& list : pitch_lists)
    for (int& entry : list) entry = 0;
  current_node = play_tree_root;
  current_child = -1;
  if (!board_from_memory) seat_to_play = 2;
  trick_table[1][1].player = seat_to_play;
}

int select_card_for_seat(int suit, int rank, int commit) {
  if (!valid_suit(suit) || !valid_rank(rank) || !valid_seat(seat_to_play)) return 0;
  if (card_owner[suit][rank] != seat_to_play) return 0;
  selected_suit = suit;
  selected_rank = rank;
  if (commit) commit_card();
  return 1;
}

void commit_card() {
  contract_made = contract_defeated = 0;
  if (trick_position == 5) {
    // A complete trick waits: it is finished first, never overwritten.
    stop_trick_end_blink();
    if (trick_position == 5) return;
  }
  if (trick_pause_count > 0) {
    trick_pause_count = 0;
    kill_play_window_timer(trick_pause_timer);
  }
  int t = current_trick, p = trick_position;
  if (t < 1 || t > 13 || p < 1 || p > 4) return;
  if (!valid_suit(selected_suit) || !valid_rank(selected_rank)) return;
  int owner = card_owner[selected_suit][selected_rank];
  if (!valid_seat(owner)) return;

  if (valid_seat(seat_to_play)) remembered_suit[seat_to_play] = selected_suit;
  trick_table[t][p].rank = selected_rank;
  trick_table[t][p].suit = selected_suit;
  seat_to_play = owner;
  revealed_hand_hook();
  if (program_mode == 1) follow_tree_with_student_card();

  if (user_call_pending == 1 && script_autoplay != 1) changes_saved = 0;
  bool opening_lead = t == 1 && p == 1;
  play_card();
  // Entering cards, or a board rebuilt from memory: the position's annotation
  // is kept and the next one's shown.
  if ((entry_active || board_from_memory == 1) && program_mode != 4) {
    store_card_annotation();
    show_card_annotation();
  }
  if (play_window_exists() && quick_play == 0 && step_list_mode == 0) repaint_table(0);

  user_call_pending = 0;
  if (opening_lead && program_mode != 1) {
    // The opening lead of a script's deal: the auction names declarer.
    if (contract_level > 0 && valid_seat(last_bidder)) {
      int found = find_declarer(last_bidder, last_bid_strain);
      declarer = found > 0 ? found : last_bidder;
      dummy = partner_of(declarer);
    }
    if (play_window_exists()) {
      opening_lead_in_flight = 1;
      animate_card_to_trick(1);
      opening_lead_in_flight = 0;
    }
    if (dummy > 0) {
      set_seat_to_act(dummy);
      seat_visibility[dummy] = -1;
    }
    if (play_window_exists()) repaint_table(1);
  }
  if (program_mode == 2 && entry_active && current_trick < 14 && step_list_mode == 0) {
    open_card_entry_box();
  }
  after_card_hook();
  entry_box_hook();
}

void program_plays() {
  if (contract_made == 1 || contract_defeated == 1) return;
  if (current_trick < 1 || current_trick > 13 || trick_position < 1 || trick_position > 4) return;
  PlayNode* node = current_node;
  if (current_child >= 0) node = current_node ? current_node->children[current_child] : nullptr;
  if (!node && defence_state == defence_script) {
    // The script ends without a card for the defence: the search takes over.
    defence_state = defence_search;
    int depth = current_node ? current_node->depth : 0;
    script_end_latch = script_end_depth = depth;
  }
  choose_defender_card(node);
  const TrickPlay& chosen = trick_table[current_trick][trick_position];
  if (!valid_suit(chosen.suit) || !valid_rank(chosen.rank) || card_owner[chosen.suit][chosen.rank] != seat_to_play)
    return;  // the seat has no card to play (a damaged deal)

  if (previous_autoplay_interval > 1) set_seat_to_act(0);
  bool lead = current_trick == 1 && trick_position == 1;
  if (lead) opening_lead_in_flight = 1;
  play_card();
  if (lead) opening_lead_in_flight = 0;
  if (play_window_exists()) {
    if (lead) {
      set_seat_to_act(2);
      animate_card_to_trick(1);
      if (pictures_of_cards != 1) {
        set_seat_to_act(3);
        if (dummy > 0) seat_visibility[dummy] = -1;
      }
    }
    repaint_table(1);
  } else if (lead && dummy > 0) {
    // Without a table window no flight shows the dummy: show it at once.
    seat_visibility[dummy] = -1;
  }
  after_card_hook();
}

namespace {

// The card in the record (t, p) goes into the trick: its player, the winner
// so far, the led suit or the player's show-out mark, the declarer side's
// tricks before it, and its owner and length.
void record_card_in_trick(int t, int p) {
  TrickPlay& record = trick_table[t][p];
  record.player = seat_to_play;
  if (p < 4) trick_table[t][p + 1].winner_player = -1;
  if (p == 1) {
    record.winner_player = record.player;
    record.winner_rank = record.rank;
    record.winner_suit = record.suit;
    led_suit[t] = record.suit;
    trick_leader[t] = seat_to_play;
  } else {
    const TrickPlay& before = trick_table[t][p - 1];
    bool takes =
        card_takes_trick(record.suit, record.rank, before.winner_suit, before.winner_rank, contract_trump_suit());
    record.winner_player = takes ? record.player : before.winner_player;
    record.winner_rank = takes ? record.rank : before.winner_rank;
    record.winner_suit = takes ? record.suit : before.winner_suit;
    int led = led_suit[t];
    if (valid_seat(record.player) && valid_suit(led) && record.suit != led && show_out_index[record.player][led] == 0)
      show_out_index[record.player][led] = 4 * (t - 1) + p;
  }
  record.declarer_tricks = ns_tricks;
  if (valid_suit(record.suit) && valid_rank(record.rank)) {
    int& owner = card_owner[record.suit][record.rank];
    if (owner > 0) {
      owner = -owner;
      if (valid_seat(record.player)) suit_length[record.player][record.suit] -= 1;
    }
  }
}

// A declarer-play deal compares the card with the student's played line, and
// outside a book the point-count ranges follow it.
void follow_declarer_play_card(int t, int p, const TrickPlay& record) {
  compare_with_played_line(4 * (t - 1) + p, card_code(record.suit, record.rank));
  if (book_open != 0) return;
  // The point-count ranges start again after the opening lead; other
  // cards but the dummy's refine them (an inference that has no body).
  if (t == 1 && p == 1) {
    for (int seat = 1; seat <= 4; ++seat) reset_count_ranges(seat, 0);
  } else if (record.player != dummy) {
    infer_count_ranges_stub();
  }
}

// A card entered against a recorded play: the same card keeps the record,
// another one cuts the recorded play here and becomes its last card.
void check_against_recorded_play(const TrickPlay& record) {
  int index = next_card_index > 52 ? 52 : next_card_index;
  int code = card_code(record.suit, record.rank);
  if (index >= 1 && card_list[index] == code) {
    user_call_pending = 0;
  } else if (index >= 1) {
    claimed_tricks = -1;
    card_list[0] = index;
    card_list[index] = code;
    if (index < 52) card_list[index + 1] = 0;
  }
  if (entry_active) next_card_index += 1;
}

// The card flies to the table from its player (not the opening lead); a
// complete trick's winner is known to the flight.
void fly_card_to_trick(int t, const TrickPlay& record) {
  if (!play_window_exists() || (t == 1 && trick_position <= 2)) return;
  int previous = set_seat_to_act(record.player);
  if (trick_position == 5) trick_winner[t] = trick_table[t][4].winner_player;
  animate_card_to_trick(1);
  set_seat_to_act(previous);
}

// The first call for a complete trick: its winner leads next, its side
// counts it, the contract may be made or defeated, and the winner's text is
// written. True when the end-of-trick pause started (play goes on after it).
bool count_trick_and_pause(int t) {
  int winner = trick_table[t][4].winner_player;
  trick_winner[t] = winner;
  seat_to_play = winner;
  set_seat_to_act(t == 13 ? 0 : winner);
  if (play_window_exists()) repaint_table(0);
  if (winner == 1 || winner == 3) {
    ns_tricks += 1;
  } else {
    ew_tricks += 1;
    if (defence_state == defence_rules) defence_state = defence_search;
  }
  if (ns_tricks >= tricks_needed) contract_made = 1;
  if (13 - ew_tricks < tricks_needed) contract_defeated = 1;
  if (program_mode != 4 && annotate_cards == 1) annotation_hook();
  format_trick_winner();
  bool pause = play_window_exists() && (stepping_back == 0 || trick_display_h == -1) && step_list_mode == 0 &&
               trick_display_h != 1 && restart_replay == 0 && playing_to_end == 0;
  if (!pause) return false;
  trick_pause_count = 1;
  set_play_window_timer(trick_pause_timer, 400);
  return true;
}

// After the pause (or without one): the trick goes to the quitted row and
// its winner leads the next one.
void gather_complete_trick(int t) {
  if (trick_pause_count != 0 && stepping_back == 0) {
    trick_pause_count = 0;
    repaint_table(quick_play == 1 ? 0 : 1);
  }
  current_trick = t + 1;
  trick_position = 1;
  update_claim_button();
  if (play_window_exists()) gather_trick(1);
  if (current_trick == 14 && program_mode == 2 && match_header_seen && !pairs_event) {
    // A match board played out ends as a claimed one does: the tricks
    // taken, then the result line with the swing.
    show_play_result();
    score_shown_board();
  }
  if (current_trick < 14) {
    trick_leader[current_trick] = seat_to_play;
    trick_table[current_trick][1].player = seat_to_play;
    trick_table[current_trick][1].declarer_tricks = ns_tricks;
  }
}

// The turn after the card: the end of a declarer-play deal, the program's
// next card (nested), or the student's choice with take-back allowed.
void hand_over_turn() {
  if (program_mode == 1 && (contract_made == 1 || contract_defeated == 1)) {
    finish_declarer_play();
  } else if (valid_seat(seat_to_play) && seat_visibility[seat_to_play] == 1 && current_trick < 14 &&
             program_mode == 1 && seat_to_play != 3) {
    send_program_play();
  } else if (current_trick < 14) {
    select_default_suit();
    // In declarer play there is something to take back only once the
    // student has played a card after the opening lead.
    bool something_played = program_mode != 1 || current_trick > 1 || trick_position > 2;
    if ((program_mode == 1 || (program_mode == 2 && entry_active)) && autoplay_interval <= 0 && something_played) {
      enable_nav_button(0, 1);
      enable_nav_button(1, 1);
      selection_hook();
    }
  }
}

}  // namespace

void play_card() {
  const int t = current_trick, p = trick_position;
  if (t < 1 || t > 13) return;
  if (trick_pause_count == 0) {
    if (p < 1 || p > 4) return;
    typed_key_state = 0;
    record_card_in_trick(t, p);
    const TrickPlay& record = trick_table[t][p];
    if (quick_play != 2 && saved_quick_play != 2) play_sound_hook();
    if (program_mode == 1) follow_declarer_play_card(t, p, record);
    if (user_call_pending == 1) check_against_recorded_play(record);
    trick_position = p + 1;
    fly_card_to_trick(t, record);
  }

  if (trick_position == 5) {
    if (trick_pause_count == 0 && count_trick_and_pause(t)) return;
    gather_complete_trick(t);
  } else {
    seat_to_play = next_seat(seat_to_play);
    set_seat_to_act(seat_to_play);
    trick_table[t][trick_position].player = seat_to_play;
  }
  hand_over_turn();
  previous_autoplay_interval = autoplay_interval;
  auto_play_forced_card();
}

void select_default_suit() {
  int seat = seat_to_play;
  if (!valid_seat(seat)) return;
  int led = (trick_position > 1 && trick_position < 5) ? led_suit[current_trick] : 0;
  if (trick_position != 1 && valid_suit(led) && suit_length[seat][led] > 0) {
    selected_suit = led;
  } else {
    int suit = valid_suit(remembered_suit[seat]) ? remembered_suit[seat] : 1;
    for (int i = 0; i < 4; ++i) {
      if (suit_length[seat][suit] > 0) {
        selected_suit = suit;
        break;
      }
      suit = suit % 4 + 1;
    }
  }
  if (program_mode == 2 && !entry_active && script_autoplay != 1) selected_suit = 0;
  if (play_window_exists()) selected_rank = 15;
}

int first_card_of_selected_suit() {
  if ((program_mode == 2 && !entry_active) || program_mode == 4) return 15;
  if (!valid_seat(seat_to_play) || !valid_suit(selected_suit)) return 0;
  for (int rank = 2; rank <= 14; ++rank)
    if (card_owner[selected_suit][rank] == seat_to_play) return rank;
  return 0;
}

namespace {

void select_extreme_card(bool highest) {
  int seat = seat_to_play;
  if (!valid_seat(seat)) return;
  if (!valid_suit(selected_suit) || suit_length[seat][selected_suit] == 0) select_default_suit();
  if (!valid_suit(selected_suit)) return;
  if (suit_length[seat][selected_suit] > 1 || !valid_rank(selected_rank)) {
    deal_changed_hook();
    for (int i = 2; i <= 14; ++i) {
      int rank = highest ? 16 - i : i;
      if (card_owner[selected_suit][rank] == seat) {
        selected_rank = rank;
        break;
      }
    }
    selection_hook();
  }
  commit_card();
}

}  // namespace

void select_highest_card() { select_extreme_card(true); }
void select_lowest_card() { select_extreme_card(false); }

void program_turn_check() {
  if (program_mode != 1 || current_trick >= 14 || trick_position > 4) return;
  if (!valid_seat(seat_to_act) || seat_visibility[seat_to_act] != 1 || seat_to_act == 3) return;
  if (contract_made == 1 || contract_defeated == 1) return;
  program_plays();
}

void finish_declarer_play() {
  close_question_box();
  if (contract_defeated == 1) {
    result_incorrect();
  } else if (movie_shown != 1) {
    if (contract_made == 1) {
      result_correct();
    } else {
      result_incomplete();
    }
  }
  after_result_hook();
}

void claim_declarer_play() {
  // A trick waiting for its pause is completed first.
  stop_trick_end_blink();
  enable_nav_button(3, 0);
  enable_nav_button(4, 0);
  // The search starts from the last card played; before the opening lead
  // there is none, and nothing to claim.
  int t = trick_position == 1 ? current_trick - 1 : current_trick;
  int p = trick_position == 1 ? 4 : trick_position - 1;
  if (t < 1 || t > 13 || p < 1 || p > 4) return;
  // The claim counts to the contract exactly, however long it takes.
  long saved_budget = search_node_budget;
  search_node_budget = 0;
  build_sorted_hands();
  search_to_target = 1;
  int result = search_tricks(t, p);
  search_to_target = 0;
  search_node_budget = saved_budget;
  if (result >= tricks_needed)
    contract_made = 1;
  else
    contract_defeated = 1;
  update_claim_button();
  finish_declarer_play();
  show_deal_result();
}
