// Dormant pieces of the table window (see table_dormant.h). Their parent
// window side_window_parent is never set, the editor panel is never made and
// the panel-quiz mode never entered, so none of this shows; each piece still
// does what it would do if its trigger came.
#include "table/table_dormant.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "deals/deal_tools.h"
#include "deals/play_messages.h"
#include "lessons/answer_entry.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/media.h"
#include "script/later_tokens.h"
#include "script/token_state.h"
#include "shell/pictures.h"
#include "shell/settings_files.h"
#include "table/bidding_box.h"
#include "table/play_window.h"
#include "table/table_fonts.h"
#include "table/table_geometry.h"
#include "table/table_painter.h"

// While this is null, open_auction_window, dock_side_window, open_count_window and
// create_picture_window return before making or moving a window.
platform::WindowHandle side_window_parent = nullptr;
platform::WindowHandle auction_window = nullptr;
platform::WindowHandle count_window = nullptr;
platform::WindowHandle picture_window = nullptr;
// Entry 0 is set once the auction window is open, 1 while an auction is being entered, 2 once the
// window has been docked and 3 in the panel-quiz mode. Destroying the window clears all four.
int auction_box_flags[4] = {0, 0, 0, 0};
// Indexed from 1 in both directions; row 0 and column 0 stay unused.
int call_cell_id_words[11][5];
platform::WindowHandle count_list_box = nullptr;
int count_list_item_height = 0;

namespace {

constexpr int panel_quiz_mode = 6;
int saved_visibility[5] = {0, 0, 0, 0, 0};
// Set to 1 by a save and back to 0 by the restore, so a restore without a save changes nothing.
int visibility_saved = 0;

void paint_alert_list(platform::Canvas& dc) {
  if (program_mode != panel_quiz_mode) return;
  dc.select_font(trick_text_font);
  dc.set_text_colour(platform::rgb(0, 0, 0));
  // The number and the height advance for filled cells alone. Annotations in cells (1,2) and (3,4)
  // appear as 1 at height 4 and 2 at height 20. A text too long for the buffer is cut by snprintf.
  int n = 0;
  int y = 4;
  for (int row = 1; row <= 20; ++row)
    for (int column = 1; column <= 4; ++column) {
      if (call_annotations[row][column][0] == '\0') continue;
      char line[220];
      std::snprintf(line, sizeof line, "%i. %s", ++n, call_annotations[row][column]);
      dc.text_out(4, y, line);
      y += 16;
    }
}

}  // namespace

// ---------------------------------------------------------------- side windows

long auction_box_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  switch (message) {
    case platform::msg_paint: {
      platform::PaintSession session = platform::begin_paint(window);
      platform::Rect area = platform::client_rect(window);
      session.canvas.fill_rect(area, auction_brush.colour);
      session.canvas.select_pen(platform::solid_pen(1, platform::rgb(0, 0, 0)));
      // The bottom edge of a rectangle is exclusive, so the last visible pixel row is area.bottom
      // - 1.
      session.canvas.move_to(0, area.bottom - 1);
      session.canvas.line_to(area.right, area.bottom - 1);
      paint_alert_list(session.canvas);
      platform::end_paint(window, session);
      return 0;
    }
    case platform::msg_left_down:
      auction_box_click();
      return 0;
    case platform::msg_destroy:
      // Clearing the handle lets the next open_auction_window make a new window instead of using a
      // dead one.
      auction_window = nullptr;
      for (int& flag : auction_box_flags) flag = 0;
      return 0;
    default:
      return platform::default_window_proc(window, message, wparam, lparam);
  }
}

long call_cell_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  if (message == platform::msg_left_down) {
    // The cell's id word: the class keeps no extra bytes, so it is always 0.
    if (platform::window_data(window) == 0) focus_question_controls();
    // Called last, so the focus ends on the auction window when there is one, even after
    // focus_question_controls.
    auction_box_click();
    return 0;
  }
  if (message == platform::msg_paint) {
    // The paint session is opened and closed although call_cell_paint draws nothing. Windows goes
    // on sending paint messages for an area that has not been validated, so the pair has to stay.
    platform::PaintSession session = platform::begin_paint(window);
    call_cell_paint();
    platform::end_paint(window, session);
    return 0;
  }
  return platform::default_window_proc(window, message, wparam, lparam);
}

