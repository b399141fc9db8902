// The match editor's prompts, which nothing in this system calls: team and
// player names, the event's names, matchpoints and a room's result of the
// current board, each asked through the "Input" prompt; and the room label of
// the editor panel.
#pragma once

// "Country or captain": team 0 or 1's name, then the team flags again.
void edit_team_name(int team);
// "%s in open room" / "%s in closed room" for the four seats of a room.
void edit_room_players(int room);
// "%s's name": one player of a room.
void edit_player_name(int room, int seat);
// "Event name" and "Segment name"; the table window's title becomes "%s - %s".
void edit_event_names();
// "NS Matchpoints" and "EW Matchpoints" of the current board.
void edit_matchpoints();
// "Result" of the current board in a room, as RS reads it ("+10" to "+13"
// are ten to thirteen tricks), then the board's swing.
void edit_board_result(int room);
// The editor panel's label of the current room: "Open" or "Closed".
const char* editor_room_label();

// The match-file panel: the editor's fields of a match file.
struct MatchFilePanel {
  char file_name[40] = "";
  int first_board = 1, last_board = 1, tables = 2;
  char floppy_drive[4] = "A";
  char event[50] = "", segment[20] = "";
  int pairs = 0, wbf = 0;  // the "Pairs" and "WBF" check boxes
};
extern MatchFilePanel match_file_panel;
// Runs the panel with the match record's values; OK keeps its fields in
// match_file_panel and gives the record the event, segment, pairs flag and,
// when they make a match of at most 64 boards, the first and last board.
// Returns the answer (OK 1, Cancel 2).
int open_match_file_panel();
