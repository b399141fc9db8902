// The match record: event, teams, scoring form, boards and rooms, players,
// and per room and board the contract and the tricks, with the swing of each
// board and the running totals; the readers of the match tokens and the
// scoring of boards and totals.
// Invariant: per-board tables are indexed by board - first_board, 0 to 63;
// last_board - first_board stays below 64 and every board number stays within
// 0 .. match_board_number_max, so no index or sum leaves its table or an int.
#pragma once

constexpr int match_board_limit = 64;
constexpr int match_board_number_max = 999999;
constexpr int match_carry_over_max = 999999;
extern char event_title[50];
extern char event_segment[20];
extern int scoring_form;        // 0 IMPs, 1 board-a-match
extern int pairs_event;
extern int first_board;
extern int last_board;
extern int current_board;
extern int current_room;        // 0 open, 1 closed
extern char team_names[2][20];  // team 1 North-South in the open room
extern int carry_overs[2];
extern int team_totals[2];
extern int bam_pushes;          // board-a-match boards pushed with both results
extern int match_header_seen;
extern int closed_room_pass;    // 1 title begins with "!", 2 a closed-room file is merged
extern int players_given;
extern int scoring_board_limit; // -1 none; else the next totals stop at that board
extern int match_editor;        // 1 only after the new-match command, which nothing sends
extern char board_result_line[52];
extern char player_names[2][5][50];   // [room][seat 1-4]
extern char board_player_names[2][match_board_limit][5][20];  // PW: [room][board][seat]
// Per room (0 open, 1 closed) and board index (board - first_board, 0-63).
extern int board_tricks_needed[2][match_board_limit];  // 6 + level, 0 passed out, -1 none
extern int board_strains[2][match_board_limit];
extern int board_declarers[2][match_board_limit];
extern int board_doubling[2][match_board_limit];       // 0, 2, 4
extern int board_tricks_made[2][match_board_limit];    // -1 none
extern int board_swings[match_board_limit];            // seen from team 1
extern int board_numbers[match_board_limit];           // BN: the real board numbers
extern char board_mp_texts[2][match_board_limit][10];
extern int other_room_last_row;
// The resume record's board fields of a match (written only for a match made
// by the new-match command).
extern int resume_first_board;
extern int resume_board;

// The stored board index of a board number, or -1 outside the record.
int match_board_index(int board);
// A number of a match token as atoi reads it (blanks, a sign, digits), kept
// within low..high however many digits it has.
int match_number(const char* text, int low, int high);

// The record emptied as a new match begins: default names, no results, the
// recorded play and auction emptied, the claim forgotten. The book and the
// editor are the caller's (reset_match).
void reset_match_record();
// VG into a record reset_match has just emptied. Returns false when the
// header ended before its team names (match_header_seen stays 0).
bool parse_vg(const char* argument);
void parse_pn(const char* argument);
void parse_rs(const char* argument);
// One room's result of board index b in the RS form ("4SN=", "3NSX-2", "P").
void read_board_result(const char* text, int room, int b);
void parse_mp(const char* argument);
void parse_bn(const char* argument);
void parse_pw(const char* argument);
// OB: the other room's calls into other_room_auction (rows 1 to 10).
void parse_ob(const char* argument);

// Scores board index b from both rooms' results: the swing (IMPs or
// board-a-match), then the totals. 0 when a room has no result.
int score_board(int b);
// The shown board's result line for its swing ("10 IMPs to Lions", "Push
// Board"); nothing for another board or a pairs event.
void write_result_line(int b, int swing);
// team_totals from the carry-overs and the swings up to last_board, or up to
// scoring_board_limit once (then it returns to -1); bam_pushes too.
void match_totals();