long count_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  switch (message) {
    case platform::msg_paint: {
      platform::PaintSession session = platform::begin_paint(window);
      platform::Rect area = platform::client_rect(window);
      // The last band runs to area.bottom and takes up the remainder of the division. A height of
      // 100 gives bands of 33, 33 and 34 pixels.
      int third = area.height() / 3;
      session.canvas.fill_rect({0, 0, area.right, third}, deal_brush.colour);
      session.canvas.fill_rect({0, third, area.right, 2 * third}, hand_brush.colour);
      session.canvas.fill_rect({0, 2 * third, area.right, area.bottom}, whose_turn_brush.colour);
      count_window_draw_item();
      platform::end_paint(window, session);
      return 0;
    }
    case platform::msg_create: {
      // An owner-drawn list box fills the window; each item is a third of it.
      if (!platform::window_class_registered("listbox"))
        platform::register_window_class({"listbox", platform::default_window_proc});
      platform::Rect area = platform::client_rect(window);
      // The same third as in the paint case, so an item is as high as a coloured band.
      count_list_item_height = area.height() / 3;
      count_list_box = platform::create_window("listbox", "", platform::style_child | platform::style_visible, 0, 0,
                                               area.width(), area.height(), window);
      return 0;
    }
    case platform::msg_destroy:
      count_window = nullptr;
      // The list box is a child and goes down with its parent, so its handle must be dropped here
      // as well.
      count_list_box = nullptr;
      revealed_seat = 0;
      return 0;
    default:
      return platform::default_window_proc(window, message, wparam, lparam);
  }
}

long rate_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  if (message == platform::msg_paint) {
    platform::PaintSession session = platform::begin_paint(window);
    rate_window_paint();
    platform::end_paint(window, session);
    return 0;
  }
  // The message is answered here and does not reach the default procedure.
  if (message == platform::msg_mouse_move) {
    update_status_bar();
    return 0;
  }
  return platform::default_window_proc(window, message, wparam, lparam);
}

long sub_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  return platform::default_window_proc(window, message, wparam, lparam);
}

long picture_window_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  switch (message) {
    case platform::msg_paint: {
      platform::PaintSession session = platform::begin_paint(window);
      const platform::Bitmap& picture = slot_picture(0);
      // With no valid picture in slot 0 nothing is drawn, but the session is still closed below.
      if (picture.valid()) session.canvas.copy_bitmap(0, 0, picture.width(), picture.height(), picture, 0, 0);
      platform::end_paint(window, session);
      return 0;
    }
    case platform::msg_destroy:
      // The window's end also releases the picture in slot 0, so whoever needs that picture later
      // has to load it again.
      delete_slot_picture(0);
      picture_window = nullptr;
      return 0;
    default:
      return platform::default_window_proc(window, message, wparam, lparam);
  }
}

void open_auction_window() {
  // The box belongs to scripts, the panel quiz and the entry of an auction;
  // in any other mode an existing box is hidden.
  if (program_mode != 2 && program_mode != panel_quiz_mode && entry_mode <= 0) {
    if (auction_window != nullptr) platform::show_window(auction_window, platform::Show::hidden);
    return;
  }
  // This test follows the hiding above, so an existing window can be hidden even without a parent.
  if (side_window_parent == nullptr) return;
  const char* title = "Auction";
  // Title and size take effect when the window is created; an existing window is reused as it
  // stands.
  if (match_header_seen == 1 || match_editor == 1) title = current_room == 0 ? "Open Room - Auction" : "Closed Room - Auction";
  // Entry mode reserves the full 10 rows. Otherwise there is one row more than the auction has, at
  // least 2. With font_unit 16 and 3 auction rows, 4 rows of 18 plus 4 give a height of 76.
  int rows = entry_mode > 0 ? 10 : std::max(1, auction_rows) + 1;
  int width = font_unit * 12;
  int height = rows * (font_unit + 2) + 4;
  if (auction_window == nullptr)
    auction_window = platform::create_window("Auct Dialog", title, platform::style_child | platform::style_visible, 0,
                                             0, width, height, side_window_parent);
  if (auction_window == nullptr) return;
  // The word packs both coordinates: row 3, column 2 gives 32. Rows beyond the height computed
  // above get 0, so a window with fewer rows leaves no old ids behind.
  for (int row = 1; row <= 10; ++row)
    for (int column = 1; column <= 4; ++column) call_cell_id_words[row][column] = row <= rows ? row * 10 + column : 0;
  auction_box_flags[0] = 1;
  auction_box_flags[1] = entry_mode > 0 ? 1 : 0;
  auction_box_flags[3] = program_mode == panel_quiz_mode ? 1 : 0;
  // The flags and the handle must be set by now; docking itself takes place in entry mode alone.
  dock_side_window();
}

