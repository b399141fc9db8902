// Mouse and keyboard input of the table window (see table_input.h).
//
// Card play is open only while no complete trick waits and no end-of-trick
// pause runs; every handler ends a running pause first and tests that again
// afterwards, so the click or key that ends a pause is never taken as a card.
#include "table/table_input.h"

#include <cstring>

#include "deals/declarer_play.h"
#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "deals/play_editors.h"
#include "lessons/answer_entry.h"
#include "lessons/book.h"
#include "lessons/hotspots.h"
#include "lessons/questions.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "shell/options.h"
#include "table/auction_box.h"
#include "table/bidding_box.h"
#include "table/card_flight.h"
#include "table/contents.h"
#include "table/deal_chooser.h"
#include "table/trick_cards.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_geometry.h"
#include "table/table_painter.h"

// Set by a press on the table, on a scroll arrow or on an empty spot of the contents. While it is
// 1, play_window_button_down returns at once, for hover passes too. Presses on links, chooser
// buttons, page buttons and list entries leave it 0 and are remembered by their own index instead.
int mouse_pressed = 0;
// Set by a real press whatever it hits and cleared first thing at the release; the hover passes
// read it to avoid lighting things the press did not start on.
int press_held = 0;
int card_pressed = 0;
// 1 when a real press landed on the card that was already selected. The release plays a card only
// in this state, so a press that merely selects a card does not play it.
int card_click_state = 0;
// 1 while the held pointer is over the pressed card; hover_cards updates it as the pointer slides
// off and back.
int card_press_inside = 0;
// 1 when the current press armed no card, which stops hover_cards from tracking the pointer
// against the selection.
int press_off_card = 0;
// Makes the clearing in play_window_mouse_move run once per departure, not at each further move
// outside.
int pointer_left_window = 1;
int scroll_arrow_hover = -1;
int scroll_arrow_press = -1;
int annotation_hover = -1;
int hovered_trick = -1;
int entry_hover = -1;
int entry_press = -1;
int page_button_hover = -1;
int page_button_press = -1;
int hover_hotspot = -1;
int pressed_hotspot = -1;
// -1 while no link is under the pointer. Codes from 9996 up take a press in
// play_window_button_down; lower ones let it fall through to what lies beneath.
int link_code = -1;

