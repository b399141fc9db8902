// The match movie around the match record: the header token that closes the
// book and loads the flags, the scoring of the shown board with its result
// line, the table window's title per board, and the board commands (which
// nothing in this system sends).
// Invariant: the record's state is the core's (match_record.h); this file
// only adds what needs the book, the pictures or the table window.
#pragma once

#include "script/match_record.h"

extern int chosen_room;   // -1 until a board command chooses a room
extern int intro_seen;    // IT seen since the room was chosen (1), -1 after a board command
// Player flags of a pairs event: slots from 100, names of the flags loaded.
constexpr int player_flag_limit = 49;
extern char player_flag_names[player_flag_limit][20];
extern int player_flag_count;
extern char board_player_countries[2][match_board_limit][5][20];  // never filled by a token
extern int board_player_flags[2][match_board_limit][5];           // flag per seat, -1 none

// A new, empty match record: the open book is closed without its resume
// record (VG and the new-match command).
void reset_match();
// VG: reset_match, the header, the team flags.
void match_header_token(const char* argument);
// Scores board index b and writes its result line when it is the shown board
// and the table shows the end of its play. Returns the swing.
int board_swing(int b);
// The shown board of a team match scored again (a claim, a passed-out
// auction, the last trick): totals up to it, its result line.
void score_shown_board();
// MC in a team match: the claim scores its board only when a stop of the same
// deal record (or the text's end) will show it.
void score_claimed_board();
void load_team_flags();
void load_player_flags();
// The table window for a script (made when it does not exist yet).
void update_board_title();
// Board commands: the room and board of a match, shown through their deal record.
void go_to_board(int room, int board);
// The first call of each MB of that room's deal record into other_room_auction.
void read_other_room_auction(int room, int board);
