// The script interpreter: token table, position in the script, the replay and
// search flags that callers set around a scan, and the entry points that run,
// continue and reset a script and open the files it links to.
// Invariant: every token action is repeatable from a fresh reset; moving back
// is always a replay from offset 0 to an earlier stop, never a backward run.
#pragma once

#include "script/script_state.h"

// ---- Entry points ------------------------------------------------------------
// Fills the token table and resets the engine for a newly opened file.
void reset_movie_engine();
// selector n >= 1: run segment n; n + 1000: continue segment n from
// resume_offset; 0 or -n: replay segments 1..n from the very beginning.
void run_movie(int selector);
// Executes one token whose argument is in token_argument.
void movie_token_action(int at_target, int text_flag, int code);
// The text flag of the page shown: -1 after KT (and before any text), 1 after a text token.
int page_text_flag();
// Opens the file named by the LF/LM argument (or by search_name with 1).
int open_linked_file(int from_search);  // 1 when the file was there and opened
// Whether, from offset on, a counted stop or the text's end comes before the
// next deal record (QX) or a file token (LF, LM): what was done before offset
// is then shown on the table of the same record.
bool stop_shows_before_next_record(int offset);
// Ends a running timed pause (PA) of the table window.
void cancel_script_pause();
// Zeroes the segment table (the opener calls it before loading a script).
void clear_segment_table();
// The script's per-file flags before another file opens: the match header,
// the result line, the replay and typed-key states, the trick displays, the
// score view and the take-back counts; the auction is hidden outside a book.
void reset_script_for_new_file(int book_is_open);
// Before a script is read: no deal records, headings or event scoring yet.
void reset_script_counts_for_reading();
