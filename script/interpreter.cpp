// The script interpreter: gathers token names in place, copies arguments,
// executes tokens through movie_token_action, stops at the next stop token,
// looks ahead to the stop after it, and does the end-of-scan work in its fixed
// order. Also the engine reset for a new file and the opening of linked files.
// Invariant: the look-ahead executes nothing and never touches token_argument,
// so the stop's argument is still there for the end-of-scan work.
#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "deals/deal_model.h"
#include "deals/folder_pack.h"
#include "deals/opener.h"
#include "lessons/book.h"
#include "lessons/link_follower.h"
#include "lessons/question_setup.h"
#include "lessons/questions.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/replay_state.h"
#include "script/script_engine.h"
#include "script/text_copy.h"
#include "script/step_snapshots.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "shell/command_state.h"
#include "shell/pictures.h"
#include "shell/program_random.h"
#include "table/card_flight.h"
#include "table/play_window.h"
#include "table/table_dormant.h"
#include "table/table_input.h"
#include "table/toolbar.h"
#include "table/repaint.h"

unsigned box_brush = 0xFF0000;
void (*script_author_note)(const char* text) = nullptr;

namespace {

const unsigned box_colours[10] = {0xFF0000, 0x0000FF, 0x00C400, 0xFF00FF, 0xC4C400,
                                  0x7F00C4, 0x40C4C4, 0xC4007F, 0x007FC4, 0x007F00};

// Two marks of MovieRun::state besides a stop's code.
constexpr int state_open_file_lm = 1000;
constexpr int state_rf = 1001;

// The state of the current run, set at its entry. A run nests (its end-of-scan
// work may open a file, whose first run happens inside it), and the outer run
// then reads what the inner one left.
struct MovieRun {
  int state = 0;  // 0 ordinary token, -1 counted stop passed, a stop's code, or a mark above
  int text_flag = 0;
  bool ne_pending = false;
  bool looking_ahead = false;
  bool saw_match_header = false;
};
MovieRun run;

// The text flag as a replay from the text's start has it (a forward run
// starts its own at 0), and whether an NE token has run, whose held step
// depends on how the stop was reached: snapshots are kept only before one.
int scan_text_flag = -1;
int held_step_seen = 0;
REPLAY_STATE(scan_text_flag, held_step_seen);

// What run_movie remembers at its entry for the end-of-scan work.
struct RunEntry {
  int big_text;
  int show_count;
  char picture[sizeof picture_name];
};

// A token whose name was found: its code and where its argument lies.
struct FoundToken {
  int code;
  int arg_start;
  int arg_end;  // the closing "|", the zero byte or the segment's end
  int after;    // where the scan goes on
};

// The name and path of the file an LF or LM names (or the search's record
// file with from_search 1); false when it is no bare name or neither the
// folder's pack nor the disk has it. name (30) and path (300) may be null.
bool linked_file_path(int from_search, char* name_out, char* path_out);

bool is_counted_stop(int code) {
  return code == tok_PG || code == tok_AQ || code == tok_LB || code == tok_PA;
}
bool is_stop(int code) { return is_counted_stop(code) || code == tok_LF; }

// A single-hand file's layout is on the table (its calls and cards are
// stepped from its own records, not dealt by the script).
bool in_hand_layout() { return hand_layout_loaded == 1; }

bool auction_at_first_cell() { return auction_row == 1 && auction_column == auction_start_column; }

// ---- The scan of one segment ------------------------------------------------

// Adds one character to a name being gathered: a control character forgets
// the name, and so does a sixth character, which is dropped.
void add_name_char(unsigned char c, char* name, int& length) {
  if (c < ' ') length = 0;
  else if (length < 5) name[length++] = static_cast<char>(std::toupper(c));
  else length = 0;
}

// Gathers a name from pos; returns the offset of the "|" that ends it, or of
// the zero byte or `end` where the text stops.
int gather_name(int pos, int end, char* name, int& length) {
  length = 0;
  for (; pos < end; ++pos) {
    const unsigned char c = static_cast<unsigned char>(script_text[pos]);
    if (c == 0 || c == '|') break;
    add_name_char(c, name, length);
  }
  return pos;
}

void note_unknown_name(int pos, const char* name, int length) {
  if (run.looking_ahead || !script_author_note) return;
  char note[120];
  std::snprintf(note, sizeof note, "offset %d: \"%.*s\" is no token name; the text ends here", pos - length, length,
                name);
  script_author_note(note);
}

// The argument runs from behind the name's "|" to the next "|" or zero byte,
// and always ends at its own closing bar, however long it is: the text of an
// overlong argument is never read as token names.
FoundToken locate_argument(int code, int bar, int end) {
  FoundToken token{code, bar + 1, bar + 1, bar + 1};
  while (token.arg_end < end && script_text[token.arg_end] != '|' && script_text[token.arg_end] != 0)
    ++token.arg_end;
  token.after = (token.arg_end < end && script_text[token.arg_end] == '|') ? token.arg_end + 1 : token.arg_end;
  return token;
}

void set_text_flag(int code) {
  if (code == tok_KT) run.text_flag = scan_text_flag = -1;
  if (code == tok_NE) held_step_seen = 1;
  if (code == tok_NT || code == tok_AT || code == tok_IT || code == tok_IH || code == tok_IA || code == tok_BT ||
      code == tok_ST || (code == tok_BM && token_argument[0] != 0))
    run.text_flag = scan_text_flag = 1;
}

// An LM outside replays and searches (in a step back only at the step before
// its target) opens its file at once; a link to a file that is not there
// beeps, and the lesson goes on. True when the scan ends.
bool lm_opens_file(const FoundToken& token) {
  if (lesson_replay != 0 || search_state != 0 || (step_back_running && step_count != target_step - 1)) return false;
  if (linked_file_path(0, nullptr, nullptr)) {
    run.state = state_open_file_lm;
    scan_end = token.arg_end;
    return true;
  }
  if (quick_play == 0) platform::beep();
  return false;
}

// Copies the argument and executes the token; an NE in the last segment is
// held to the end of the scan unless a step back replays past stop 0. True
// when the token ends the scan (an LM that opens its file, an RF).
bool execute_token(bool last, const FoundToken& token) {
  token_end_offset = token.after;
  copy_argument(token.code, token.arg_start, token.arg_end);
  set_text_flag(token.code);
  if (token.code == tok_NE && last && !(stepping_back && step_count > 0 && search_state == 0))
    run.ne_pending = true;
  else
    movie_token_action(last ? 1 : 0, run.text_flag, token.code);
  if (token.code == tok_LM && lm_opens_file(token)) return true;
  // RF returns from a side trip; elsewhere there is nothing to return to
  // and the text goes on.
  if (token.code == tok_RF && book_open == 1 && replay_step >= 0) {
    run.state = state_rf;
    scan_end = token.arg_end;
    return true;
  }
  return false;
}

void note_match_header(int code, bool executing) {
  if (code == tok_VG) run.saw_match_header = true;
  if (code == tok_QX && executing) run.saw_match_header = false;
}

// Counts a passed stop; an LF met while searching ends the search's scan
// (true).
bool count_passed_token(int segment, const FoundToken& token) {
  run.state = 0;
  if (is_counted_stop(token.code)) {
    ++step_count;
    if (segment_step_max[segment] < step_count) segment_step_max[segment] = step_count;
    run.state = -1;
  }
  if (token.code == tok_LF && search_state == 1) {
    run.state = 0;
    search_state = 2;
    scan_end = token.arg_end;
    return true;
  }
  return false;
}

// In step-list mode a stop counts only at the auction's first cell or,
// outside a hand layout, once the auction is over.
bool stop_counts_in_step_list() {
  const bool auction_over = pass_count >= 3 || auction_row == -1;
  return step_list_mode == 0 || auction_at_first_cell() || (!in_hand_layout() && auction_over);
}

// A settled position (no search, no step list, no card in flight or trick
// waiting to be gathered) is kept for later replays.
void offer_settled_snapshot(int segment, int code, int after) {
  if (is_counted_stop(code) && search_state == 0 && step_list_mode == 0 && !in_hand_layout() &&
      trick_position <= 4 && card_motion_busy == 0 && !held_step_seen)
    offer_step_snapshot(segment, step_count, after);
}

// Records the stop as the run's stop; returns whether the look-ahead begins
// (the stop becomes the current one: no search, and the replay's target, if
// any, is reached).
bool record_stop(int segment, const FoundToken& token) {
  const bool look_ahead_begins = search_state == 0 && (target_step == -1 || target_step <= step_count);
  if (!look_ahead_begins) {
    card_undo_count = 0;
    card_redo_count = 0;
  }
  resume_offset = token.after;
  stop_segment = segment;
  run.state = token.code;
  scan_end = token.arg_end;
  return look_ahead_begins;
}

// A replay passes the stops before its target; at the target it ends.
void pass_replay_target() {
  if (target_step < 0) return;
  if (step_count < target_step) {
    stop_text_length = commentary_length;
    return;
  }
  target_step = -1;
  if (!in_hand_layout() && step_count > 1) title_banner_flag = 0;
}

// A stop token met in the scan. The look-ahead only notes an LF as the next
// stop and ends. True when the scan ends.
bool meet_stop(int segment, bool last, bool executing, const FoundToken& token) {
  if (executing) stop_token = token.code;
  if (!last || !stop_counts_in_step_list()) return false;
  if (!executing) {
    if (token.code == tok_LF) {
      next_stop_opens_file = 1;
      update_nav_buttons();
    }
    return true;
  }
  offer_settled_snapshot(segment, token.code, token.after);
  const bool look_ahead_begins = record_stop(segment, token);
  pass_replay_target();
  if (look_ahead_begins) run.looking_ahead = true;
  return !look_ahead_begins && target_step == -1;
}

// Scans one segment from `start` to `end`. Returns true when the scan reached
// the segment's end (not a stop, an unknown name or an ending token).
bool scan_segment(int segment, bool last, int start, int end) {
  char name[6];
  int length = 0;
  int pos = start;
  while (pos < end) {
    pos = gather_name(pos, end, name, length);
    if (pos >= end || script_text[pos] == 0) break;
    const int code = lookup_token(name, length);
    if (code < 0) {
      note_unknown_name(pos, name, length);
      scan_end = pos;
      return false;
    }
    const FoundToken token = locate_argument(code, pos, end);
    const bool executing = !run.looking_ahead;
    if (executing && execute_token(last, token)) return false;
    note_match_header(code, executing);
    pos = token.after;
    if (executing && count_passed_token(segment, token)) return false;
    if (is_stop(code) && meet_stop(segment, last, executing, token)) return false;
  }
  scan_end = pos;
  return true;
}

// ---- Linked files and the end-of-scan work ------------------------------------

// A bare file name: letters, digits, "_", "-", "." only, not starting with ".".
bool bare_file_name(const char* name) {
  if (name[0] == 0 || name[0] == '.') return false;
  for (const char* p = name; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (!(std::isalnum(c) || c == '_' || c == '-' || c == '.')) return false;
  }
  return true;
}

// 1 when the folder pack of the path's folder lists the name or the file
// itself opens.
bool content_file_exists(const char* path, const char* name) {
  char saved_path[sizeof current_path];
  std::memcpy(saved_path, current_path, sizeof current_path);
  copy_text(current_path, sizeof current_path, path);
  copy_text(pack_member_name, sizeof pack_member_name, name);
  find_in_pack();
  const bool in_pack = pack_offset >= 0;
  pack_offset = -1;
  std::memcpy(current_path, saved_path, sizeof current_path);
  return in_pack || platform::file_exists(path);
}

// Hands a picture or link name to the link follower; a name too long for the
// link follower's path is refused as a missing file would be.
void follow_name(const char* name) {
  if (std::strlen(name) > 39) {
    platform::beep();
    return;
  }
  copy_text(image_path, sizeof image_path, name);
  follow_link(3008);
}

// An LF as the stop or an LM opens its file; an LM keeps the display values
// (and in a book the display itself) of the file it leaves.
void open_file_of_stop() {
  const int ns = ns_vulnerable, ew = ew_vulnerable, headings = heading_count;
  const bool lm = run.state == state_open_file_lm;
  const int saved_keep = keep_display_on_load;
  if (lm && book_open) keep_display_on_load = 1;
  open_linked_file(0);
  keep_display_on_load = saved_keep;
  if (lm) {
    ns_vulnerable = ns;
    ew_vulnerable = ew;
    heading_count = headings;
  }
}

void show_page_picture(const char* picture_at_entry) {
  if (program_mode == 5 || std::strcmp(picture_name, picture_at_entry) == 0) return;
  delete_slot_picture(0);
  if (picture_name[0] != 0) follow_name(picture_name);
}

// The continue button of an AQ stop. A button left from an earlier stop is
// reused: moved, captioned again.
void update_continue_button() {
  if (run.state == tok_AQ && resume_offset != 0 && (step_list_mode == 0 || auction_at_first_cell()))
    place_continue_button();
  if (resume_offset == 0 || run.state != tok_AQ) {
    if (continue_button_shown || continue_button) destroy_continue_button();
  } else {
    continue_letter = std::toupper(static_cast<unsigned char>(token_argument[0]));
    show_continue_button(token_argument);
  }
}

// The timed pause of a PA stop: whole seconds, at most a day; 0 continues at once.
void set_pause_timer() {
  if (run.state != tok_PA || (search_state != 0 && record_found != 1)) return;
  const int seconds = match_number(token_argument, 0, 86400);
  pause_ms = seconds * 1000;
  if (play_window) {
    platform::kill_timer(play_window, script_pause_timer);
    platform::set_timer(play_window, script_pause_timer, static_cast<unsigned>(pause_ms > 0 ? pause_ms : 1));
  }
}

// The hand reveal asked for by SK.
void apply_hand_reveal(int selector) {
  if (reveal_request == revealed_seat && selector != -1) return;
  if (reveal_request == revealed_seat && reveal_request > 0) revealed_seat = 0;
  if (reveal_request == 0) reveal_request = revealed_seat;
  toggle_revealed_hand(reveal_request);
  revealed_hand_hooks();
  repaint_play_window(0);
  if (reveal_second_seat > 0 && reveal_second_seat <= 4) seat_visibility[reveal_second_seat] = -1;
}

void apply_auction_rows() {
  if (auction_display_mode == auction_rows) return;
  destroy_auction_window();
  auction_rows = auction_display_mode;
  open_auction_window();
}

// A held NE: its step goes to a frame that never exists, so the rest of the
// file's card play runs fast.
void hold_ne_step() {
  if (run.ne_pending && step_list_mode != 1 && opening_previous_chapter == 0 && resuming == 0 &&
      search_state == 0) {
    script_fast_forward = 1;
    quick_play = 2;
  }
}

void end_of_scan_work(int selector, const RunEntry& entry) {
  if (run.state == state_rf) {
    replay_to_position(9);
    return;
  }
  if ((run.state == tok_LF || run.state == state_open_file_lm) && lesson_replay == 0) {
    open_file_of_stop();
    return;
  }
  show_page_picture(entry.picture);
  if (run.text_flag == 1) text_mode = 1;
  update_view_buttons();
  if (big_text != entry.big_text) repaint_table(0);
  if (link_name[0] != 0 && lesson_replay == 0) follow_name(link_name);
  if (run.state == tok_LB && lesson_replay == 0) set_up_script_question();
  update_continue_button();
  set_pause_timer();
  apply_hand_reveal(selector);
  apply_auction_rows();
  hold_ne_step();
}

// ---- The steps of a run --------------------------------------------------------

RunEntry enter_run() {
  reveal_second_seat = 0;
  if (resume_offset == 0) continue_row = 26;
  reveal_request = revealed_seat;
  auction_display_mode = auction_rows;
  RunEntry entry{big_text, show_count, {}};
  std::memcpy(entry.picture, picture_name, sizeof picture_name);
  link_name[0] = 0;
  run.state = 0;
  run.ne_pending = false;
  run.looking_ahead = false;
  run.saw_match_header = false;
  return entry;
}

// The first and last segment of the run.
void decode_selector(int selector, int& first, int& last) {
  if (selector > 1000) {
    first = last = selector - 1000;
  } else if (selector >= 1) {
    first = (selector >= 2 && resume_offset != 0) ? selector - 1 : selector;
    last = selector;
  } else {
    first = 1;
    last = -selector;
    if (selector < 0) resume_offset = 0;
  }
  if (last >= segment_table_size - 1) last = segment_table_size - 2;
}

// A replay from the text's start (outside a hand layout) deals from nothing.
void clear_deal_for_replay() {
  no_vulnerability = 0;
  heading_count = 0;
  yw_flag = 0;
  deal_record_index = 0;
  reset_deal_for_dealer(1);
  for (int seat = 0; seat < 5; ++seat)
    for (int suit = 0; suit < 5; ++suit) suit_length[seat][suit] = start_length[seat][suit] = 0;
  for (auto& row : card_owner)
    for (int& owner : row) owner = 0;
  for (int column = 1; column <= 4; ++column) auction_grid[1][column] = AuctionCall{0, 0};
}

void reset_for_replay(int selector) {
  for (auto& text : seat_texts) text[0] = 0;
  reveal_request = 0;
  cq_value = 0;
  hide_auction = -1;
  danger_seat = 0;
  trick_display_h = trick_display_s = trick_display_w = 0;
  players_given = 0;
  answer_explanations[0] = 0;
  tu_flag = fa_flag = box_bevel = sr_flag = 0;
  script_autoplay = 0;
  correct_comment_last = wrong_comment_last = 0;
  force_view_mode(0);
  if (selector < 0 && !in_hand_layout()) clear_deal_for_replay();
}

// The page state a fresh run of segment 1 starts from.
void reset_page_state() {
  for (auto& row : highlighted_suits)
    for (int& h : row) h = 0;
  for (auto& row : card_digits)
    for (int& d : row) d = 0;
  for (auto& row : highlighted_cards)
    for (int& h : row) h = 0;
  commentary_length = 0;
  commentary_text[0] = 0;
  script_font_index = -1;
  colour_index = -1;
  declarer_hint_seat = dealer;
  run.text_flag = scan_text_flag = -1;
  held_step_seen = 0;
  hf_index = 25;
  hb_index = 0;
  wb_index = 0;
  show_count = 0;
  background_brush = 0xFFFFFF;
  picture_name[0] = 0;
}

void start_text_flag_and_page(int first, int last) {
  run.text_flag = 0;
  if (first == 1 && resume_offset == 0 && last >= 1) reset_page_state();
  else if (first == 1 && last > 1) picture_name[0] = 0;
}

// A replay to a stop starts from the nearest snapshot before it: the state
// there is what the replay would have built, and the scan goes on after
// that stop. True when a snapshot was restored.
bool resume_from_snapshot(int selector, int& first, int last) {
  if (selector >= 0 || target_step <= 1 || search_state != 0 || step_list_mode != 0 || in_hand_layout() ||
      last < 1)
    return false;
  const int offset = restore_step_snapshot(last, target_step);
  if (offset <= 0) return false;
  first = last;
  resume_offset = offset;
  run.text_flag = scan_text_flag;
  return true;
}

int segment_end(int segment) {
  const int end = segment_start[segment + 1];
  return end > script_text_size - 1 ? script_text_size - 1 : end;
}

// Prepares one segment's scan; returns where it starts.
int begin_segment(int segment, bool from_snapshot) {
  card_undo_count = card_redo_count = 0;
  stop_text_length = commentary_length;
  scan_end = segment_end(segment);
  if (!from_snapshot && !(segment == 1 && resume_offset != 0 && in_hand_layout())) title_banner_flag = 0;
  if (resume_offset == 0) {
    big_text = 0;
    step_count = 0;
    stop_token = 0;
    return segment_start[segment];
  }
  const int start = resume_offset;
  resume_offset = 0;
  return start;
}

void run_segments(int first, int last, bool from_snapshot) {
  for (int segment = first; segment >= 1 && segment <= last; ++segment) {
    const int start = begin_segment(segment, from_snapshot);
    from_snapshot = false;
    run.looking_ahead = false;
    const bool reached_end = scan_segment(segment, segment == last, start, segment_end(segment));
    if (reached_end && segment == last && search_state == 1 && !run.looking_ahead && question_open == 0)
      search_state = 3;
    if (run.state == state_open_file_lm || run.state == state_rf) break;
  }
  run.looking_ahead = false;
}

// The end of the text counts as one more step.
void count_text_end(int last) {
  if (run.state != 0 || step_count <= 0 || run.ne_pending) return;
  resume_offset = 0;
  if (step_list_mode == 1) return;
  ++step_count;
  if (last >= 1 && segment_step_max[last] < step_count) segment_step_max[last] = step_count;
}

}  // namespace

