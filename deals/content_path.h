// The path of the content file being opened and what the opener parses out of
// it: the deal series, number and level and the book code; the folder-pack
// window of the member being read; the picture loader's path.
#pragma once

extern char current_path[500];   // the path to open, set by the caller
extern int pack_offset;          // -1 read the file itself; >= 0 start in DATA; -2 see find_in_pack
extern int pack_end;             // exclusive end in DATA; 256256256 the last member; -1 none
extern char image_path[100];     // the picture loader's file name (pack paths 2 and 3)

// Parsed from the path.
extern char series_letter;
extern int deal_number;
extern int skill_level;          // 0-9 from the path; the chooser's level 1-5, default 3
extern char deal_book_code[6];   // up to five upper-case characters

// Parses current_path into series_letter, deal_number, skill_level and
// deal_book_code (part of open_file; exposed for tests).
void parse_current_path();
// Forgets the last file's series, number, level and code (the parse writes
// them only at a backslash or a dot).
void clear_path_values();