namespace {

// Last pointer place inside the drawing area, kept so that refresh_hover can repeat the hover pass
// without a new mouse message. Both go to -1 when a move lands outside the area.
int pointer_x = -1;
int pointer_y = -1;
// Where the selected card was when it was pressed, and the pointer's offset in it.
platform::Point pressed_card_corner;
platform::Point pressed_card_offset;

// The toolbar strip at the bottom is left out: with a client height of 600 and a toolbar of 40, y
// 559 is inside and y 560 is not. The point (-1, -1) fails too, which the release uses as its
// "nowhere" point.
bool inside_drawing_area(int x, int y) {
  return x >= 0 && y >= 0 && x < client_width() && y < client_height() - toolbar_height;
}

bool question_to_ask() {
  return question_open == 1 && current_question >= 0 && current_question < question_slots &&
         question_flags[current_question] == 1;
}

bool deal_over() { return contract_made == 1 || contract_defeated == 1; }

// Declarer play is over and its last trick gathered: the table takes no press.
bool finished_deal_on_table() { return program_mode == 1 && trick_position == 1 && deal_over(); }

bool card_play_mode() {
  if (program_mode == 1) return !deal_over();
  return program_mode == 2 && script_autoplay == 1;
}

// Card play is open for the student: the mode allows it and no complete trick
// waits or pause runs.
bool card_play_open() {
  // trick_position 1 to 4 is the place of the next card in the trick, and 5 means four cards lie
  // there waiting to be gathered. current_trick reaches 14 when the thirteen tricks are over.
  return card_play_mode() && current_trick < 14 && trick_position < 5 && trick_pause_count == 0;
}

bool student_seat(int seat) { return valid_seat(seat) && seat_visibility[seat] == -1; }

// The seat must follow the led suit at positions 2 to 4 when it holds it.
bool must_follow(int seat) {
  // The leader, at position 1, has nothing to follow. The range tests also guard the index into
  // led_suit. Example: at position 3 with suit 2 led, a seat holding two cards of suit 2 must
  // follow, and a seat with none is free.
  if (!valid_seat(seat) || trick_position < 2 || trick_position > 4 || current_trick > 13) return false;
  int led = led_suit[current_trick];
  return valid_suit(led) && suit_length[seat][led] > 0;
}

// Asked twice for a card played by mouse: when the press looks for a card and again at the
// release, because the state may have changed while the button was down.
bool may_play(int suit, int rank) {
  if (!valid_suit(suit) || !valid_rank(rank)) return false;
  int seat = seat_to_act;
  if (!student_seat(seat) || card_owner[suit][rank] != seat || play_state() < 0 || !card_play_open()) return false;
  return !must_follow(seat) || suit == led_suit[current_trick];
}

bool selection_valid() { return valid_suit(selected_suit) && valid_rank(selected_rank); }

// Indexes with the selection as it stands, so test selection_valid first; selected_rank is often
// rank_none, which names no card.
const platform::Rect& selected_card_rect() { return card_rects[selected_suit][selected_rank]; }

void update_now(platform::WindowHandle window) {
  if (window != nullptr) repaint_play_window(1);
}

bool hotspot_contains(int index, int x, int y) {
  if (index < 0 || index > hotspot_last || index >= hotspot_slots) return false;
  const platform::Rect& r = hotspot_rects[index];
  if (r.right >= r.left) return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  // A link that wrapped onto the next line: its upper piece runs from its left
  // edge to the client's right edge less 5 over the upper half of its height,
  // its lower piece from x 5 to its right edge over the lower half.
  int middle = (r.top + r.bottom) / 2;
  // Example with a client width of 800 and a wrapped link of left 600, right 90, top 100, bottom
  // 140: the middle is 120, so y 110 hits for x 600 to 794 and y 130 hits for x 5 to 89.
  if (y >= r.top && y < middle) return x >= r.left && x < client_width() - 5;
  if (y >= middle && y < r.bottom) return x >= 5 && x < r.right;
  return false;
}

// The fixed codes lie above 9996 and so make the link clickable. For kind B the glossary lookup
// runs instead, and hover_hotspots then tests link_code to see whether there is a link at all.
void set_link_code_by_kind(int index) {
  switch (hotspot_kinds[index]) {
    case 'B': lookup_glossary_term(0); break;
    case 'H':
    case 'W': link_code = 9999; break;
    case 'F': link_code = 9998; break;
    case 'G': link_code = 10000; break;
    default: link_code = -1; break;
  }
}

// Screen position of a seat's hand drawn as the dummy's columns.
bool dummy_columns_shown(int seat) {
  // When this holds, handle_key turns the arrow keys round: up and down step through a suit, left
  // and right change the suit.
  return pictures_of_cards == 1 && seat == dummy && valid_seat(dummy) && play_state() == 1 &&
         seat_visibility[dummy] == -1;
}

// The suits of a seat in the order they stand on the screen.
void screen_suit_order(int seat, int order[4]) {
  bool stored = pictures_of_cards == 1 && valid_seat(seat);
  if (stored) {
    for (int i = 0; i < 4; ++i) {
      // The stored orders start at index 1. One invalid suit rejects the stored order as a whole,
      // and the order falls back to 1, 2, 3, 4, so the result can always be used as an index.
      order[i] = card_state_table[seat][i + 1];
      if (!valid_suit(order[i])) stored = false;
    }
  }
  if (!stored)
    for (int i = 0; i < 4; ++i) order[i] = i + 1;
}

bool holds(int seat, int suit, int rank) { return card_owner[suit][rank] == seat; }

// Next card of the seat in the suit above (step +1) or below (step -1) the
// rank; 0 when there is none before the end of the suit.
int next_rank_in_suit(int seat, int suit, int rank, int step) {
  // The starting rank itself is not tested. With 5, 9 and 12 held, going up from 9 gives 12 and
  // going up from 12 gives 0.
  for (int r = rank + step, steps = 0; r >= 2 && r <= 14 && steps < 13; r += step, ++steps)
    if (holds(seat, suit, r)) return r;
  return 0;
}

// Starting one step outside the ranks, at 1 here and at 15 below, lets rank 2 or rank 14 itself be
// found; 0 means the seat is void in the suit.
int lowest_of(int seat, int suit) { return next_rank_in_suit(seat, suit, 1, 1); }
int highest_of(int seat, int suit) { return next_rank_in_suit(seat, suit, 15, -1); }

// --------------------------------------------------------------- hover passes

void hover_contents(platform::WindowHandle window, int x, int y) {
  int button = -1;
  if (list_page < list_last_page && page_button_rects[1].contains(x, y)) button = 1;
  else if (list_page > 0 && page_button_rects[0].contains(x, y)) button = 0;
  int line = deal_list_hit(x, y);
  // A line with an empty title is no entry, so it neither lights up nor takes the capture.
  if (line >= 0 && chapter_titles[line][0] == '\0') line = -1;
  // While an entry is held down no other entry lights up; sliding back onto the pressed one lights
  // it again. The chooser buttons below follow the same rule.
  if (entry_press >= 0 && line != entry_press) line = -1;
  int chooser = chooser_press > 0 ? (chooser_button_at(x, y) == chooser_press ? chooser_press : 0)
                                  : chooser_button_at(x, y);
  bool changed = button != page_button_hover || line != entry_hover || chooser != chooser_hover;
  page_button_hover = button;
  entry_hover = line;
  chooser_hover = chooser;
  if (changed) update_now(window);
  if ((button >= 0 || line >= 0) && platform::captured_window() != window) platform::capture_mouse(window);
}

void hover_scroll_arrows(platform::WindowHandle window, int x, int y) {
  if (big_text == 1) return;
  // A press that began elsewhere lights no arrow when dragged over one, while a press that began
  // on an arrow keeps following the pointer.
  if (press_held == 1 && scroll_arrow_press < 0) return;
  int arrow = -1;
  for (int a = 0; a < 4; ++a)
    if (scroll_arrow_shown[a] == 1 && scroll_arrow_rects[a].contains(x, y)) arrow = a;
  if (arrow != scroll_arrow_hover) {
    scroll_arrow_hover = arrow;
    update_now(window);
  }
}

void hover_hotspots(platform::WindowHandle window, int x, int y) {
  // A quitted trick being looked at has priority over links. This pass runs before
  // hover_quitted_tricks, so it sees the trick found by the previous move.
  if (selection_screen != 0 || hovered_trick >= 0) return;
  if (press_held == 1 && link_code < 0) return;
  int found = -1;
  // During a press on a link the search is limited to that link, so hover_hotspot tells the
  // release whether the pointer is still on it.
  if (pressed_hotspot >= 0) {
    if (hotspot_contains(pressed_hotspot, x, y)) found = pressed_hotspot;
  } else {
    for (int i = 0; i <= hotspot_last && i < hotspot_slots; ++i)
      if (hotspot_contains(i, x, y)) {
        found = i;
        break;
      }
  }
  if (found == hover_hotspot) return;
  hover_hotspot = found;
  if (found < 0) {
    link_code = -1;
    if (pressed_hotspot < 0) platform::release_capture();
  } else {
    set_link_code_by_kind(found);
    // A term the glossary does not hold is no link: no tooltip, no capture.
    if (pressed_hotspot < 0 && link_code >= 0) platform::capture_mouse(window);
  }
  repaint_play_window(0);
}

void hover_quitted_tricks(platform::WindowHandle window, int x, int y) {
  if (press_held == 1 || big_text == 1 || current_trick <= 1) return;
  int found = -1;
  if (pictures_of_cards == 1) {
    int last = current_trick - 1;
    // The trick still flying to its place is not there to be pointed at. With current_trick 5,
    // tricks 1 to 4 are quitted, but during the flight just 1 to 3 are tested.
    if (flight_type == flight_trick_to_quitted || flight_type == flight_trick_to_quitted_sideways) last -= 1;
    // The loop does not stop at a hit, so the later trick wins where rectangles overlap. The
    // result counts from 0: pointing at trick 3 gives 2.
    for (int t = 1; t <= last && t <= 13; ++t)
      if (quitted_trick_rects[t].contains(x, y)) found = t - 1;
  } else if (previous_trick_box_rect.contains(x, y)) {
    // The box shows the trick before the current one, again counted from 0: with current_trick 5
    // this is 3, meaning trick 4.
    found = current_trick - 2;
  }
  if (found == hovered_trick) return;
  hovered_trick = found;
  if (found < 0) {
    platform::kill_timer(window, trick_reveal_timer);
  } else if (animate_cards == 0) {
    // Without animation the count starts at 4 and needs no timer; otherwise it starts at 1 and the
    // timer is set going. Leaving the trick kills that timer.
    trick_reveal_count = 4;
  } else {
    trick_reveal_count = 1;
    platform::set_timer(window, trick_reveal_timer, 500);
  }
  if (found >= 0) platform::capture_mouse(window);
  repaint_table(1);
}

// The explained auction cell under the pointer: found by the same walk of
// the grid that draws the cells.
void hover_annotations(platform::WindowHandle window, int x, int y) {
  int found = annotated_cell_at(x, y);
  if (found == annotation_hover) return;
  annotation_hover = found;
  if (found >= 0) platform::capture_mouse(window);
  repaint_play_window(0);
}

void hover_cards(platform::WindowHandle window, int x, int y) {
  if (!card_play_open()) return;
  if (press_held == 1) {
    if (press_off_card == 0 && selection_valid()) {
      int inside = selected_card_rect().contains(x, y) ? 1 : 0;
      if (inside != card_press_inside) {
        card_press_inside = inside;
        update_now(window);
      }
    }
    return;
  }
  // The hover pass goes through the press handler with hover_pass_marker, so hovering and pressing
  // find a card by the same tests. The marker keeps it from setting the press state or the
  // capture.
  if (mouse_pressed == 0) play_window_button_down(window, 0, x, y, hover_pass_marker);
}

void clear_hover_state(platform::WindowHandle window) {
  // Collected before the fields are reset, so that a pointer leaving an unlit table costs no
  // repaint.
  bool changed = entry_hover != -1 || page_button_hover != -1 || scroll_arrow_hover != -1 || hover_hotspot != -1 ||
                 hovered_trick != -1 || annotation_hover != -1;
  entry_hover = page_button_hover = scroll_arrow_hover = -1;
  chooser_hover = 0;
  // A link held down keeps its index and code, since the press is not over yet;
  // play_window_button_up decides by the release point and clears them.
  if (pressed_hotspot < 0) {
    hover_hotspot = -1;
    link_code = -1;
  }
  if (hovered_trick != -1) platform::kill_timer(window, trick_reveal_timer);
  hovered_trick = -1;
  annotation_hover = -1;
  if (question_to_ask()) answer_hover(-1, -1);
  if (changed) repaint_play_window(0);
}

// --------------------------------------------------------------- presses

struct CardAt {
  int suit;
  int rank;
};

// The first card under the pointer that the student may play: the led suit
// only while the seat must follow, ranks from the ace down; {0, 0} for none.
CardAt playable_card_at(int x, int y) {
  int only_suit = must_follow(seat_to_act) ? led_suit[current_trick] : 0;
  for (int suit = 1; suit <= 4; ++suit) {
    if (only_suit != 0 && suit != only_suit) continue;
    for (int rank = 14; rank >= 2; --rank) {
      if (card_owner[suit][rank] <= 0 || !card_rects[suit][rank].contains(x, y)) continue;
      if (may_play(suit, rank)) return {suit, rank};
    }
  }
  return {0, 0};
}

// The card hit test of a press or a hover pass: the selection leaves a card
// the pointer left and goes to the playable card under it; a real press on
// the card already selected is a click that plays it at release. True when
// something is to be redrawn.
bool select_card_at(bool hover, int x, int y) {
  bool redrawn = false;
  if (selection_valid() && !selected_card_rect().contains(x, y)) {
    selected_rank = rank_none;
    redrawn = true;
  }
  CardAt found = playable_card_at(x, y);
  if (found.suit == 0) return redrawn;
  bool already = selected_suit == found.suit && selected_rank == found.rank;
  selected_suit = found.suit;
  selected_rank = found.rank;
  if (!hover) card_pressed = 1;
  const platform::Rect& r = card_rects[found.suit][found.rank];
  pressed_card_corner = {r.left, r.top};
  pressed_card_offset = {x - r.left, y - r.top};
  if (already && !hover) {
    card_click_state = 1;
    card_press_inside = 1;
    return true;
  }
  if (!already) {
    card_click_state = 0;
    return true;
  }
  return redrawn;
}

void press_on_table(platform::WindowHandle window, bool hover, int x, int y) {
  if (finished_deal_on_table()) return;
  bool redrawn = false;
  if (!hover) {
    platform::capture_mouse(window);
    platform::bring_to_front(window);
    press_off_card = 0;
    mouse_pressed = 1;
  }
  if (bidding_box_shown == 1) bidding_box_mouse(window, x, y, hover ? 1 : 0);
  if (flying_suit > 0 && flying_rank > 0) {
    flying_suit = 0;
    flying_rank = 0;
    redrawn = true;
  }
  if (card_play_open()) {
    if (select_card_at(hover, x, y)) redrawn = true;
    if (!hover && card_press_inside != 1) press_off_card = 1;
  } else if (!hover) {
    press_off_card = 1;
  }
  if (redrawn) update_now(window);
}

// While an editor picks a defender's hand, a press on a West or East card
// moves it to the other defender (and is no press of a card to play).
bool pick_editor_card_at(int x, int y) {
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 14; rank >= 2; --rank) {
      const int owner = card_owner[suit][rank];
      // The first West or East card under the point settles the matter. If editor_pick_card does
      // not answer 1, the press goes on to the table as an ordinary one.
      if ((owner == 2 || owner == 4) && card_rects[suit][rank].contains(x, y)) return editor_pick_card(suit, rank) == 1;
    }
  return false;
}


