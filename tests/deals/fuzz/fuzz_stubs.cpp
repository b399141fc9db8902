// The few outside definitions the deal readers refer to, for the sanitized
// fuzz program that is built from the readers' sources alone.
#include <cstdint>

#include "platform/controls.h"
#include "script/later_tokens.h"
#include "script/token_state.h"
#include "script/script_buffers.h"
#include "shell/languages.h"
#include "shell/pictures.h"
#include "table/play_window.h"
#include "table/repaint.h"

char script_text[script_text_size];
char commentary_text[commentary_text_size];
int commentary_length;
char rank_letters[16] = " 123456789TJQKA";
char image_path[100];
char board_result_line[52];
int declarer_hint_seat;
int auction_display_mode;
int call_question_mark;
int correct_comment_last;
int wrong_comment_last;
char seat_texts[5][600];
int rating_state;
int skill_level;
int open_command;
char result_word[56];
void clear_step_list() {}
void repaint_play_window(int) {}
namespace platform {
void beep() {}
}  // namespace platform
char current_path[500];
int pack_offset = -1;
int pack_end = -1;
char deal_book_code[6];
