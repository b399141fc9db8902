// The selection-screen set-up run each time the contents are shown, and the
// deal chooser (selection_screen 2) with its levels, sort buttons and user-ID
// box, which only the deal-chooser command would open and nothing sends.
//
// Invariant: the common set-up leaves no link hover, no continue button (unless
// the alternative first file is still showing), no hotspot, no forced view and
// the step and view buttons disabled; the user code taken from the box is at
// most three letters or digits.
#pragma once

#include "deals/content_path.h"  // skill_level

#include "platform/window.h"

namespace platform {
class Canvas;
class Font;
}  // namespace platform

extern int deal_index;    // deal of the level last chosen
extern int deal_sort;     // 0 by name, 1 by type, 2 by result

// The user-ID edit box of the deal chooser; null unless the chooser shows.
extern platform::WindowHandle user_id_box;
constexpr int user_id_box_x = 10;
constexpr int user_id_box_y = 314;           // 152 lower in the large layout
constexpr int user_id_box_width = 70;
constexpr int user_id_box_height = 33;

// The set-up of a selection screen; show_contents runs it every time.
void enter_deal_chooser();

// Results of the level's deals from the played-lines record, one per deal:
// 0 unplayed, 1 correct, 2 incorrect, 3 incomplete.
extern unsigned char deal_results[500];
// The chooser's buttons under the pointer and pressed: 1-5 the levels, 11-13
// the sort buttons (name, type, result), 14 "Install extra deals"; 0 none.
extern int chooser_hover;
extern int chooser_press;
int chooser_button_at(int x, int y);
void chooser_click(int button);

// The chooser's own parts of the selection screen (logo, level and sort
// buttons, user-ID label), drawn under the list by the contents painter.
void paint_deal_chooser_extras(platform::Canvas& dc);
// The result marks after the deals' titles and the bubble of a hovered deal,
// drawn over the list.
void paint_deal_chooser_list_extras(platform::Canvas& dc);

// Opens the table window on the deal chooser (command 1097 only).
void switch_to_play_window();
// Plays deal number `deal` of the current level from the chooser.
void start_deal_number(int deal);
// The font the user-ID box draws its text in (the font commands give it the
// new list font); an invalid font: the trick text font.
void set_user_id_box_font(const platform::Font& font);
const platform::Font& user_id_box_font();
// Takes the user ID from the box (letters and digits only, at most three) into
// user_code and destroys the box. Harmless without a box.
void close_user_id_box();
