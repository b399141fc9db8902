// The script interpreter: token table, position in the script, the replay and
// search flags that callers set around a scan, and the entry points that run,
// continue and reset a script and open the files it links to.
// Invariant: every token action is repeatable from a fresh reset; moving back
// is always a replay from offset 0 to an earlier stop, never a backward run.
#pragma once

#include "script/script_buffers.h"

// ---- Token table -----------------------------------------------------------
constexpr int token_count = 99;
struct ScriptToken {
  char name[3];  // two upper-case letters and a terminating zero
};
extern ScriptToken token_table[token_count];

// Token codes, in token_table order.
enum TokenCode {
  tok_NT = 0, tok_AT, tok_PC, tok_SK, tok_SV, tok_PG, tok_MN, tok_AQ, tok_SA, tok_LF,
  tok_LB = 10, tok_BT, tok_ST, tok_BM, tok_HF, tok_CP, tok_UP, tok_HC, tok_LC, tok_HS,
  tok_LS = 20, tok_MB, tok_MD, tok_CR, tok_CB, tok_CG, tok_HT, tok_HB, tok_HQ, tok_NE,
  tok_PA = 30, tok_FD, tok_CD, tok_CS, tok_SD, tok_FH, tok_FF, tok_FB, tok_FI, tok_FU,
  tok_WB = 40, tok_SE, tok_BG, tok_IH, tok_IA, tok_SC, tok_DB, tok_HA, tok_KT, tok_FM,
  tok_FP = 50, tok_UB, tok_AH, tok_RH, tok_MC, tok_YW, tok_AN, tok_SB, tok_WT, tok_CM,
  tok_TC = 60, tok_3D, tok_TU, tok_DO, tok_LM, tok_CQ, tok_QX, tok_VA, tok_VG, tok_PN,
  tok_RS = 70, tok_BK, tok_RF, tok_FA, tok_MP, tok_PW, tok_PV, tok_EM, tok_PF, tok_AG,
  tok_AR = 80, tok_OB, tok_SL, tok_BF, tok_AC, tok_AI, tok_CC, tok_BN, tok_SR, tok_IT,
  tok_BO = 90, tok_BC, tok_TW, tok_EP, tok_AS, tok_BS, tok_P1, tok_TB, tok_NL,
};

// ---- Segments and the argument of the token being executed ------------------
constexpr int segment_table_size = 3000;
extern int segment_start[segment_table_size];   // segment l = [entry l, entry l+1)
extern int segment_step_max[segment_table_size];
constexpr int token_argument_size = 12000;
extern char token_argument[token_argument_size];  // at most 11,999 characters
extern int token_argument_length;                  // bytes in token_argument

// ---- Position --------------------------------------------------------------
extern int step_count;      // counted stops passed (the text end counts one more)
extern int resume_offset;   // offset after the closing "|" of the current stop; 0 none
extern int stop_segment;
extern int stop_token;
extern int scan_end;
extern int target_segment;  // -1 after a reset
extern int target_step;     // -1, or k while replaying to stop k
extern int search_state;    // 0 none, 1 searching, 2 met an LF, 3 ran off the end
extern int next_stop_opens_file;

// ---- Replay and search flags (set by the callers around a scan) -------------
extern int quick_play;      // 0 normal, 1 stepping back, 2 fast
extern int saved_quick_play;
extern int lesson_replay;
extern int stepping_back;
extern int step_list_mode;  // always 0: the step list is never filled
extern int resuming;        // start-up replay to the saved position
extern int record_found;
extern int script_fast_forward;
extern int keep_display_on_load;
extern int pause_ms;

// ---- Per-step counters, reveals, page display --------------------------------
extern int card_undo_count;
extern int card_redo_count;
extern int reveal_request;
extern int reveal_second_seat;
extern int text_mode;         // 1: the page text shows above the table
extern int big_text;          // 1: the page text fills the window
extern int title_banner_flag;
extern int stop_text_length;
extern int last_text_start;
extern int sl_allowed;        // 1 until the first token after a file was opened
extern int match_header_seen_in_run;  // the current run met a VG (no QX since)

// Called, when set, with a note for the script's author: a token name not in
// the table (the rest of the text does not run), a card the seat does not
// hold. Nothing is shown to the student; tools print the notes.
extern void (*script_author_note)(const char* text);

// ---- Entry points ------------------------------------------------------------
// Fills the token table and resets the engine for a newly opened file.
void reset_movie_engine();
// selector n >= 1: run segment n; n + 1000: continue segment n from
// resume_offset; 0 or -n: replay segments 1..n from the very beginning.
void run_movie(int selector);
// Executes one token whose argument is in token_argument.
void movie_token_action(int at_target, int text_flag, int code);
// Opens the file named by the LF/LM argument (or by search_name with 1).
void open_linked_file(int from_search);
// Zeroes the segment table (the opener calls it before loading a script).
void clear_segment_table();