bool stop_shows_before_next_record(int offset) {
  // Names are gathered as the scan gathers them; arguments are skipped.
  char name[6];
  int length = 0;
  const int end = segment_start[2] > 0 && segment_start[2] < script_text_size ? segment_start[2] : script_text_size - 1;
  for (int pos = offset; pos >= 0 && pos < end && script_text[pos] != 0; ++pos) {
    const unsigned char c = static_cast<unsigned char>(script_text[pos]);
    if (c != '|') {
      add_name_char(c, name, length);
      continue;
    }
    const int code = lookup_token(name, length);
    length = 0;
    if (code < 0) return true;  // the text ends here for the scan
    if (is_counted_stop(code)) return true;
    if (code == tok_QX || code == tok_LF || code == tok_LM) return false;
    while (pos + 1 < end && script_text[pos + 1] != '|' && script_text[pos + 1] != 0) ++pos;
    ++pos;
  }
  return true;
}

void clear_segment_table() {
  for (int& s : segment_start) s = 0;
  clear_step_snapshots();
}

void run_movie(int selector) {
  // A timed pause belongs to the stop it was set at: every run (a step, a
  // replay, a newly opened file) ends it; a PA stop reached sets it again.
  cancel_script_pause();
  const RunEntry entry = enter_run();
  int first = 0, last = 0;
  decode_selector(selector, first, last);
  if (selector <= 0) reset_for_replay(selector);
  target_segment = last;
  next_stop_opens_file = 0;
  start_text_flag_and_page(first, last);
  const bool from_snapshot = resume_from_snapshot(selector, first, last);
  run_segments(first, last, from_snapshot);
  count_text_end(last);
  if (run.saw_match_header) enable_close_item();
  if (show_count != entry.show_count && pictures_of_cards != 1) clear_card_marks();
  end_of_scan_work(selector, entry);
}

