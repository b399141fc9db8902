// The content opener: the one entry through which every content file is
// opened. It resets the per-file state, parses the deal series, number, level
// and book code out of the path, decides the kind of content by the name and
// the first byte, reads it or hands it to its reader, and finishes per kind.
// Also the hand-type list "HTYPES." that decides which deal files are
// declarer-play deals.
// Invariant: open_file always returns with the stream closed and pack_offset
// at -1, whatever the file held.
#pragma once

#include "deals/content_path.h"
#include "deals/hand_types.h"

extern int opening_link_id;      // 3007 / 3008 while a link opens the file, else 0
extern int reload_without_file;  // 1 while a match board is rebuilt from memory
extern int open_command;         // always 0 (1086 would open the rules editor); defined with the play editors

// Per-file flags the opener keeps.
extern int hand_layout_loaded;   // 1 after a single-hand file
extern int no_auction;
extern int movie_shown;          // 1 while the "Show bridge movie" view runs
extern int movie_allowed;        // 1 when the open file allows the movie view
extern int movie_button_allowed; // 1 when the open deal allows the movie button
// Next entry of a plain-text deal's page list that the auction advance reads
// (99 after the opener made a page, 1 without one).
extern int page_list_index;

// Opens current_path; 1 after a declarer-play deal was read, else 0. The
// caller tests program_mode afterwards.
int open_file();
// A board of the match being edited: the players of its board in both rooms
// (pairs and board-a-match events) and the other room's auction.
void prepare_edited_match_board();
// Copies path into current_path (cut to fit) and opens it.
int open_file(const char* path);
// 1 when the folder pack of the path's folder lists it or the file exists.
int content_file_exists(const char* path);