// --------------------------------------------------------------- releases

// A pressed link is followed only when the pointer is still inside it.
void release_hotspot(int x, int y) {
  pressed_hotspot = -1;
  link_code = -1;
  stop_trick_end_blink();
  repaint_play_window(0);
  platform::release_capture();
  if (hotspot_contains(hover_hotspot, x, y)) {
    char kind = hotspot_kinds[hover_hotspot];
    if (kind == 'G') {
      hotspot_last = -1;
      link_record_index = -1;
      jump_to_deal_record();
    } else if (kind == 'F') {
      hotspot_last = -1;
      open_file_link();
    } else {
      open_web_link();
    }
  }
  hover_hotspot = -1;
  mouse_pressed = 0;
}

// Arrows 0 and 1 scroll the auction box, 2 and 3 its second list; true when
// the first row shown changed.
bool scroll_auction(int arrow) {
  int before_row = first_auction_row;
  int before_column_row = first_auction_column_row;
  if (arrow == 0 && first_auction_row > 1) first_auction_row -= 1;
  if (arrow == 1 && first_auction_row < 20) first_auction_row += 1;
  if (arrow == 2 && first_auction_column_row > 1) first_auction_column_row -= 1;
  if (arrow == 3 && first_auction_column_row < 20) first_auction_column_row += 1;
  return first_auction_row != before_row || first_auction_column_row != before_column_row;
}

