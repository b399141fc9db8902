// The content opener: the one entry through which every content file is
// opened. It resets the per-file state, parses the deal series, number, level
// and book code out of the path, decides the kind of content by the name and
// the first byte, reads it or hands it to its reader, and finishes per kind.
// Also the hand-type list "HTYPES." that decides which deal files are
// declarer-play deals.
// Invariant: open_file always returns with the stream closed and pack_offset
// at -1, whatever the file held.
#pragma once

extern char current_path[500];   // the path to open, set by the caller
extern int pack_offset;          // -1 read the file itself; >= 0 start in DATA; -2 see find_in_pack
extern int pack_end;             // exclusive end in DATA; 256256256 the last member; -1 none
extern int opening_link_id;      // 3007 / 3008 while a link opens the file, else 0
extern int reload_without_file;  // 1 while a match board is rebuilt from memory
extern int open_command;         // always 0 (1086 would open the rules editor); defined with the play editors

// Parsed from the path.
extern char series_letter;
extern int deal_number;
extern int skill_level;          // 0-9 from the path; defined with the deal chooser, which also sets it
extern char deal_book_code[6];   // up to five upper-case characters

// Hand types.
extern char hand_type_codes[50][6];
extern char hand_type_names[50][50];
extern int hand_type_last;       // index of the last entry; -1 none

// Per-file flags the opener keeps.
extern int hand_layout_loaded;   // 1 after a single-hand file
extern int no_auction;
extern int movie_shown;          // 1 while the "Show bridge movie" view runs
extern int movie_allowed;        // 1 when the open file allows the movie view
extern int movie_button_allowed; // 1 when the open deal allows the movie button
// Next entry of a plain-text deal's page list that the auction advance reads
// (99 after the opener made a page, 1 without one).
extern int page_list_index;

// Reads "HTYPES." from the program folder (start-up).
void read_hand_types();
// The same from bytes (tests and tools).
void read_hand_types_bytes(const unsigned char* data, unsigned long size);
// program_mode 4, or 1 (with pass_count 3, seat_to_act 2) when deal_book_code
// is a listed hand type.
void decide_deal_mode();
// Parses current_path into series_letter, deal_number, skill_level and
// deal_book_code (part of open_file; exposed for tests).
void parse_current_path();
// Opens current_path; 1 after a declarer-play deal was read, else 0. The
// caller tests program_mode afterwards.
int open_file();
// Copies path into current_path (cut to fit) and opens it.
int open_file(const char* path);
// 1 when the folder pack of the path's folder lists it or the file exists.
int content_file_exists(const char* path);
