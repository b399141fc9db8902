// Stepping through the open content: next, back, restart, first page of the
// chapter, run to the end, the book's return to a chapter position after a
// side trip, and the enabled state of the step buttons.
// Invariant: back and restart replay the text from offset 0 in fast mode to
// an earlier stop; every replay returns with target_step -1 and quick_play 0.
#include <cctype>

#include "deals/deal_file.h"
#include "deals/declarer_play.h"
#include "deals/deal_model.h"
#include "deals/deal_tools.h"
#include "deals/opener.h"
#include "deals/play_tree.h"
#include "deals/take_back.h"
#include "lessons/answer_entry.h"
#include "lessons/book.h"
#include "lessons/question_panel.h"
#include "lessons/hotspots.h"
#include "lessons/questions.h"
#include "platform/window.h"
#include "script/deal_tokens.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "shell/command_state.h"
#include "table/bidding_box.h"
#include "table/card_flight.h"
#include "table/contents.h"
#include "table/play_window.h"
#include "table/table_dormant.h"
#include "table/repaint.h"
#include "table/toolbar.h"

int nav_button_enabled[6];
int step_back_running = 0;
int back_to_previous_chapter = 0;
int opening_previous_chapter = 0;
int replaying_position = 0;
int restart_chapter = 0;
int playing_to_end = 0;
int restart_loop = 0;
int restart_replay = 0;
int replay_step = -1;
int autoscroll_state = 0;

