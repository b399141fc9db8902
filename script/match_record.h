// The match record: event, teams, scoring form, boards and rooms, players,
// and per room and board the contract and the tricks, with the swing of each
// board and the running totals.
// Invariant: per-board tables are indexed by board - first_board, 0 to 63.
#pragma once

constexpr int match_board_limit = 64;
extern char event_title[50];
extern char event_segment[20];
extern int scoring_form;        // 0 IMPs, 1 board-a-match
extern int pairs_event;
extern int first_board;
extern int last_board;
extern int current_board;
extern int current_room;        // 0 open, 1 closed
extern char team_names[2][20];
extern int carry_overs[2];
extern int team_totals[2];
extern int match_header_seen;
extern int closed_room_pass;     // 1 when the event title begins with "!"
extern int players_given;
extern int scoring_board_limit; // -1 none
extern char board_result_line[52];
extern char player_names[2][5][50];   // [room][seat 1-4]
// Per room (0 open, 1 closed) and board index (board - first_board, 0-63).
extern int board_tricks_needed[2][match_board_limit];  // 6 + level, 0 passed out, -1 none
extern int board_strains[2][match_board_limit];
extern int board_declarers[2][match_board_limit];
extern int board_doubling[2][match_board_limit];       // 0, 2, 4
extern int board_tricks_made[2][match_board_limit];    // -1 none
extern int board_swings[match_board_limit];
extern int board_numbers[match_board_limit];
extern char board_mp_texts[2][match_board_limit][10];
