// The script engine's shared state: the segment table, the position in the
// script, the replay and search flags that callers set around a scan, and the
// per-step counters the token actions and painters read.
#pragma once

#include "script/script_buffers.h"
#include "script/token_table.h"

// ---- Segments ---------------------------------------------------------------
constexpr int segment_table_size = 3000;
extern int segment_start[segment_table_size];   // segment l = [entry l, entry l+1)
extern int segment_step_max[segment_table_size];

// ---- Position --------------------------------------------------------------
extern int step_count;      // counted stops passed (the text end counts one more)
extern int resume_offset;   // offset after the closing "|" of the current stop; 0 none
extern int stop_segment;
extern int stop_token;
extern int scan_end;
extern int token_end_offset;  // offset just behind the token being executed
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