namespace {

const int nav_commands[6] = {1031, 1030, 104, 1064, 1065, 1143};

int previous_page = -1;  // the declarer-play deal's page before the last change

bool in_script() { return program_mode == 2; }

// A single-hand file shown as a script.
bool hand_layout() { return program_mode == 2 && hand_layout_loaded == 1; }

bool auction_at_first_cell() {
  const int first_column = auction_start_column >= 1 && auction_start_column <= 4 ? auction_start_column : 1;
  return auction_row == 1 && auction_column == first_column;
}

int calls_in_grid() {
  int n = 0;
  for (int row = 1; row <= 20; ++row)
    for (int column = 1; column <= 4; ++column)
      if (auction_grid[row][column].level != 0 || auction_grid[row][column].call != 0) ++n;
  return n;
}

// Recorded calls the running auction has not had yet, or recorded cards
// left once the auction has ended in a contract.
bool recorded_calls_left() { return next_call_index < call_count && pass_count < 3 && auction_row != -1; }
bool recorded_cards_left() {
  return (pass_count >= 3 || auction_row == -1) && tricks_needed > 6 && next_card_index >= 1 &&
         next_card_index <= card_list[0] && next_card_index <= 52;
}

// Back in a hand layout: the last recorded card, or with no card played the
// last call. The call index follows the calls left in the grid, so that next
// applies the call taken back again.
void take_back_hand_layout_step() {
  if (current_trick > 1 || trick_position > 1) {
    undo_card();
    if (next_card_index > 1) --next_card_index;
  } else if (!auction_at_first_cell()) {
    undo_call();
    next_call_index = calls_in_grid();
  }
}

// What a step can change in a hand layout or a script: no change means no progress.
long position_mark() {
  return ((static_cast<long>(resume_offset) * 1000 + step_count) * 128 + next_call_index) * 64 + next_card_index;
}

int current_segment() { return target_segment >= 1 ? target_segment : 1; }

// The first page of the current deal record, or the start of the text.
bool at_record_start() {
  const int index = deal_record_index >= 0 && deal_record_index < deal_record_table_size ? deal_record_index : 0;
  return step_count <= deal_record_steps[index] + 1;
}

// In a match movie: the token after the pending stop is QX (a board's end).
bool at_board_end() {
  if (resume_offset <= 0) return false;
  int bar = resume_offset;
  while (bar < script_text_size && script_text[bar] != 0 && script_text[bar] != '|') ++bar;
  if (bar >= script_text_size || script_text[bar] != '|' || bar < 2) return false;
  return std::toupper(static_cast<unsigned char>(script_text[bar - 2])) == 'Q' &&
         std::toupper(static_cast<unsigned char>(script_text[bar - 1])) == 'X';
}

void end_replay_target() {
  // A replay whose target lies beyond the last stop leaves no target behind.
  target_step = -1;
}

void take_back_step_cards() {
  for (int i = 0; i < card_undo_count; ++i) {
    const TrickPlay* record = last_played_record();
    if (!record) break;
    const int saved = quick_play;
    if (valid_suit(record->suit) && valid_rank(record->rank) && quick_card_marks[record->suit][record->rank] == 2)
      quick_play = 2;
    undo_card();
    quick_play = saved;
  }
  for (int i = 0; i < card_redo_count && current_trick <= 13; ++i) {
    if (!finish_waiting_trick()) break;
    const TrickPlay& record = trick_table[current_trick][trick_position];
    if (!valid_suit(record.suit) || !valid_rank(record.rank)) break;
    selected_suit = record.suit;
    selected_rank = record.rank;
    const int saved = quick_play;
    if (quick_card_marks[record.suit][record.rank] == 2) quick_play = 2;
    commit_card();
    quick_play = saved;
    finish_waiting_trick();
  }
}

// ---- Step back --------------------------------------------------------------

// Ends a running trick pause for a step back (the TC H setting does not hold
// it); the turn is checked unless the trick was complete.
void end_trick_pause_for_back() {
  stepping_back = 1;
  const int saved_hold = trick_display_h;
  trick_display_h = 0;
  const bool was_complete = trick_position == 5;
  stop_trick_end_blink();
  trick_display_h = saved_hold;
  if (!was_complete) program_turn_check();
}

// A declarer-play deal that was made or defeated is neither after a step back.
void clear_finished_deal_marks() {
  if (program_mode != 1 || !(contract_made || contract_defeated)) return;
  contract_made = contract_defeated = 0;
  repaint_play_window(1);
}

// A script at step 2 or later replays to the stop before, unless entry runs
// or automatic play has moved on since it was switched on.
bool can_replay_to_previous_stop() {
  const bool autoplay_unchanged =
      script_autoplay == 0 ||
      (current_trick == autoplay_start_trick && trick_position == autoplay_start_position);
  return in_script() && step_count >= 2 && entry_mode == 0 && autoplay_unchanged;
}

// The replay from the text's start to the stop before the current one; its
// record is the one before when the current page is the first of its record.
void replay_to_previous_stop() {
  target_step = step_count - 1;
  target_record_index =
      (deal_record_index > 0 && step_count == deal_record_steps[deal_record_index] + 1) ? deal_record_index - 1
                                                                                        : deal_record_index;
  step_count = 0;
  quick_play = 2;
  run_movie(-current_segment());
  end_replay_target();
  stepping_back = 0;
  target_record_index = -1;
  quick_play = 0;
  update_nav_buttons();
  repaint_play_window(0);
}

// At the first page of a book's chapter after the first, back leads to the
// previous chapter.
bool can_return_to_previous_chapter() {
  return book_open && current_chapter > 0 && in_script() && step_count < 2 && script_autoplay == 0 &&
         (!hand_layout() || auction_at_first_cell());
}

// The previous chapter, shown at the last page of its deal.
void return_to_previous_chapter() {
  opening_previous_chapter = 1;
  link_record_index = -1;
  back_to_previous_chapter = 1;
  previous_chapter();
  replaying_position = 1;
  opening_previous_chapter = 0;
  play_to_deal_end();
  replaying_position = 0;
  back_to_previous_chapter = 0;
}

// Back without a replay: a hand layout's last step, entry's or a rebuilt
// board's last card (at the first card the last call), or a declarer-play
// deal's last card after the opening lead.
void take_back_directly() {
  if (hand_layout() && entry_mode == 0 && script_autoplay == 0) {
    take_back_hand_layout_step();
    update_nav_buttons();
  } else if (board_from_memory == 1 || (entry_mode > 0 && in_script())) {
    if (board_from_memory == 1 && next_card_index > 1 && card_list[0] == 0) next_card_index = 1;
    if (current_trick == 1 && trick_position == 1) undo_call();
    else undo_card();
    if (in_script()) update_nav_buttons();
  } else if (program_mode == 1 || script_autoplay == 1) {
    if (script_autoplay == 1 || current_trick > 1 || trick_position > 2) undo_card();
    if (in_script()) update_nav_buttons();
  }
}

// ---- Restart --------------------------------------------------------------

// Ends a running trick pause for a restart; the turn is checked unless the
// trick was complete.
void end_trick_pause_for_restart() {
  stepping_back = 1;
  const bool was_complete = trick_position == 5;
  stop_trick_end_blink();
  stepping_back = 0;
  if (!was_complete) program_turn_check();
}

// What a step back can change in a hand layout.
long layout_mark() { return position_mark() * 100 + current_trick * 10 + trick_position + auction_row * 7; }

// Back step by step to the layout's start: no card played, no call made.
void restart_hand_layout() {
  if (play_window) step_list_mode = 1;
  restart_loop = 1;
  record_found = 0;
  while (record_found == 0 &&
         !(current_trick == 1 && trick_position == 1 && step_count <= 1 && auction_at_first_cell())) {
    const long before = layout_mark();
    step_back();
    if (layout_mark() == before) break;
  }
  record_found = 0;
  restart_loop = 0;
  step_list_mode = 0;
  target_step = 0;
  update_nav_buttons();
  repaint_play_window(0);
}

// The deal from its opening lead, which the program plays.
void restart_declarer_deal() {
  write_played_line();
  current_trick = 1;
  trick_position = 1;
  seat_visibility[1] = -1;
  seat_visibility[2] = seat_visibility[3] = seat_visibility[4] = 1;
  question_open = 0;
  const int saved_keep = keep_script_nodes;
  keep_script_nodes = 1;
  free_play_tree(play_tree_root);
  keep_script_nodes = saved_keep;
  bidding_box_shown = 0;
  start_play();
  reset_auction_markers();
  if (!book_open) enable_play_commands();
  seat_to_act = 2;
  repaint_play_window(1);
  if (play_window) platform::send_message(play_window, 1028);
  focus_question_controls();
}

// At the first page of a record the restart goes to the record before
// (not for the chapter's first page). True when it did.
bool go_back_a_record() {
  if (restart_chapter != 0 || deal_record_index <= 0 || step_count != deal_record_steps[deal_record_index] + 1)
    return false;
  --deal_record_index;
  return true;
}

// Replays the text from its start to the step given, as a restart.
void replay_for_restart(int target) {
  step_count = 0;
  target_step = target;
  lesson_replay = 1;
  quick_play = 2;
  restart_replay = 1;
  run_movie(-current_segment());
  end_replay_target();
  lesson_replay = 0;
  quick_play = 0;
  restart_replay = 0;
}

// The step into the record's first page, run through its QX; it left the
// score view, so a match shows its mode and board buttons again.
void step_into_record_page() {
  step_forward();
  if (match_header_seen) {
    update_mode_buttons();
    update_board_buttons();
  }
}

// A script replays to the first page of its current deal record (to the
// first stop for the chapter's first page).
void restart_script() {
  const bool went_back = go_back_a_record();
  const int record = deal_record_index;
  const int record_steps = deal_record_steps[record];
  replay_for_restart(restart_chapter ? 0 : record_steps);
  hold_repaint = 1;
  // The replay stopped before the record's first page.
  if (deal_record_count > 0 && restart_chapter == 0 && step_count - 1 != record_steps &&
      (step_count > 0 || (went_back && record == 1)))
    step_into_record_page();
  hold_repaint = 0;
  update_nav_buttons();
  repaint_play_window(0);
}

// ---- Run to end --------------------------------------------------------------

// A declarer-play deal's recorded line, fast, card by card. The line is read
// at the play's own position: the program's defenders play inside
// commit_card, and a card that left the line ends it.
void play_recorded_line_to_end() {
  quick_play = 2;
  while (current_trick <= 13 && line_deviation == 0) {
    if (!finish_waiting_trick()) break;
    const int index = 4 * (current_trick - 1) + trick_position;
    if (current_trick > 13 || index < 1 || index > card_list[0] || index > 52) break;
    const int code = card_list[index];
    if (!valid_card_code(code) || card_owner[code_suit(code)][code_rank(code)] <= 0) break;
    const int before = current_trick * 10 + trick_position;
    selected_suit = code_suit(code);
    selected_rank = code_rank(code);
    commit_card();
    finish_waiting_trick();
    if (current_trick * 10 + trick_position == before) break;
  }
  quick_play = 0;
}

// Entry applies the recorded calls and cards that remain.
void advance_entry_to_end() {
  const int saved = quick_play;
  quick_play = 1;
  while (next_call_index < call_count || (next_card_index >= 1 && next_card_index <= card_list[0])) {
    const long before = position_mark();
    advance_auction();
    if (position_mark() == before) break;
  }
  quick_play = saved;
  repaint_play_window(0);
}

}  // namespace