void destroy_auction_window() {
  if (auction_window != nullptr) platform::destroy_window(auction_window);
  // Also covers the case where there was no window; afterwards the handle is null on either path.
  auction_window = nullptr;
}

// A click does no more than move the keyboard focus to the auction window, if it exists.
void auction_box_click() {
  if (auction_window != nullptr) platform::set_focus(auction_window);
}

void dock_side_window() {
  if (auction_window == nullptr || side_window_parent == nullptr || entry_mode <= 0) return;
  platform::Rect parent = platform::client_rect(side_window_parent);
  platform::Rect box = platform::window_rect(auction_window);
  // Moves the window to the parent's top right corner and keeps its size. The parent's client area
  // starts at 0, so parent.right is its width.
  platform::move_window(auction_window, parent.right - box.width(), 0, box.width(), box.height());
  auction_box_flags[2] = 1;
}

void open_count_window() {
  // The counts are zeroed before the tests below, so calling this while the window is open still
  // resets them.
  for (auto& seat : count_ranges)
    for (auto& set : seat) std::memset(set.values, 0, sizeof set.values);
  if (side_window_parent == nullptr || count_window != nullptr) return;
  // The fonts are made before font_unit is read for the window's size; keep this order.
  create_main_fonts();
  create_count_fonts();
  count_window = platform::create_window("Count Window", "Count", platform::style_child | platform::style_visible, 0,
                                         0, font_unit * 10, font_unit * 9, side_window_parent);
}

void create_picture_window(const char* place) {
  // Two characters are required because both place[0] and place[1] are read below.
  if (side_window_parent == nullptr || place == nullptr || std::strlen(place) < 2) return;
  // The size comes from slot 0, so the picture has to be loaded before this call.
  platform::Size size = slot_picture_size(0);
  platform::Rect parent = platform::client_rect(side_window_parent);
  // The second letter chooses the right edge and the first the bottom edge; any other letter means
  // left or top. With a parent of 800 by 600 and a picture of 200 by 150, "BR" gives x 600 and y
  // 450.
  int x = (place[1] == 'R' || place[1] == 'r') ? parent.right - size.width : 0;
  int y = (place[0] == 'B' || place[0] == 'b') ? parent.bottom - size.height : 0;
  if (picture_window == nullptr)
    picture_window = platform::create_window("Picture Window", "", platform::style_child | platform::style_visible, x,
                                             y, size.width, size.height, side_window_parent);
}

int take_seat_digit(const char* record) {
  // Seat 1 is the answer for a null record or one without a digit from 1 to 4. Other characters
  // are skipped, so "x73" gives 3.
  int seat = 1;
  if (record != nullptr)
    for (const char* p = record; *p != '\0'; ++p)
      if (*p >= '1' && *p <= '4') {
        seat = *p - '0';
        break;
      }
  seat_digit_hook();
  return seat;
}

// ---------------------------------------------------------------- authoring panel

platform::WindowHandle editor_panel = nullptr;

