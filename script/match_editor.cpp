// The match editor's prompts: see match_editor.h.
#include "script/match_editor.h"

#include <cstdio>

#include "deals/deal_model.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "script/dormant_tools.h"
#include "script/match_movie.h"
#include "script/match_record.h"
#include "script/text_copy.h"
#include "shell/language_tables.h"
#include "table/play_window.h"

namespace {

// Asks into a field; a cancelled prompt leaves the field as it was.
bool ask_into(const char* caption, char* field, std::size_t size) {
  // The reply goes into a buffer of its own, so the field is written only after ask_line has
  // succeeded.
  char reply[100];
  if (!ask_line(caption, reply, sizeof reply)) return false;
  copy_text(field, size, reply);
  return true;
}

// Gives -1 when the current board lies outside first_board to last_board; callers test for that
// before they index a per-board array.
int current_board_index() { return match_board_index(current_board); }

}  // namespace

void edit_team_name(int team) {
  if (team < 0 || team > 1) return;
  // load_team_flags finds each picture by the team's name, so a changed name needs the flags
  // loaded again; a cancelled prompt skips that.
  if (ask_into("Country or captain", team_names[team], sizeof team_names[team])) load_team_flags();
}

void edit_room_players(int room) {
  if (room < 0 || room > 1) return;
  // Seats run from 1 to 4, and place 0 of each name array is not asked for. A cancel ends the
  // whole round, but the names already entered stay.
  for (int seat = 1; seat <= 4; ++seat) {
    char caption[40];
    std::snprintf(caption, sizeof caption, room == 0 ? "%s in open room" : "%s in closed room", seat_names[seat]);
    if (!ask_into(caption, player_names[room][seat], sizeof player_names[room][seat])) return;
  }
}

void edit_player_name(int room, int seat) {
  if (room < 0 || room > 1 || !valid_seat(seat)) return;
  char caption[40];
  std::snprintf(caption, sizeof caption, "%s's name", seat_names[seat]);
  ask_into(caption, player_names[room][seat], sizeof player_names[room][seat]);
}

void edit_event_names() {
  if (!ask_into("Event name", event_title, sizeof event_title)) return;
  // A cancel here keeps the new event name in the record but leaves the window title as it was.
  if (!ask_into("Segment name", event_segment, sizeof event_segment)) return;
  // Both sizes already count an ending zero, so the longest title, 49 + 3 + 19 characters and its
  // zero, takes 72 of these 74 bytes.
  char title[sizeof event_title + sizeof event_segment + 4];
  std::snprintf(title, sizeof title, "%s - %s", event_title, event_segment);
  if (play_window) platform::set_window_text(play_window, title);
}

void edit_matchpoints() {
  const int b = current_board_index();
  if (b < 0) return;
  // The two texts are stored one by one: a cancel at the first prompt skips the second, and a
  // cancel at the second keeps the first.
  if (!ask_into("NS Matchpoints", board_mp_texts[0][b], sizeof board_mp_texts[0][b])) return;
  ask_into("EW Matchpoints", board_mp_texts[1][b], sizeof board_mp_texts[1][b]);
}

void edit_board_result(int room) {
  const int b = current_board_index();
  if (b < 0 || room < 0 || room > 1) return;
  char reply[20];
  if (!ask_line("Result", reply, sizeof reply)) return;
  // An empty reply leaves the stored result as it is, since read_room_result changes nothing for
  // an empty field.
  read_board_result(reply, room, b);
  board_swing(b);
  // The scoring inside board_swing may total only up to a pending scoring_board_limit, which that
  // call also clears. This second call then counts the boards up to last_board.
  match_totals();
}

const char* editor_room_label() { return current_room == 1 ? "Closed" : "Open"; }

MatchFilePanel match_file_panel;