void close_bid_box() {
  if (!in_script() || match_editor == 1 || entry_mode == 2) return;
  question_open = 0;
  answer_choice_last = -1;
  bidding_box_shown = 0;
}

void continue_movie() {
  // A banner belongs to one page; a hand layout keeps its own.
  if (hand_layout_loaded != 1) title_banner_flag = 0;
  // A card may follow: a trick waiting for its pause is completed first.
  finish_waiting_trick();
  if (contents_pass == 1) {
    contents_pass = 0;
    destroy_continue_button();
    show_contents();
    return;
  }
  run_movie((stop_segment >= 1 ? stop_segment : 1) + 1000);
  update_nav_buttons();
}

void step_forward() {
  cancel_link_hover();
  if (replay_to_position(3)) return;
  if (selection_screen >= 1) {
    ++list_page;
    repaint_play_window(0);
    return;
  }
  stop_trick_end_blink();
  close_bid_box();
  if (resume_offset > 0 && entry_mode == 0) {
    continue_movie();
    update_nav_buttons();
    if (big_text == 1) repaint_play_window(1);
    else if (text_mode == 1) repaint_play_window(0);
  } else if (search_state == 2 || !hand_layout()) {
    search_state = 0;
  } else {
    if (autoscroll_state == 0) enable_nav_button(1, 1);
    advance_auction();
    update_nav_buttons();
  }
}

