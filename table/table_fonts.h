// The fonts of the table window, made in batches and kept for the whole run:
// the table's drawing fonts (made with the window and on the face commands)
// and the page and window fonts (made at start-up, on the face commands and on
// every resize, since the large layout has larger page text).
//
// Invariant: every batch replaces all of its fonts at once; the sizes follow
// the Windows rule (negative = character height, positive = cell height) and
// every product is truncated toward zero.
#pragma once

#include "platform/canvas.h"

// Size settings: s0 = 26, s2 = 20, s3 = 14, s4 = 18, s5 = 16. Slot 1 is
// unused here (the card flight keeps its own flight_type).
extern int font_sizes[6];
extern int font_unit;  // the font size unit, 20

// ---------------------------------------------------------------- drawing fonts
extern platform::Font bold_table_font;           // -s0 (x 0.9 Italian, Greek), 700
extern platform::Font big_card_rank_font;        // 1 - s0, 700
extern platform::Font big_card_rank_turned_font; // the same, turned 180 degrees
extern platform::Font large_bold_font_1;         // (1 - s0 - 1) x 1.4, 700
extern platform::Font large_bold_font_2;         // large bold 1 x 1.4, 700
extern platform::Font list_font;                 // -s2 (x 0.8 Greek), 700
extern platform::Font list_font_italian;         // list font x 0.9, 700
extern platform::Font title_font;                // -s4, 700
extern platform::Font trick_text_font;           // -s3, 600
extern platform::Font small_suit_glyph_font;     // s3 x -1.2, symbol
extern platform::Font cell_suit_glyph_font;      // s2 x -1.2, symbol
extern platform::Font box_suit_glyph_font;       // s0 x -1.2, symbol
extern platform::Font big_card_suit_font;        // box suit + 2 (a size smaller), symbol
extern platform::Font big_card_suit_turned_font;
extern platform::Font large_suit_font_1;         // (big-card suit - 2) x 1.5, symbol
extern platform::Font large_suit_font_2;         // large suit 1 x 1.5, symbol

// ---------------------------------------------------------------- page and window fonts
extern platform::Font button_font;
extern platform::Font page_text_font;
extern platform::Font page_text_underlined_font;
extern platform::Font page_text_italic_font;
extern platform::Font page_text_bold_font;
extern platform::Font heading_font;
extern platform::Font big_letter_font;
extern platform::Font page_suit_glyph_font;
extern platform::Font prompt_font;  // the text prompt dialog's font (Japanese only)
extern platform::Font ui_font;      // the font of the program's own controls
extern platform::Font text_font;
extern platform::Font symbol_font;
// Fonts for windows and dialogs that nothing opens: the install dialog's
// controls (18 + face choice, 15 + for Verdana), one of 0.0458333 x (screen
// height + caption height), the main batch's Italian 0.85 and 0.95 unit
// variants (Italian only), and the panel quiz's 44 and 22 (program mode 6 only).
extern platform::Font dialog_control_font;
extern platform::Font screen_height_font;
extern platform::Font main_fonts_italian[2];
extern platform::Font panel_quiz_fonts[2];

// Byte that draws a suit's symbol in a symbol-charset font (suit 1-4).
char suit_glyph(int suit);
// Character set of the current language (238 Polish, 161 Greek, 128
// Japanese, 178 Arabic, else 0).
int table_charset();
// The face of a text font for the current language and face choice.
const char* table_face();

void create_drawing_fonts();
void create_table_window_fonts();
void create_main_fonts();
void create_play_fonts();
void create_table_fonts();
void create_auction_fonts();
void create_seat_fonts();
void create_count_fonts();
void create_extra_fonts();
void set_dialog_fonts();
// The rebuild of commands 1112, 1113 and 1147: main, play, page, drawing and
// auction fonts in that order.
void rebuild_fonts_for_face();
// Drops every font (destroy step and shutdown).
void delete_table_fonts();
