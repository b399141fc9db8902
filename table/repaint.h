// The repaint contract: nobody paints the table but its paint handler. Whoever
// changes what the table shows changes the shared state and then calls
// repaint_play_window or repaint_table. Also a few small view routines the
// painters share.
//
// Invariant: while quick_play is 2, playing_to_end or hold_repaint is set,
// nothing paints at once; the area is only invalidated, so a long replay ends
// in one paint.
#pragma once

#include "platform/geometry.h"

extern int hold_repaint;     // options being applied, a restart under way
extern int no_repaint_flag;  // 1: repaint_table does not paint at once

// Invalidates the client area above the toolbar; paints before returning when
// now is non-zero and painting is not held back.
void repaint_play_window(int now);
// The same, one pixel row into the toolbar; does nothing while the opening
// lead is in flight, and does not paint at once while no_repaint_flag is 1.
void repaint_table(int now);

// 518: the large layout's play area above the page text.
int play_area_height();
// Makes seat the seat to act; returns the previous one.
int set_seat_to_act(int seat);
// Invalidates the area of one hand (nothing calls it in the running program).
void invalidate_hand_area(int seat);
// Applies the current page record of a deal file to the table (never reached).
void apply_page_layout();
// Command 1032: negates show_played_cards and repaints at once.
void toggle_played_cards();
// Brush colour and text colour of a difficulty level 0-5 (deal chooser).
struct LevelColours {
  platform::Colour fill;
  platform::Colour text;
};
LevelColours select_level_colours(int level);
