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

// State of one run: 0 ordinary token, -1 counted stop passed, a stop's code,
// or one of the two marks below.
constexpr int state_open_file_lm = 1000;
constexpr int state_rf = 1001;

int run_state = 0;
int text_flag = 0;
bool ne_pending = false;
bool looking_ahead = false;
bool saw_match_header = false;
// The text flag as a replay from the text's start has it (a forward run
// starts its own at 0), and whether an NE token has run, whose held step
// depends on how the stop was reached: snapshots are kept only before one.
int scan_text_flag = -1;
int held_step_seen = 0;
REPLAY_STATE(scan_text_flag, held_step_seen);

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

// Scans one segment from `start` to `end`. Returns true when the scan reached
// the segment's end (not a stop, an unknown name or an ending token).
bool scan_segment(int segment, bool last, int start, int end) {
  char name[6];
  int length = 0;
  int pos = start;
  while (pos < end) {
    const unsigned char c = static_cast<unsigned char>(script_text[pos]);
    if (c == 0) break;
    if (c != '|') {
      if (c < ' ') length = 0;
      else if (length < 5) name[length++] = static_cast<char>(std::toupper(c));
      else length = 0;
      ++pos;
      continue;
    }
    const int code = lookup_token(name, length);
    const int name_length = length;
    length = 0;
    if (code < 0) {
      if (!looking_ahead && script_author_note) {
        char note[120];
        std::snprintf(note, sizeof note, "offset %d: \"%.*s\" is no token name; the text ends here", pos - name_length,
                      name_length, name);
        script_author_note(note);
      }
      scan_end = pos;
      return false;
    }
    const int arg_start = pos + 1;
    int arg_end = arg_start;
    while (arg_end < end && script_text[arg_end] != '|' && script_text[arg_end] != 0) ++arg_end;
    // The argument always ends at its own closing bar, however long it is:
    // the text of an overlong argument is never read as token names.
    const int after = (arg_end < end && script_text[arg_end] == '|') ? arg_end + 1 : arg_end;
    const bool executing = !looking_ahead;

    if (executing) {
      token_end_offset = after;
      copy_argument(code, arg_start, arg_end);
      if (code == tok_KT) text_flag = scan_text_flag = -1;
      if (code == tok_NE) held_step_seen = 1;
      if (code == tok_NT || code == tok_AT || code == tok_IT || code == tok_IH || code == tok_IA ||
          code == tok_BT || code == tok_ST || (code == tok_BM && token_argument[0] != 0))
        text_flag = scan_text_flag = 1;
      if (code == tok_NE && last &&
          !(stepping_back && step_count > 0 && search_state == 0)) {
        ne_pending = true;
      } else {
        movie_token_action(last ? 1 : 0, text_flag, code);
      }
      if (code == tok_LM && lesson_replay == 0 && search_state == 0 &&
          (!step_back_running || step_count == target_step - 1)) {
        // A link to a file that is not there beeps, and the lesson goes on.
        if (linked_file_path(0, nullptr, nullptr)) {
          run_state = state_open_file_lm;
          scan_end = arg_end;
          return false;
        }
        if (quick_play == 0) platform::beep();
      }
      // RF returns from a side trip; elsewhere there is nothing to return to
      // and the text goes on.
      if (code == tok_RF && book_open == 1 && replay_step >= 0) {
        run_state = state_rf;
        scan_end = arg_end;
        return false;
      }
    }
    if (code == tok_VG) saw_match_header = true;
    if (code == tok_QX && executing) saw_match_header = false;
    pos = after;

    if (executing) {
      run_state = 0;
      if (is_counted_stop(code)) {
        ++step_count;
        if (segment_step_max[segment] < step_count) segment_step_max[segment] = step_count;
        run_state = -1;
      }
      if (code == tok_LF && search_state == 1) {
        run_state = 0;
        search_state = 2;
        scan_end = arg_end;
        return false;
      }
    }
    if (is_stop(code)) {
      if (executing) stop_token = code;
      // In step-list mode a stop counts only at the auction's first cell or,
      // outside a hand layout, once the auction is over.
      const bool auction_first_cell = auction_row == 1 && auction_column == auction_start_column;
      const bool auction_over = pass_count >= 3 || auction_row == -1;
      if (last && (step_list_mode == 0 || auction_first_cell || (!in_hand_layout() && auction_over))) {
        if (!executing) {
          if (code == tok_LF) {
            next_stop_opens_file = 1;
            update_nav_buttons();
          }
          return false;
        }
        // A settled position (no search, no step list, no card in flight or
        // trick waiting to be gathered) is kept for later replays.
        if (is_counted_stop(code) && search_state == 0 && step_list_mode == 0 && !in_hand_layout() &&
            trick_position <= 4 && card_motion_busy == 0 && !held_step_seen)
          offer_step_snapshot(segment, step_count, after);
        bool look_ahead_begins = false;
        if (search_state == 0 && (target_step == -1 || target_step <= step_count)) {
          look_ahead_begins = true;
        } else {
          card_undo_count = 0;
          card_redo_count = 0;
        }
        resume_offset = after;
        stop_segment = segment;
        run_state = code;
        scan_end = arg_end;
        if (target_step >= 0) {
          if (step_count < target_step) {
            stop_text_length = commentary_length;
          } else {
            target_step = -1;
            if (!in_hand_layout() && step_count > 1) title_banner_flag = 0;
          }
        }
        if (look_ahead_begins) looking_ahead = true;
        else if (target_step == -1) return false;
      }
    }
  }
  scan_end = pos;
  return true;
}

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