namespace {

PageRecord* shown_page() {
  // Null covers both a page number out of range and a page without a record, so callers need one
  // test.
  return current_page >= 0 && current_page <= page_last ? page_records[current_page] : nullptr;
}

// The panel's caption and button labels for the current page.
void show_panel_page() {
  PageRecord* page = shown_page();
  std::string reset, speed;
  authoring_panel_label(0, current_page);
  // Without a page both flags count as 0. The two strings are required by the call but not used
  // here, as the callee writes the labels to the dialog itself.
  authoring_panel_buttons(page ? page->flags[0] : 0, page ? page->flags[2] : 0, reset, speed);
}

}  // namespace

void open_editor_panel() {
  // At most one panel exists; a second call leaves the open one alone.
  if (platform::is_window(editor_panel)) return;
  platform::DialogSpec spec;
  spec.caption = "Animate";
  spec.width = 360;
  spec.height = 60;
  // ids and texts are matched by position, so a change to one array needs the same change in the
  // other.
  const unsigned ids[] = {panel_save_id, panel_reset_id, panel_speed_id, panel_apply_id};
  const char* const texts[] = {"Save", "Reset", "Slow", "Apply"};
  for (int i = 0; i < 4; ++i) {
    platform::ControlSpec button;
    button.kind = platform::ControlKind::push_button;
    button.id = ids[i];
    button.text = texts[i];
    // Buttons 80 wide at a pitch of 86 start at 10, 96, 182 and 268. The last ends at 348, inside
    // the width of 360.
    button.rect = platform::rect_of_size(10 + 86 * i, 14, 80, 28);
    spec.controls.push_back(button);
  }
  editor_panel = platform::create_modeless_dialog(play_window, spec, editor_panel_proc);
}

long editor_panel_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  if (message == platform::msg_init_dialog) {
    // The dialog is initialised before create_modeless_dialog returns, so the handle is stored
    // here. Otherwise the is_window tests in the label methods would fail and show_panel_page
    // would write nothing.
    editor_panel = dialog;
    show_panel_page();
    return 1;
  }
  if (message == platform::msg_destroy) {
    // The comparison keeps the destruction of another dialog from clearing the current panel's
    // handle.
    if (editor_panel == dialog) editor_panel = nullptr;
    return 1;
  }
  if (message != platform::msg_command) return 0;
  const unsigned id = platform::low_word(wparam);
  PageRecord* page = shown_page();
  // Without a page these two buttons fall through to the last branch and are reported as not
  // handled.
  if ((id == panel_reset_id || id == panel_speed_id) && page) {
    // The button turns the flag its label names.
    int& flag = page->flags[id == panel_reset_id ? 0 : 2];
    flag = flag != 0 ? 0 : 1;
    // Refreshes the captions at once, so the button now names the opposite action.
    show_panel_page();
  } else if (id == panel_apply_id) {
    authoring_panel_apply();
  } else if (id == panel_save_id) {
    // Saving the pages from the panel is not built.
  } else {
    return 0;
  }
  return 1;
}

std::string authoring_panel_label(int index, int page) {
  char text[64];
  // The text is built and returned even when there is no panel to show it.
  std::snprintf(text, sizeof text, "Animate I=%i P=%d", index, page);
  if (platform::is_window(editor_panel)) platform::set_window_text(editor_panel, text);
  return text;
}

void authoring_panel_buttons(int reset_flag, int speed_flag, std::string& reset_label, std::string& speed_label) {
  // The labels are filled in before the window test, so the caller gets them without a panel too.
  // A reset flag of 0 reads "Reset", any other value "Unreset".
  reset_label = reset_flag != 0 ? "Unreset" : "Reset";
  speed_label = speed_flag != 0 ? "Instant" : "Slow";
  if (!platform::is_window(editor_panel)) return;
  platform::set_item_text(editor_panel, panel_reset_id, reset_label);
  platform::set_item_text(editor_panel, panel_speed_id, speed_label);
}