void release_scroll_arrow(platform::WindowHandle window, int x, int y) {
  int arrow = scroll_arrow_press;
  scroll_arrow_press = -1;
  mouse_pressed = 0;
  platform::release_capture();
  if (scroll_arrow_shown[arrow] == 1 && scroll_arrow_rects[arrow].contains(x, y) && scroll_auction(arrow))
    update_now(window);
}

// A click anywhere ends a running pause first; that click is then no card.
// True when a pause was running (or a complete trick waited).
bool end_pause_on_release() {
  int saved_suit = selected_suit;
  int saved_rank = selected_rank;
  bool pause_was_running = trick_pause_count > 0 || trick_position == 5;
  stop_trick_end_blink();
  if (card_press_inside == 1 && !pause_was_running) {
    selected_suit = saved_suit;
    selected_rank = saved_rank;
  }
  return pause_was_running;
}

void release_chooser_button(platform::WindowHandle window, int x, int y) {
  int button = chooser_press;
  chooser_press = 0;
  platform::release_capture();
  if (chooser_button_at(x, y) == button) {
    chooser_click(button);
  } else {
    update_now(window);
  }
}

void release_page_button(platform::WindowHandle window, int x, int y) {
  int button = page_button_press;
  platform::release_capture();
  if (page_button_rects[button].contains(x, y)) {
    if (button == 0 && list_page > 0) list_page -= 1;
    if (button == 1 && list_page < list_last_page) list_page += 1;
  }
  page_button_hover = -1;
  page_button_press = -1;
  mouse_pressed = 0;
  update_now(window);
}

