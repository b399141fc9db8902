#pragma once
#include "script/later_tokens.h"
#include "script/token_state.h"

// Match-record tables that scoring and the play result read, declared here
// until the match record's header holds them. Indexed by board index
// (board - first_board), 0 to 63; rooms 0 open, 1 closed.
extern int board_numbers[64];
extern int board_tricks_made[2][64];