void step_back() {
  cancel_link_hover();
  if (replay_to_position(1)) return;
  if (selection_screen >= 1) {
    if (list_page > 0) --list_page;
    repaint_play_window(0);
    return;
  }
  end_trick_pause_for_back();
  clear_finished_deal_marks();
  if (restart_loop != 1) step_back_running = 1;
  close_bid_box();
  take_back_step_cards();
  if (can_replay_to_previous_stop()) replay_to_previous_stop();
  else if (can_return_to_previous_chapter()) return_to_previous_chapter();
  else take_back_directly();
  focus_question_controls();
  step_back_running = 0;
  stepping_back = 0;
}

void restart_deal() {
  cancel_link_hover();
  if (replay_to_position(0)) return;
  if (selection_screen >= 1) {
    list_page = 0;
    repaint_play_window(0);
    return;
  }
  close_bid_box();
  if (hand_layout()) {
    end_trick_pause_for_restart();
    restart_hand_layout();
  } else if (program_mode == 1) {
    end_trick_pause_for_restart();
    restart_declarer_deal();
  } else if (in_script()) {
    restart_script();
  }
}

void play_to_deal_end() {
  search_state = 1;
  quick_play = 2;
  record_found = 0;
  if (resume_offset > 0 || (hand_layout() && (recorded_calls_left() || recorded_cards_left()))) {
    while (search_state == 1 && record_found == 0) {
      const long before = position_mark();
      step_forward();
      // A step that made no progress ends the search (a hand layout's last
      // recorded card leaves nothing to search for).
      if (position_mark() == before) break;
    }
  }
  const int ended_at_file = search_state == 2;
  search_state = 0;
  quick_play = 0;
  playing_to_end = 1;
  script_fast_forward = 0;
  const int saved_replay = lesson_replay;
  lesson_replay = 1;
  // Only a replay inside this file: from its first step back would leave
  // for the chapter before.
  if (ended_at_file && step_count >= 2) step_back();
  lesson_replay = saved_replay;
  playing_to_end = 0;
  record_found = 0;
}

void run_to_end() {
  cancel_link_hover();
  if (replay_to_position(4)) return;
  if (selection_screen >= 1) {
    list_page = list_last_page;
    repaint_play_window(0);
    return;
  }
  stop_trick_end_blink();
  close_bid_box();
  if (in_script()) {
    play_to_deal_end();
    if (match_header_seen) {
      step_back();
      enable_nav_button(3, 0);
      enable_nav_button(4, 0);
    }
  } else if (program_mode == 1) {
    play_recorded_line_to_end();
  } else if (entry_mode > 0) {
    advance_entry_to_end();
  }
  // A deal read as text has no automatic stepping here: nothing changes.
  focus_question_controls();
}

