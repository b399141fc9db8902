// The folder pack (a book folder's files held in "INDEX" and "DATA") and the
// single-hand file reader.
// Invariant: a damaged INDEX never makes the lookup read or write past its
// buffers; a member that cannot be delimited is "not in the pack".
#pragma once

extern char pack_member_name[100];   // name to look up, without its folder
extern char pack_data_path[256];     // the INDEX or DATA path in use
// The link follower's path, which pack_path 4 and 5 take (image_path, the
// picture loader's, serves 2 and 3).
extern char pack_link_path[256];

// Fills pack_data_path with "INDEX" (even which) or "DATA" (odd) beside
// current_path (0, 1), image_path (2, 3) or the link path (4, 5).
void pack_path(int which);
// Looks pack_member_name up in the INDEX; sets pack_offset and pack_end.
// With pack_extract_members 1 (nothing sets it) it first copies every member
// out of DATA into a file of its own name.
void find_in_pack();
extern int pack_extract_members;
// The copy: each member whose name is a plain file name (no folder, not "."
// or "..") is written, through a temporary file, under its own name into the
// pack's folder in the user's data folder. Returns the members written.
int extract_pack_members(const unsigned char* index, unsigned long size);
// The lookup on INDEX bytes already in memory (tests and tools).
void find_in_pack_bytes(const unsigned char* data, unsigned long size);

// Reads a single-hand file from the content stream, positioned after its
// signature 201, into card_owner, and closes the stream.
void read_hand_layout();
