// The hand-type list "HTYPES.": codes of the deal sets that are declarer-play
// deals, with their descriptions, and the choice of a deal file's mode.
#pragma once

extern char hand_type_codes[50][6];
extern char hand_type_names[50][50];
extern int hand_type_last;       // index of the last entry; -1 none

// Reads "HTYPES." from the program folder (start-up).
void read_hand_types();
// The same from bytes (tests and tools).
void read_hand_types_bytes(const unsigned char* data, unsigned long size);
// program_mode 4, or 1 (with pass_count 3, seat_to_act 2) when deal_book_code
// is a listed hand type.
void decide_deal_mode();
