// Definitions of the script engine's shared state (declared in script_buffers.h,
// script_state.h, token_table.h and token_state.h). Values here are those of a
// program that has opened nothing yet; reset_movie_engine sets them per file.
#include "script/script_buffers.h"
#include "script/script_state.h"
#include "script/token_state.h"
#include "script/replay_state.h"

// The engine's page state, as a scan builds it (for the snapshots of stepping
// back); the replay's own steering (target_step, quick_play, the replay
// flags, the deal-record targets) is left out.
REPLAY_STATE(step_count, stop_segment, stop_token, pause_ms, reveal_request, reveal_second_seat, text_mode, big_text,
             title_banner_flag, stop_text_length, last_text_start, sl_allowed, match_header_seen_in_run);
// Registration takes only addresses and sizes, so it may stand before the definitions below, but
// each array needs its full bounds in its header for sizeof to work. Adding, removing or
// reordering names changes the snapshot layout.
REPLAY_STATE(colour_red, colour_green, colour_blue, colour_index, background_brush, hide_auction, show_count,
             trick_display_h, trick_display_s, trick_display_w, yw_flag, sr_flag, tu_flag, fa_flag, box_bevel, cq_value,
             table_box_flag, no_lines_flag, hf_index, hb_index, wb_index, danger_seat, declarer_hint_seat, sd_empty,
             no_vulnerability, heading_lines, heading_count, seat_texts, card_digits, card_state_table, picture_name,
             link_name, page_title, correct_comments, wrong_comments, correct_comment_last,
             wrong_comment_last, answer_explanations, call_question_mark, deal_record_index, deal_record_steps,
             score_view, record_title, script_autoplay, autoplay_start_trick, autoplay_start_position,
             auction_display_mode);
// The text and its length belong together: the text may hold zero bytes, so the length could not
// be found again from the restored bytes. The whole 100,000-byte buffer is copied each time,
// however short the page is.
REPLAY_STATE(commentary_text, commentary_length, token_argument, token_argument_length);

// Not registered above, so a snapshot does not carry the script itself and makes sense only while
// the same text is loaded.
char script_text[script_text_size];
char commentary_text[commentary_text_size];
int commentary_length = 0;

ScriptToken token_table[token_count];
int segment_start[segment_table_size];
int segment_step_max[segment_table_size];
char token_argument[token_argument_size];
int token_argument_length = 0;

int step_count = 0;
int resume_offset = 0;
int stop_segment = 0;
int stop_token = 0;
int token_end_offset = 0;
int scan_end = 0;
// Kept out of the lists above: loading a snapshot of an earlier stop would otherwise overwrite the
// goal that the replay is heading for.
int target_segment = -1;
int target_step = -1;
int search_state = 0;
int next_stop_opens_file = 0;

int quick_play = 0;
int saved_quick_play = 0;
int lesson_replay = 0;
int stepping_back = 0;
int step_list_mode = 0;
int resuming = 0;
int record_found = 0;
int script_fast_forward = 0;
int keep_display_on_load = 0;
int pause_ms = 0;

int card_undo_count = 0;
int card_redo_count = 0;
int reveal_request = 0;
int reveal_second_seat = 0;
int text_mode = 0;
int big_text = 0;
int title_banner_flag = 0;
int stop_text_length = 0;
int last_text_start = 0;
int sl_allowed = 0;
int match_header_seen_in_run = 0;

// The three channels of ten colours, sharing one index. Values outside 0 to 255 may be stored,
// because script_colour limits them when it reads them.
int colour_red[10];
int colour_green[10];
int colour_blue[10];
// Starts outside 0 to 9, so script_colour returns 0 if it is given this value unchanged.
int colour_index = -1;
unsigned background_brush = 0xFFFFFF;

int hide_auction = -1;
int show_count = 0;
int trick_display_h = 0;
int trick_display_s = 0;
int trick_display_w = 0;
int yw_flag = 0;
int sr_flag = 0;
int tu_flag = 0;
int fa_flag = 0;
int box_bevel = 0;
int cq_value = 0;
int table_box_flag = 0;
int no_lines_flag = 0;
int hf_index = 25;
int hb_index = 0;
int wb_index = 0;
int danger_seat = 0;
int declarer_hint_seat = 0;
int sd_empty = 0;
int no_vulnerability = 0;
char heading_lines[3][30];
int heading_count = 0;
char seat_texts[5][600];
int card_digits[5][5];
int card_state_table[5][5];

char picture_name[200];
char link_name[40];
char page_title[101];

char correct_comments[10][50];
char wrong_comments[10][50];
// Both start at -1, which is no row of the ten-row tables above, so check them before using them
// as a subscript.
int correct_comment_last = -1;
int wrong_comment_last = -1;
char answer_explanations[999];
int call_question_mark = 0;

int deal_record_index = 0;
int deal_record_steps[deal_record_table_size];
int deal_record_count = 0;
char search_name[20];
int link_record_index = -1;
int target_record_index = -1;
int score_view = 0;
char record_title[100];

int script_autoplay = 0;
int autoplay_start_trick = 0;
int autoplay_start_position = 0;
int claimed_tricks = 0;
int auction_display_mode = 0;


// Packs one colour as 0xRRGGBB, with red in the high byte. An index outside the tables gives 0,
// which a caller cannot tell from a stored black.
unsigned script_colour(int n) {
  if (n < 0 || n > 9) return 0;
  // Without the limits, a negative or large channel would spill into its neighbours when the three
  // are joined. Red 300, green 128 and blue -5 become 255, 128 and 0, which gives 0xFF8000.
  auto clamp = [](int v) { return static_cast<unsigned>(v < 0 ? 0 : v > 255 ? 255 : v); };
  return (clamp(colour_red[n]) << 16) | (clamp(colour_green[n]) << 8) | clamp(colour_blue[n]);
}