int replay_to_position(int mode) {
  if (!book_open) return 0;
  // No return point: the content open is the chapter itself.
  if (replay_step < 0) return 0;
  const bool declarer_deal = program_mode == 1 &&
                             ((current_trick == 1 && trick_position < 3) || mode > 2 || restart_chapter == 1);
  const bool topic_return = topic_link_opened == 1 && in_script() && step_count <= 1 && mode == 1;
  if (!(declarer_deal || topic_return || mode == 9)) return 0;
  if (mode == 9) mode = 1;
  if (mode == 0) {
    const int index = deal_record_index > 0 ? deal_record_index - 1 : 0;
    replay_step = deal_record_steps[index];
  } else if (mode == 3) {
    replay_step += 2;
    target_record_index = link_record_index;
  } else if (topic_return) {
    target_record_index = link_record_index;
  } else if (mode == 1) {
    target_record_index = program_mode == 1 ? link_record_index - 1 : link_record_index;
  }
  if (restart_chapter == 1) replay_step = 0;
  const int return_step = replay_step;
  open_chapter(1);
  if (mode == 4) {
    replaying_position = 1;
    play_to_deal_end();
    if (program_mode != 1) link_record_index = -1;
    replaying_position = 0;
  } else {
    link_record_index = -1;
    lesson_replay = 1;
    quick_play = 2;
    replaying_position = 1;
    while (step_count < return_step && resume_offset > 0) {
      const int before = step_count;
      step_forward();
      if (step_count == before) break;
    }
    lesson_replay = 0;
    quick_play = 0;
    replaying_position = 0;
    target_record_index = -1;
    if (mode == 0 && restart_chapter == 0) step_forward();
  }
  replay_step = -1;
  return 1;
}

void end_session() {
  stop_trick_end_blink();
  program_turn_check();
  finish_declarer_play();
  focus_question_controls();
}

void stop_autoscroll() {
  stop_trick_end_blink();
  enable_nav_button(2, 0);
  enable_nav_button(3, 1);
  enable_nav_button(4, 1);
  const bool begun = pass_count >= 0;
  enable_nav_button(0, begun);
  enable_nav_button(1, begun);
  autoscroll_state = 0;
  focus_question_controls();
}

void set_current_page(int page) {
  const int old_page = current_page;
  current_page = page_last >= 0 && page > page_last ? page_last : page;
  if (program_mode == 4) {
    page_record_hook();
    page_reset_hook();
  }
  // The page list window that would redraw its markers never exists; a deal
  // read as text has only empty page hooks.
  if (program_mode == 1 && current_page != old_page) {
    apply_page_layout();
    previous_page = old_page;
  }
  focus_question_controls();
}

void enable_nav_button(int index, int on) {
  if (index < 0 || index > 5) return;
  nav_button_enabled[index] = on ? 1 : 0;
  if (play_window) enable_toolbar_command(nav_commands[index], on ? 1 : 0);
}

void update_nav_buttons() {
  if (autoscroll_state != 0 || program_mode == 4) return;
  enable_nav_button(2, 0);
  const bool match = match_header_seen != 0;
  const bool layout = hand_layout();
  const bool at_start = layout ? next_call_index == 0 && auction_at_first_cell()
                               : step_count < 2 || (match && at_record_start());
  if (at_start) {
    enable_nav_button(1, book_open && current_chapter > 0);
    enable_nav_button(0, 0);
    enable_nav_button(5, 0);
  } else {
    enable_nav_button(1, 1);
    enable_nav_button(5, 1);
    const bool restart_off = book_open && (deal_record_count == 0 || !in_script() ||
                                           (deal_record_index < 2 && at_record_start()));
    enable_nav_button(0, !restart_off);
  }
  const bool board_end = match && at_board_end();
  const bool passed_out = (pass_count >= 3 || auction_row == -1) && tricks_needed < 7 && pass_count >= 0;
  const bool later_step = step_count < segment_step_max[current_segment()] || resume_offset > 0;
  const bool recorded = recorded_calls_left() || (layout && recorded_cards_left());
  const bool forward = entry_mode == 0 ? later_step || recorded || passed_out
                                       : later_step || recorded_calls_left() ||
                                             (next_card_index >= 1 && next_card_index <= card_list[0]);
  if (!board_end && next_stop_opens_file == 0 && forward) {
    enable_nav_button(3, 1);
    enable_nav_button(4, match || layout || (program_mode != 1 && program_mode != 2) ||
                             deal_record_index < deal_record_count);
  } else {
    const bool book_next = book_open && (program_mode == 1 || (in_script() && next_stop_opens_file == 1 &&
                                                                current_chapter < chapter_count - 1));
    enable_nav_button(3, book_next);
    enable_nav_button(4, book_open && program_mode == 1 && deal_record_index < deal_record_count);
  }
}