// Copies the table's card owners into the current page and returns 1 if at least one differs from
// the page before, else 0. It also returns 0 when there is no current page record.
int authoring_panel_apply() {
  if (current_page < 0 || current_page > page_last || page_records[current_page] == nullptr) return 0;
  PageRecord& record = *page_records[current_page];
  int changed = 0;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) {
      // The sign is dropped, so an owner of -3 is compared and stored as 3.
      int owner = card_owner[suit][rank] < 0 ? -card_owner[suit][rank] : card_owner[suit][rank];
      int before = 0;
      if (current_page > 0 && page_records[current_page - 1] != nullptr)
        before = page_records[current_page - 1]->owners[suit][rank];
      // Page 0 has no predecessor, so a card with any owner counts as a change there. On later
      // pages a missing previous record counts as owner 0.
      if (current_page == 0 ? owner != 0 : owner != (before < 0 ? -before : before)) changed = 1;
      record.owners[suit][rank] = static_cast<signed char>(owner);
    }
  // Puts back the visibility stored by an earlier save; without one it does nothing.
  save_hand_visibility(1);
  if (platform::is_window(editor_panel)) {
    platform::enable_item(editor_panel, panel_apply_id, false);
    platform::enable_item(editor_panel, panel_save_id, true);
  }
  return changed;
}

void authoring_hilite() {
  // The dialog's template is not among the resources; its procedure returns 0.
}

// Zero saves the four visibilities and turns each 1 into -1; any other value restores them once.
// Pair the calls: a second save before the restore would store the values already turned to -1.
void save_hand_visibility(int restore) {
  if (restore == 0) {
    for (int seat = 1; seat <= 4; ++seat) {
      saved_visibility[seat] = seat_visibility[seat];
      if (seat_visibility[seat] == 1) seat_visibility[seat] = -1;
    }
    // The lengths are counted again because the visibilities they are counted with may just have
    // changed.
    count_suit_lengths(1, 4, 1, 4);
    visibility_saved = 1;
  } else if (visibility_saved == 1) {
    for (int seat = 1; seat <= 4; ++seat) seat_visibility[seat] = saved_visibility[seat];
    visibility_saved = 0;
  }
}

// ---------------------------------------------------------------- help probe, metrics, keys

std::string help_probe_name() {
  static const char letters[] = "${}ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string name;
  // At most nine calls enter the name, one character for each call whose index lies inside the
  // table.
  for (int i = 0; i < call_count && i < 9; ++i) {
    int level = call_list[i] / 10;
    int call = call_list[i] % 10;
    int index = 0;
    // Level 0 holds the calls without a bid, which take the first three characters: pass, double
    // and whatever else remains.
    if (level == 0) {
      index = call == call_pass ? 0 : call == call_double ? 1 : 2;
    } else if (call == 0 || call == 5) {
      // Each level spans five characters from index 3 on, and this one is the last of its five. A
      // call of 10 gives index 7, the letter E.
      index = (level - 1) * 5 + 7;
    } else {
      // Suits run backwards from 4 to 1. A call of 14 gives index 3, the letter A; 23 gives 5 + 3
      // + 1 = 9, the letter G.
      index = (level - 1) * 5 + 3 + (4 - call);
    }
    if (index >= 0 && index < static_cast<int>(sizeof letters) - 1) name += letters[index];
  }
  return name;
}

// The name holds only letters of the code, so it names a file in HELP and nothing else.
void probe_help_file() {
  const std::string name = help_probe_name();
  // The user's folder is tried before the program's, and the first document that opens ends the
  // search. An empty name, or no success in either folder, ends in the beep.
  if (!name.empty())
    for (const auto& base : {platform::user_data_folder(), platform::program_folder()}) {
      std::optional<std::filesystem::path> help = platform::resolve_folder_under(base, "HELP");
      if (help && platform::open_document(name, *help)) return;
    }
  platform::beep();
}

LayoutMetrics layout_metrics(int parent_width, int unit) {
  LayoutMetrics m{};
  m.quarter = parent_width / 4;
  // Adding i leaves one pixel between neighbours. With unit 20 the rows start at 0, 21, 42 and so
  // on, the columns at 0, 81, 162 and 243.
  for (int i = 0; i < 11; ++i) m.rows[i] = unit * i + i;
  for (int i = 0; i < 4; ++i) m.columns[i] = unit * 4 * i + i;
  return m;
}

// The translation tables behind keys such as "BA034" are never loaded, so
// every text is empty.
std::string tooltip_key_text(int) { return {}; }