void cancel_script_pause() {
  pause_ms = 0;
  if (play_window) platform::kill_timer(play_window, script_pause_timer);
}

void reset_movie_engine() {
  cancel_script_pause();
  // A view that CM forced is the student's again before the next file.
  force_view_mode(0);
  // 1. Text-box colour: the chapter's in a book, else a random one.
  int colour = 0;
  if (book_open) colour = current_chapter >= 0 ? current_chapter % 10 : 0;
  else colour = program_random() % 10;
  // 2.-3.
  for (int n = 0; n < 10; ++n) delete_slot_picture(2000 + n);
  defender_rules_last = -1;
  script_autoplay = 0;
  pictures_of_cards_saved = -99;
  fill_token_table();
  box_brush = box_colours[colour];
  // 4.
  table_box_flag = 0;
  hover_hotspot = -1;
  trick_display_s = trick_display_h = 0;
  sr_flag = box_bevel = cq_value = players_given = fa_flag = 0;
  picture_name[0] = '0';
  picture_name[1] = 0;
  page_title[0] = '0';
  page_title[1] = 0;
  // 5.
  if (!keep_display_on_load) {
    no_vulnerability = 0;
    heading_count = 0;
    trick_display_w = 0;
    hide_auction = -1;
    colour_index = -1;
    no_lines_flag = 0;
  }
  // 6.
  answer_explanations[0] = 0;
  call_question_mark = 0;
  tu_flag = 0;
  card_undo_count = card_redo_count = 0;
  link_name[0] = 0;
  show_count = 0;
  target_segment = -1;
  search_state = 0;
  title_banner_flag = 0;
  revealed_seat = 0;
  resume_offset = 0;
  step_count = 0;
  target_step = -1;
  step_list_mode = 0;
  commentary_length = 0;
  commentary_text[0] = 0;
  pause_ms = 0;
  saved_quick_play = 0;
  quick_play = 0;
  script_font_index = -1;
  danger_seat = 0;
  for (int& m : segment_step_max) m = 0;
  clear_step_snapshots();
  reset_script_fonts();
  sl_allowed = 1;
  // 7.
  if (!in_hand_layout()) reset_deal_for_dealer(1);
}