// The pressed line opens only when the pointer is still over it: a deal of
// the deal chooser, else a chapter of the contents.
void release_contents_line(int x, int y) {
  int line = deal_list_hit(x, y);
  bool counts = line >= 0 && line == entry_press;
  platform::release_capture();
  entry_press = -1;
  mouse_pressed = 0;
  repaint_play_window(0);
  if (!counts) return;
  entry_hover = -1;
  if (selection_screen == 2) {
    start_deal_number(line);
  } else {
    current_chapter = line;
    open_chapter(1);
  }
}

// The bidding box gets the release; a second press on the selected card,
// released over it, plays it.
void release_on_table(platform::WindowHandle window, int x, int y, bool pause_was_running) {
  if (answer_press_active != 1) platform::release_capture();
  mouse_pressed = 0;
  card_press_inside = 0;
  if (!finished_deal_on_table() && selection_screen == 0) {
    if (bidding_box_shown == 1) bidding_box_release(x, y);
    if (card_click_state == 1 && !pause_was_running && selection_valid() && selected_card_rect().contains(x, y) &&
        may_play(selected_suit, selected_rank)) {
      user_call_pending = 1;
      commit_card();
    }
  }
  flying_suit = 0;
  flying_rank = 0;
  card_click_state = 0;
  play_window_mouse_move(window, x, y, 0);
}

}  // namespace

void play_window_button_down(platform::WindowHandle window, int double_click, int x, int y, int key_flags) {
  bool hover = key_flags == hover_pass_marker;
  if (mouse_pressed == 1) return;
  if (!hover) press_held = 1;
  if (score_view == 1) return;  // the board list of the score view takes no press
  if (question_to_ask() && !hover) answer_press(x, y);
  if (scroll_arrow_hover >= 0 && scroll_arrow_shown[scroll_arrow_hover] == 1 &&
      scroll_arrow_rects[scroll_arrow_hover].contains(x, y)) {
    if (!hover) {
      scroll_arrow_press = scroll_arrow_hover;
      mouse_pressed = 1;
      platform::capture_mouse(window);
      update_now(window);
    }
    return;
  }
  if (link_code >= 9996 && hotspot_contains(hover_hotspot, x, y)) {
    if (!hover) {
      pressed_hotspot = hover_hotspot;
      update_now(window);
    }
    return;
  }
  if (selection_screen >= 1) {
    if (hover) return;
    platform::capture_mouse(window);
    int chooser = chooser_button_at(x, y);
    if (chooser > 0) {
      chooser_press = chooser;
      update_now(window);
      return;
    }
    if (page_button_hover >= 0 && page_button_rects[page_button_hover].contains(x, y)) {
      page_button_press = page_button_hover;
      update_now(window);
      return;
    }
    int line = deal_list_hit(x, y);
    if (line >= 0 && chapter_titles[line][0] != '\0') {
      entry_press = line;
      platform::Rect area = contents_list_area();
      platform::invalidate(window, &area);
      platform::update_window(window);
    } else {
      mouse_pressed = 1;
    }
    return;
  }
  if (!hover && pick_editor_card_at(x, y)) return;
  press_on_table(window, hover, x, y);
}