// ---------------------------------------------------------------- painter and input pieces

int grid_cell_offset(int row, int column, int by_row) {
  // Columns count from 1, so column 1 lies at offset 0, while row 1 already lies one row height
  // down.
  return by_row != 0 ? row * auction_row_height : (column - 1) * auction_column_width;
}

void invalidate_moving_card(platform::WindowHandle window, int old_x, int old_y, int new_x, int new_y) {
  if (window == nullptr) return;
  int w = card_width;
  int h = card_height;
  // Just the strips of the old position that the card leaves are invalidated. A card of 71 by 96
  // moving from (100,100) to (110,105) uncovers a strip 5 high along its top and one 10 wide at
  // its left. The new position is not invalidated here.
  if (new_y > old_y) {
    // The min and max clamp the strip to the old card, so a jump longer than the card invalidates
    // exactly its old rectangle.
    platform::Rect strip{old_x, old_y, old_x + w, std::min(new_y, old_y + h)};
    platform::invalidate(window, &strip);
  } else if (new_y < old_y) {
    platform::Rect strip{old_x, std::max(new_y + h, old_y), old_x + w, old_y + h};
    platform::invalidate(window, &strip);
  }
  if (new_x > old_x) {
    platform::Rect strip{old_x, old_y, std::min(new_x, old_x + w), old_y + h};
    platform::invalidate(window, &strip);
  } else if (new_x < old_x) {
    platform::Rect strip{std::max(new_x + w, old_x), old_y, old_x + w, old_y + h};
    platform::invalidate(window, &strip);
  }
  // Paints the strips before returning, so they do not pile up over the steps of a movement.
  platform::update_window(window);
  moving_card_hook();
}

void moving_card_hook() {}

// Team flags of a match made with the new-match prompt (match_editor 1, which
// nothing sets): each team's flag at 0.35 of its size beside its seats' name
// boxes, team 1 at North-South in the open room and East-West in the closed.
void draw_team_flags(platform::Canvas& dc) {
  if (match_editor != 1 || pairs_event == 1) return;
  for (int team = 0; team < 2; ++team) {
    // Slots 2 and 3 hold the flags of team 0 and team 1.
    const platform::Bitmap& flag = slot_picture(2 + team);
    if (!flag.valid()) continue;
    int w = flag.width() * 35 / 100;
    int h = flag.height() * 35 / 100;
    // True for team 0 in room 0 and for team 1 in the other room, so the teams change sides with
    // the room.
    bool north_south = (team == 0) == (current_room == 0);
    for (int seat = 1; seat <= 4; ++seat) {
      // Odd seats are North-South, even seats East-West.
      if (((seat % 2) == 1) != north_south) continue;
      const platform::Rect& box = seat_name_box_rects[seat];
      // A seat without a name box on the table gets no flag.
      if (box.empty()) continue;
      dc.stretch_bitmap({box.right + 2, box.top, box.right + 2 + w, box.top + h}, flag,
                        {0, 0, flag.width(), flag.height()});
    }
  }
}

// ---------------------------------------------------------------- empty hooks

int paint_debug_flag = 0;

void revealed_hand_hooks() {
  if (pictures_of_cards == 1 && valid_seat(dummy)) revealed_hand_hook();
  update_status_bar();
}

// Empty, yet called for each mouse move over the rate window and by revealed_hand_hooks; a body
// added here would run that often.
void update_status_bar() {}
void show_scoreboard() {}
void play_view_hook() {}
void suit_windows_hook() {}
void revealed_hand_hook() {}
void seat_digit_hook() {}
void file_opened_hook() {}
void authoring_hook() {}
void page_record_hook() {}
void page_reset_hook() {}
void hilite_reset_hook() {}
void paint_debug_hook() {}
// Called by count_window_proc inside its paint session, after the three bands are filled. It
// receives no canvas.
void count_window_draw_item() {}
void call_cell_paint() {}
void rate_window_paint() {}
void authoring_stub_a() {}
void authoring_stub_b() {}
void authoring_stub_c() {}
void count_window_hook() {}
// Returns its argument unchanged.
int pass_through(int value) { return value; }