namespace {

// The first seven ids must stay consecutive and in the order of panel_labels, because
// open_match_file_panel computes an edit box's id as panel_file_id + i.
enum : unsigned {
  panel_file_id = 300, panel_first_id, panel_last_id, panel_tables_id, panel_drive_id, panel_event_id,
  panel_segment_id, panel_pairs_id, panel_wbf_id,
};

const char* const panel_labels[] = {"File Name:", "First Board:", "Last Board:", "Tables:",
                                    "Floppy Drive:", "Event:", "Segment:"};

// The boards, event, segment and pairs flag are shown from the match record, the other fields from
// match_file_panel, so the panel opens with the match as it stands now.
void fill_panel(platform::WindowHandle dialog) {
  const MatchFilePanel& m = match_file_panel;
  platform::set_item_text(dialog, panel_file_id, m.file_name);
  platform::set_item_int(dialog, panel_first_id, first_board);
  platform::set_item_int(dialog, panel_last_id, last_board);
  platform::set_item_int(dialog, panel_tables_id, m.tables);
  platform::set_item_text(dialog, panel_drive_id, m.floppy_drive);
  platform::set_item_text(dialog, panel_event_id, event_title);
  platform::set_item_text(dialog, panel_segment_id, event_segment);
  platform::check_item(dialog, panel_pairs_id, pairs_event == 1 ? 1 : 0);
  platform::check_item(dialog, panel_wbf_id, m.wbf);
}

void read_panel(platform::WindowHandle dialog) {
  MatchFilePanel& m = match_file_panel;
  copy_text(m.file_name, sizeof m.file_name, platform::item_text(dialog, panel_file_id).c_str());
  bool first_ok = false, last_ok = false, tables_ok = false;
  const int first = platform::item_int(dialog, panel_first_id, &first_ok);
  const int last = platform::item_int(dialog, panel_last_id, &last_ok);
  const int tables = platform::item_int(dialog, panel_tables_id, &tables_ok);
  // A number that can't be read, or one below 1, leaves the old table count.
  if (tables_ok && tables > 0) m.tables = tables;
  copy_text(m.floppy_drive, sizeof m.floppy_drive, platform::item_text(dialog, panel_drive_id).c_str());
  copy_text(m.event, sizeof m.event, platform::item_text(dialog, panel_event_id).c_str());
  copy_text(m.segment, sizeof m.segment, platform::item_text(dialog, panel_segment_id).c_str());
  m.pairs = platform::item_checked(dialog, panel_pairs_id);
  m.wbf = platform::item_checked(dialog, panel_wbf_id);
  // The boards as the new-match prompts take them: a first below the last,
  // fewer than 64 apart.
  if (first_ok && last_ok && first > 0 && first < last && last - first < match_board_limit) {
    // Boards 1 to 64 differ by 63 and are taken; 1 to 65 or 5 to 5 are refused, and then both the
    // panel and the record keep their old boards.
    m.first_board = first;
    m.last_board = last;
    first_board = first;
    last_board = last;
  }
  copy_text(event_title, sizeof event_title, m.event);
  copy_text(event_segment, sizeof event_segment, m.segment);
  pairs_event = m.pairs;
  // The board range may have changed, and the totals are summed over that range.
  match_totals();
}

long match_file_panel_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  if (message == platform::msg_init_dialog) {
    fill_panel(dialog);
    return 1;
  }
  if (message == platform::msg_command) {
    const unsigned id = platform::low_word(wparam);
    if (id == platform::answer_ok) {
      // The fields are read before end_dialog, while the dialog and its controls still exist.
      read_panel(dialog);
      platform::end_dialog(dialog, platform::answer_ok);
      return 1;
    }
  }
  // Zero marks a message as not handled here; the Cancel button's command also ends up at this
  // return, so no field is read for it.
  return 0;
}

}  // namespace

int open_match_file_panel() {
  platform::DialogSpec spec;
  spec.caption = "Match file";
  spec.width = 320;
  spec.height = 300;
  const auto control = platform::control_spec;
  for (int i = 0; i < 7; ++i) {
    // Rows are 28 apart: the seventh starts at 10 + 6 * 28 = 178 and its box ends at 200, just
    // above the check boxes at 210.
    const int y = 10 + i * 28;
    spec.controls.push_back(control(platform::ControlKind::static_text, 0, panel_labels[i], platform::rect_of_size(10, y + 3, 100, 20)));
    spec.controls.push_back(control(platform::ControlKind::edit_box, panel_file_id + static_cast<unsigned>(i), "",
                                    platform::rect_of_size(115, y, 190, 22)));
  }
  spec.controls.push_back(control(platform::ControlKind::check_box, panel_pairs_id, "Pairs", platform::rect_of_size(10, 210, 90, 20)));
  spec.controls.push_back(control(platform::ControlKind::check_box, panel_wbf_id, "WBF", platform::rect_of_size(115, 210, 90, 20)));
  spec.controls.push_back(control(platform::ControlKind::push_button, platform::answer_ok, "OK", platform::rect_of_size(115, 245, 90, 28)));
  spec.controls.push_back(control(platform::ControlKind::push_button, platform::answer_cancel, "Cancel", platform::rect_of_size(215, 245, 90, 28)));
  // The OK button is the last control but one; a control added behind Cancel would move this index
  // to the wrong one.
  spec.controls[spec.controls.size() - 2].is_default = true;
  return platform::run_dialog(play_window, spec, match_file_panel_proc);
}