void end_of_scan_work(int selector, int saved_big_text, const char* saved_picture) {
  if (run_state == state_rf) {
    replay_to_position(9);
    return;
  }
  if ((run_state == tok_LF || run_state == state_open_file_lm) && lesson_replay == 0) {
    const int ns = ns_vulnerable, ew = ew_vulnerable, headings = heading_count;
    const bool lm = run_state == state_open_file_lm;
    const int saved_keep = keep_display_on_load;
    if (lm && book_open) keep_display_on_load = 1;
    open_linked_file(0);
    keep_display_on_load = saved_keep;
    if (lm) {
      ns_vulnerable = ns;
      ew_vulnerable = ew;
      heading_count = headings;
    }
    return;
  }
  // (a) the page's main picture
  if (program_mode != 5 && std::strcmp(picture_name, saved_picture) != 0) {
    delete_slot_picture(0);
    if (picture_name[0] != 0) follow_name(picture_name);
  }
  // (b)-(d) text mode, view buttons, big text
  if (text_flag == 1) text_mode = 1;
  update_view_buttons();
  if (big_text != saved_big_text) repaint_table(0);
  // (e) a link named by DB
  if (link_name[0] != 0 && lesson_replay == 0) follow_name(link_name);
  // (f) the question of an LB stop
  if (run_state == tok_LB && lesson_replay == 0) set_up_script_question();
  // (g) the continue button
  // A button left from an earlier stop is reused: moved, captioned again.
  const bool auction_first_cell = auction_row == 1 && auction_column == auction_start_column;
  if (run_state == tok_AQ && resume_offset != 0 && (step_list_mode == 0 || auction_first_cell))
    place_continue_button();
  if (resume_offset == 0 || run_state != tok_AQ) {
    if (continue_button_shown || continue_button) destroy_continue_button();
  } else {
    continue_letter = std::toupper(static_cast<unsigned char>(token_argument[0]));
    show_continue_button(token_argument);
  }
  // (h) the timed pause: whole seconds, at most a day; 0 continues at once
  if (run_state == tok_PA && (search_state == 0 || record_found == 1)) {
    const int seconds = match_number(token_argument, 0, 86400);
    pause_ms = seconds * 1000;
    if (play_window) {
      platform::kill_timer(play_window, script_pause_timer);
      platform::set_timer(play_window, script_pause_timer, static_cast<unsigned>(pause_ms > 0 ? pause_ms : 1));
    }
  }
  // (i) the hand reveal asked for by SK
  if (reveal_request != revealed_seat || selector == -1) {
    if (reveal_request == revealed_seat && reveal_request > 0) revealed_seat = 0;
    if (reveal_request == 0) reveal_request = revealed_seat;
    toggle_revealed_hand(reveal_request);
    revealed_hand_hooks();
    repaint_play_window(0);
    if (reveal_second_seat > 0 && reveal_second_seat <= 4) seat_visibility[reveal_second_seat] = -1;
  }
  // (j) the auction box's rows
  if (auction_display_mode != auction_rows) {
    destroy_auction_window();
    auction_rows = auction_display_mode;
    open_auction_window();
  }
  // (k) a held NE: its step goes to a frame that never exists
  if (ne_pending && step_list_mode != 1 && opening_previous_chapter == 0 && resuming == 0 &&
      search_state == 0) {
    script_fast_forward = 1;
    quick_play = 2;
  }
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
      if (c < ' ') length = 0;
      else if (length < 5) name[length++] = static_cast<char>(std::toupper(c));
      else length = 0;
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
  // 1. Entry.
  reveal_second_seat = 0;
  if (resume_offset == 0) continue_row = 26;
  reveal_request = revealed_seat;
  auction_display_mode = auction_rows;
  const int saved_big_text = big_text;
  const int saved_show_count = show_count;
  char saved_picture[sizeof picture_name];
  std::memcpy(saved_picture, picture_name, sizeof picture_name);
  link_name[0] = 0;
  run_state = 0;
  ne_pending = false;
  looking_ahead = false;
  saw_match_header = false;

  // 2. The selector.
  int first = 0, last = 0;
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

  // 3. Replay form.
  if (selector <= 0) {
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
    if (selector < 0 && !in_hand_layout()) {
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
  }
  // 4.
  target_segment = last;
  next_stop_opens_file = 0;
  // 5. A fresh run of segment 1.
  text_flag = 0;
  if (first == 1 && resume_offset == 0 && last >= 1) {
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
    text_flag = scan_text_flag = -1;
    held_step_seen = 0;
    hf_index = 25;
    hb_index = 0;
    wb_index = 0;
    show_count = 0;
    background_brush = 0xFFFFFF;
    picture_name[0] = 0;
  } else if (first == 1 && last > 1) {
    picture_name[0] = 0;
  }
  // A replay to a stop starts from the nearest snapshot before it: the state
  // there is what the replay would have built, and the scan goes on after
  // that stop.
  bool from_snapshot = false;
  if (selector < 0 && target_step > 1 && search_state == 0 && step_list_mode == 0 && !in_hand_layout() &&
      last >= 1) {
    const int offset = restore_step_snapshot(last, target_step);
    if (offset > 0) {
      first = last;
      resume_offset = offset;
      text_flag = scan_text_flag;
      from_snapshot = true;
    }
  }
  // 6. The segments.
  for (int segment = first; segment >= 1 && segment <= last; ++segment) {
    card_undo_count = card_redo_count = 0;
    stop_text_length = commentary_length;
    const int seg_begin = segment_start[segment];
    int seg_end = segment_start[segment + 1];
    if (seg_end > script_text_size - 1) seg_end = script_text_size - 1;
    scan_end = seg_end;
    if (!from_snapshot && !(segment == 1 && resume_offset != 0 && in_hand_layout())) title_banner_flag = 0;
    from_snapshot = false;
    int start;
    if (resume_offset == 0) {
      big_text = 0;
      step_count = 0;
      stop_token = 0;
      start = seg_begin;
    } else {
      start = resume_offset;
      resume_offset = 0;
    }
    looking_ahead = false;
    const bool reached_end = scan_segment(segment, segment == last, start, seg_end);
    if (reached_end && segment == last && search_state == 1 && !looking_ahead && question_open == 0)
      search_state = 3;
    if (run_state == state_open_file_lm || run_state == state_rf) break;
  }
  looking_ahead = false;
  // 7. The end of the text counts as one more step.
  if (run_state == 0 && step_count > 0 && !ne_pending) {
    resume_offset = 0;
    if (step_list_mode != 1) {
      ++step_count;
      if (last >= 1 && segment_step_max[last] < step_count) segment_step_max[last] = step_count;
    }
  }
  // 8.
  if (saw_match_header) enable_close_item();
  if (show_count != saved_show_count && pictures_of_cards != 1) clear_card_marks();
  // 9.
  end_of_scan_work(selector, saved_big_text, saved_picture);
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
