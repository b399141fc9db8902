// Definitions of the script engine's shared state (declared in script_buffers.h,
// script_state.h, token_table.h and token_state.h). Values here are those of a
// program that has opened nothing yet; reset_movie_engine sets them per file.
#include "script/script_buffers.h"
#include "script/script_state.h"
#include "script/token_state.h"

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

int colour_red[10];
int colour_green[10];
int colour_blue[10];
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


unsigned script_colour(int n) {
  if (n < 0 || n > 9) return 0;
  auto clamp = [](int v) { return static_cast<unsigned>(v < 0 ? 0 : v > 255 ? 255 : v); };
  return (clamp(colour_red[n]) << 16) | (clamp(colour_green[n]) << 8) | clamp(colour_blue[n]);
}