// Treated as a plain press, so the second of two quick clicks is not lost when it arrives as a
// double click.
void play_window_double_click(platform::WindowHandle window, int double_click, int x, int y, int key_flags) {
  play_window_button_down(window, double_click, x, y, key_flags);
}

void play_window_button_up(platform::WindowHandle window, int x, int y, int key_flags) {
  press_held = 0;
  card_pressed = 0;
  if (!inside_drawing_area(x, y)) {
    // A release outside the drawing area acts on nothing.
    if (platform::captured_window() == window) platform::release_capture();
    x = -1;
    y = -1;
  }
  if (question_to_ask()) answer_release(x, y);
  if (pressed_hotspot >= 0) {
    release_hotspot(x, y);
    return;
  }
  if (scroll_arrow_press >= 0) {
    release_scroll_arrow(window, x, y);
    return;
  }
  bool pause_was_running = end_pause_on_release();
  if (chooser_press > 0) release_chooser_button(window, x, y);
  else if (page_button_press >= 0) release_page_button(window, x, y);
  else if (entry_press >= 0) release_contents_line(x, y);
  else if (mouse_pressed == 1) release_on_table(window, x, y, pause_was_running);
}

void play_window_mouse_move(platform::WindowHandle window, int x, int y, int key_flags) {
  // A disabled window shows no hover effects, and its last pointer place stays as it was.
  if (window != nullptr && !platform::is_window_enabled(window)) return;
  bool leave_pass = x == -1 && y == -1;
  if (!leave_pass && !inside_drawing_area(x, y)) {
    if (pointer_left_window == 0) {
      pointer_left_window = 1;
      pointer_x = -1;
      pointer_y = -1;
      clear_hover_state(window);
      // The capture is kept while a button is down, so that a release outside the window still
      // arrives here.
      if (mouse_pressed == 0 && press_held == 0) platform::release_capture();
    }
    return;
  }
  if (leave_pass) {
    clear_hover_state(window);
    return;
  }
  pointer_left_window = 0;
  pointer_x = x;
  pointer_y = y;
  // Over the drawing area the window holds the capture, so it sees the pointer leave.
  if (window != nullptr && platform::captured_window() != window) platform::capture_mouse(window);
  if (question_to_ask()) answer_hover(x, y);
  hover_scroll_arrows(window, x, y);
  hover_hotspots(window, x, y);
  // On the contents screen the table passes are skipped, as the hands and tricks are not what the
  // pointer is over.
  if (selection_screen >= 1) {
    if (mouse_pressed == 0) hover_contents(window, x, y);
    return;
  }
  hover_quitted_tricks(window, x, y);
  hover_annotations(window, x, y);
  hover_cards(window, x, y);
}

int last_pointer_x() { return pointer_x; }
int last_pointer_y() { return pointer_y; }

// For use when the picture has changed under a resting pointer: it repeats the last move so the
// highlights fit what is there now. With no pointer in the area it does nothing.
void refresh_hover() {
  if (play_window != nullptr && pointer_x >= 0) play_window_mouse_move(play_window, pointer_x, pointer_y, 0);
}

// ---------------------------------------------------------------- keys

void cycle_suit_cursor(int direction) {
  int seat = seat_to_play;
  if (!valid_seat(seat)) return;
  int order[4];
  screen_suit_order(seat, order);
  int at = 0;
  for (int i = 0; i < 4; ++i)
    if (order[i] == selected_suit) at = i;
  for (int step = 1; step <= 4; ++step) {
    // The double remainder keeps the index from going negative: from place 0 with direction -1,
    // step 1 gives (-1 + 4) % 4 = 3. Step 4 comes back to the starting suit, so a hand with one
    // suit stays in it.
    int suit = order[((at + direction * step) % 4 + 4) % 4];
    if (suit_length[seat][suit] > 0) {
      selected_suit = suit;
      break;
    }
  }
  // This is an end of the suit, not necessarily a card the seat holds; step_card and change_suit
  // replace it with a held card or rank_none.
  selected_rank = direction > 0 ? 14 : 2;
}

