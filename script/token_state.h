// Shared state written by the script's token actions and read by the painters,
// the answer routines and the deal model's resets.
// Invariant: tables indexed by seat or suit are declared one larger and use
// indices 1..4 (rank 2..14); slot 0 stays unused.
#pragma once

#include "platform/geometry.h"

// The card highlights and quick_card_marks are tables of the deal model
// (deals/deal_model.h).

// ---- Script colours 0-9 (CR, CG, CB) and the page background ---------------
extern int colour_red[10];
extern int colour_green[10];
extern int colour_blue[10];
extern int colour_index;      // CD: -1 black
// Colour of the page background brush as 0xRRGGBB (white by default).
extern unsigned background_brush;

// ---- Display switches ---------------------------------------------------------
extern int hide_auction;      // 1 hidden, -1 shown
extern int show_count;
extern int trick_display_h;   // TC H: -1 hold the finished trick; C: 1; R: 0
extern int trick_display_s;   // trick annotations
extern int trick_display_w;   // 1 "Tricks won" box, 2 trump box, 0 contract box
extern int yw_flag;
extern int sr_flag;
extern int tu_flag;           // 1 / -1 / 0
extern int fa_flag;
extern int box_bevel;
extern int cq_value;
extern int table_box_flag;
extern int no_lines_flag;
extern int hf_index;          // row letters as 0..25
extern int hb_index;
extern int wb_index;
extern int danger_seat;
extern int declarer_hint_seat;
extern int sd_empty;
extern int no_vulnerability;
extern char heading_lines[3][30];
extern int heading_count;
extern char seat_texts[5][600];          // speech balloons, indexed by seat 1..4
extern int card_digits[5][5];            // [seat][suit]: script colour, 0 none
extern int card_state_table[5][5];       // [seat][suit]

// ---- Pictures and links -------------------------------------------------------
extern char picture_name[200];   // BM: main picture of the page
extern char link_name[40];       // DB: followed after the scan
extern char page_title[101];     // MN
extern int link_kind;            // 0 by file type, 1 video clip, 2 desktop open
// Fill of the page's text boxes as 0xRRGGBB, chosen when a file opens.
extern unsigned box_brush;

// ---- Questions and feedback -----------------------------------------------------
extern char correct_comments[10][50];
extern char wrong_comments[10][50];
extern int correct_comment_last;   // index of the last comment, -1 none
extern int wrong_comment_last;
extern char answer_explanations[999];
extern int call_question_mark;

// ---- Deal records ------------------------------------------------------------------
constexpr int deal_record_table_size = 1000;
extern int deal_record_index;
extern int deal_record_steps[deal_record_table_size];  // [i]: step_count at the i-th QX
extern int deal_record_count;        // QX records counted by the opener while loading
extern char search_name[20];         // upper-case record name searched for
extern int link_record_index;        // -1 none
extern int target_record_index;      // -1 none
extern int score_view;
extern char record_title[100];       // title of the last QX record

// ---- Play control of the deal, play and auction tokens -------------------------------
extern int script_autoplay;
extern int autoplay_start_trick;
extern int autoplay_start_position;
extern int claimed_tricks;
extern int auction_display_mode;     // SA: replaces auction_rows after the scan

// The script colours as 0xRRGGBB, components clamped to 0..255.
unsigned script_colour(int n);
// A 0xRRGGBB value (a script colour, the page background) to draw with.
inline platform::Colour drawing_colour(unsigned rrggbb) {
  return platform::rgb(static_cast<int>((rrggbb >> 16) & 255), static_cast<int>((rrggbb >> 8) & 255),
                       static_cast<int>(rrggbb & 255));
}
