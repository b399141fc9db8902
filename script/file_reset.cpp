// The script subsystem's per-file flags, reset by the opener before every file
// (the engine's own reset, reset_movie_engine, runs after it), and the counts
// a script's tokens build, reset before a script is read.
#include "script/dormant_tools.h"
#include "script/later_tokens.h"
#include "script/match_record.h"
#include "script/script_engine.h"
#include "script/script_state.h"
#include "script/stepping.h"
#include "script/token_state.h"

void reset_script_for_new_file(int book_is_open) {
  sl_allowed = 1;
  board_result_line[0] = 0;
  match_header_seen = 0;
  topic_link_opened = 0;
  trick_display_s = trick_display_h = 0;
  replaying_position = 0;
  typed_key_state = 0;
  score_view = 0;
  next_stop_opens_file = 0;
  card_undo_count = card_redo_count = 0;
  if (!book_is_open) hide_auction = -1;
}

void reset_script_counts_for_reading() {
  deal_record_count = 0;
  trick_display_w = 0;
  deal_record_index = 0;
  heading_count = 0;
  pairs_event = 0;
  scoring_form = 0;
}