namespace {

// A card of the selected suit above (higher) or below the selection, moving on
// to the neighbouring suit or wrapping as the hand's layout says. At most one
// pass over each suit; nothing found gives the default suit.
void step_card(int seat, bool higher, bool may_change_suit, bool text_deal) {
  int suit = selected_suit;
  // With no card selected the search starts outside the ranks, so "higher" gives the lowest card
  // of the suit and "lower" gives the highest.
  int rank = valid_rank(selected_rank) ? selected_rank : (higher ? 1 : 15);
  int found = next_rank_in_suit(seat, suit, rank, higher ? 1 : -1);
  if (found == 0) {
    if (may_change_suit) {
      // Cards run from high to low across the hand, so stepping higher past the top card enters
      // the previous suit at its lowest card, and stepping lower past the bottom card enters the
      // next suit at its highest.
      cycle_suit_cursor(higher ? -1 : 1);
      found = higher ? lowest_of(seat, selected_suit) : highest_of(seat, selected_suit);
    } else if (text_deal) {
      // In a text deal the cursor stops on the suit with no card selected; the next step in the
      // same direction enters the suit again from its other end.
      found = rank_none;
    } else {
      found = higher ? lowest_of(seat, suit) : highest_of(seat, suit);
    }
  }
  if (found == 0) {
    select_default_suit();
    return;
  }
  selected_rank = found;
}

void change_suit(int seat, int direction, bool text_deal) {
  int before = selected_suit;
  cycle_suit_cursor(direction);
  if (selected_suit == before && suit_length[seat][before] == 0) return;
  int lowest = lowest_of(seat, selected_suit);
  // A text deal puts the cursor on the suit itself, while the table selects its lowest card so
  // that Return has a card to play.
  selected_rank = text_deal || lowest == 0 ? rank_none : lowest;
}

// The keys that play a card keep to the led suit while the seat must follow.
void keep_to_led_suit(int seat) {
  // The old rank belonged to another suit, so it is dropped with it. With suit 2 led and suit 4
  // rank 9 selected, Return goes on to play the lowest card of suit 2.
  if (!must_follow(seat) || selected_suit == led_suit[current_trick]) return;
  selected_suit = led_suit[current_trick];
  selected_rank = rank_none;
}

void redraw_after_key(platform::WindowHandle window, int old_seat) {
  if (pictures_of_cards == 1 || valid_seat(dummy)) {
    repaint_play_window(1);
    return;
  }
  // The cursor may have moved to another hand, so both the hand it left and the one it entered are
  // redrawn. Each area reaches down to five times the box height: top 100 and height 20 give
  // bottom 200.
  for (int seat : {old_seat, seat_to_play}) {
    if (!valid_seat(seat)) continue;
    platform::Rect area = hand_box_rects[seat_to_screen(seat)];
    area.bottom = area.top + area.height() * 5;
    platform::invalidate(window, &area);
  }
  platform::update_window(window);
}

// Keys of a deal file read as plain text: moving the cursor and editing the deal.
bool text_deal_key(int vkey, int seat) {
  switch (vkey) {
    case platform::key_tab:
      seat_to_play = next_seat(seat);
      selected_rank = rank_none;
      return true;
    case platform::key_return:
      // Return walks suits 1 to 4 of a hand, then goes to suit 1 of the next seat.
      if (selected_suit >= 4) {
        seat_to_play = next_seat(seat);
        selected_suit = 1;
      } else {
        selected_suit += 1;
      }
      selected_rank = rank_none;
      return true;
    case platform::key_delete:
      if (selection_valid() && card_owner[selected_suit][selected_rank] == seat) {
        card_owner[selected_suit][selected_rank] = 0;
        // Owner 0 puts the card in no hand; the lengths are recounted at once because the suit
        // cursor skips suits by them.
        count_suit_lengths(seat, seat, 1, 4);
        int lower = next_rank_in_suit(seat, selected_suit, selected_rank, -1);
        selected_rank = lower != 0 ? lower : rank_none;
      }
      return true;
    case platform::key_backspace: {
      // Backspace removes the next card above the selection and leaves the selection alone.
      // Holding 4, 8 and 11 with 8 selected it removes 11; with no card selected it starts from 1
      // and removes 4.
      int rank = valid_rank(selected_rank) ? selected_rank : 1;
      int above = valid_suit(selected_suit) ? next_rank_in_suit(seat, selected_suit, rank, 1) : 0;
      if (above != 0) {
        card_owner[selected_suit][above] = 0;
        count_suit_lengths(seat, seat, 1, 4);
      }
      return true;
    }
    default:
      return false;
  }
}


// The card keys apply with a suit and a rank selected: in declarer play while
// the student's seat is to act, in a script with automatic play, and in a
// deal read as text.
bool card_keys_apply(bool pause_was_running) {
  bool declarer_play_turn = program_mode == 1 && !deal_over() && student_seat(seat_to_act);
  return !pause_was_running && play_window != nullptr && valid_suit(selected_suit) && selected_rank >= 2 &&
         selected_rank <= rank_none &&
         (declarer_play_turn || (program_mode == 2 && script_autoplay == 1) || program_mode == 4);
}

// What an arrow key does for the seat: with card pictures, dummy's columns
// take Up and Down for the cards and Left and Right for the suits; any other
// hand takes Left and Right for the cards; in the text diagram and in a deal
// read as text Up and Down change the suit.
struct ArrowKey {
  bool higher = false;
  bool lower = false;
  bool previous_suit = false;
  bool next_suit = false;
};

ArrowKey arrow_key(unsigned vkey, int seat, bool text_deal) {
  ArrowKey key;
  if (pictures_of_cards == 1 && !text_deal) {
    bool columns = dummy_columns_shown(seat);
    key.higher = columns ? vkey == platform::key_up : vkey == platform::key_left;
    key.lower = columns ? vkey == platform::key_down : vkey == platform::key_right;
    key.previous_suit = columns && vkey == platform::key_left;
    key.next_suit = columns && vkey == platform::key_right;
  } else {
    key.higher = vkey == platform::key_left;
    key.lower = vkey == platform::key_right;
    key.previous_suit = vkey == platform::key_up;
    key.next_suit = vkey == platform::key_down;
  }
  return key;
}

// Home and End select the seat's highest and lowest card of the suit; Enter
// plays the selected card, the lowest of the suit when none is. True for
// Enter, which ends the key's handling.
bool select_or_play_key(unsigned vkey, int seat) {
  if (suit_length[seat][selected_suit] == 0) select_default_suit();
  keep_to_led_suit(seat);
  if (vkey == platform::key_home || vkey == platform::key_end) {
    int r = vkey == platform::key_home ? highest_of(seat, selected_suit) : lowest_of(seat, selected_suit);
    if (r != 0) selected_rank = r;
    return false;
  }
  if (!valid_rank(selected_rank) || !holds(seat, selected_suit, selected_rank)) {
    int r = lowest_of(seat, selected_suit);
    if (r != 0) selected_rank = r;
  }
  if (valid_rank(selected_rank) && holds(seat, selected_suit, selected_rank)) commit_card();
  return true;
}

// One card key for the seat to play; true when the key ends the handling
// there (Enter and Backspace in card play, which play a card).
bool card_key(unsigned vkey, int seat) {
  bool text_deal = program_mode == 4;
  bool follow = must_follow(seat);
  ArrowKey arrow = arrow_key(vkey, seat, text_deal);
  if (arrow.higher || arrow.lower) {
    bool bottom_pictures = pictures_of_cards == 1 && seat_to_screen(seat) == position_bottom;
    step_card(seat, arrow.higher, bottom_pictures && !follow && !text_deal, text_deal);
    return false;
  }
  if ((arrow.previous_suit || arrow.next_suit) && !follow) {
    change_suit(seat, arrow.previous_suit ? -1 : 1, text_deal);
    return false;
  }
  bool may_act = card_play_mode() && !text_deal && selection_screen == 0 && card_play_open();
  if (may_act && (vkey == platform::key_home || vkey == platform::key_end || vkey == platform::key_return))
    return select_or_play_key(vkey, seat);
  if (may_act && vkey == platform::key_backspace) {
    keep_to_led_suit(seat);
    select_highest_card();
    return true;
  }
  if (text_deal) text_deal_key(static_cast<int>(vkey), seat);
  return false;
}

}  // namespace

void handle_key(platform::WindowHandle window, int virtual_key) {
  unsigned vkey = static_cast<unsigned>(virtual_key);
  // The key that ends a pause only ends it, as a click does: it selects and
  // plays no card (the step keys of a script whose play does not run by
  // itself, and Escape, still act).
  bool pause_was_running = trick_pause_count > 0 || trick_position == 5;
  stop_trick_end_blink();
  if (program_mode == 4 && vkey == platform::key_return) set_current_page(current_page);
  if (!card_keys_apply(pause_was_running)) {
    if (program_mode == 2 && !(pause_was_running && script_autoplay == 1)) movie_keys(virtual_key);
    else if (program_mode == 1 && vkey == platform::key_escape) end_session();
    return;
  }
  int seat = seat_to_play;
  if (!valid_seat(seat)) return;
  int old_suit = selected_suit;
  int old_rank = selected_rank;
  if (card_key(vkey, seat)) return;
  if (vkey == platform::key_escape && program_mode == 1) {
    end_session();
    return;
  }
  bool changed = seat_to_play != seat || selected_suit != old_suit || selected_rank != old_rank;
  if (changed && vkey != platform::key_return) redraw_after_key(window, seat);
}
