// The match record's state, as it stands before any match header is read.
#include "script/match_record.h"

char event_title[50] = "Untitled match";
char event_segment[20] = "Untitled segment";
int scoring_form = 0;
int pairs_event = 0;
int first_board = 1;
int last_board = 64;
int current_board = 0;
int current_room = 0;
char team_names[2][20] = {"Team 1", "Team 2"};
int carry_overs[2];
int team_totals[2];
int match_header_seen = 0;
int closed_room_pass = 0;
int players_given = 0;
int scoring_board_limit = -1;
char board_result_line[52];
char player_names[2][5][50];
int board_tricks_needed[2][match_board_limit];
int board_strains[2][match_board_limit];
int board_declarers[2][match_board_limit];
int board_doubling[2][match_board_limit];
int board_tricks_made[2][match_board_limit];
int board_swings[match_board_limit];
int board_numbers[match_board_limit];
char board_mp_texts[2][match_board_limit][10];