namespace {

bool linked_file_path(int from_search, char* name_out, char* path_out) {
  char name[30];
  copy_text(name, sizeof name, from_search ? search_name : token_argument);
  // Only a bare file name of the current file's folder is opened.
  if (!bare_file_name(name)) return false;
  if (book_open)
    for (char* p = name; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  char path[300];
  const char* slash = std::strrchr(current_path, '\\');
  const char* slash2 = std::strrchr(current_path, '/');
  if (!slash || (slash2 && slash2 > slash)) slash = slash2;
  const int folder_length = slash ? static_cast<int>(slash - current_path) + 1 : 0;
  std::snprintf(path, sizeof path, "%.*s%s", folder_length, current_path, name);
  if (!content_file_exists(path, name)) return false;
  if (name_out) copy_text(name_out, 30, name);
  if (path_out) copy_text(path_out, 300, path);
  return true;
}

}  // namespace

int open_linked_file(int from_search) {
  char name[30];
  char path[300];
  const bool there = linked_file_path(from_search, name, path);
  if (from_search) search_name[0] = 0;
  // The book position changes only once the file is known to open.
  if (!there) return 0;
  int chapter = -1;
  if (book_open) {
    for (int i = 0; i < chapter_count && i < chapter_slots; ++i)
      if (strcasecmp(chapter_files[i], name) == 0) {
        chapter = i;
        break;
      }
  }
  if (book_open) {
    replay_step = -1;
    if (chapter >= 0) {
      current_chapter = chapter;
    } else {
      replay_step = step_count;
      link_record_index = deal_record_index;
    }
  }
  reset_deal_state();
  copy_text(current_path, sizeof current_path, path);
  // A member of the folder's pack is read from its DATA.
  copy_text(pack_member_name, sizeof pack_member_name, name);
  pack_offset = -1;
  find_in_pack();
  open_file();
  if (replay_step >= 0) {
    update_view_buttons();
    if (book_open) update_prev_next_buttons();
  }
  return 1;
}

int page_text_flag() { return scan_text_flag; }
