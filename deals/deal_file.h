// The deal file of a declarer-play deal: its reader (header, contract, owners,
// play tree, defender rules, lesson text with its page records, auction) and
// the page records it builds (also for a plain-text deal).
// Invariant: the reader never writes outside a table. A file that ends early,
// breaks the tree's structure or exceeds a table is refused whole: nothing of
// it is left behind (no tree, no rules, no pages).
#pragma once

#include "deals/deal_model.h"

// One lesson page of a deal file with its table state (never displayed).
// Tables are indexed from 1 like the deal model's.
struct PageRecord {
  int text_start;               // offset in script_text; -1 none
  signed char owners[5][15];    // [suit][rank] owners at this page, negative once played
  int seat_view[5];             // [seat] always 3 (shown)
  int suit_marks[5][5];         // [seat][suit]
  char card_marks[5][15];       // [suit][rank]
  int text_deal_start;          // 1 on the first page of a plain-text deal
  int flags[3];                 // [1] is 1 on the first page of a plain-text deal
  int layout_given;
  int played_count;             // entries in played (at most 99)
  int played[100];              // 1-based CardCodes (CallCodes for a plain-text deal)
  int unplayed_count;           // at most 53
  int unplayed[54];             // 1-based
  int marker_rect[4];
};

inline constexpr int page_record_limit = 700;
extern PageRecord* page_records[page_record_limit];
extern int page_last;      // index of the last page; -1 none
extern int current_page;   // -1 none
// 1 while a plain-text deal's pages are being built (owners made positive).
extern int building_text_deal;

// The logical value of the play tree's end marker.
inline constexpr int play_tree_end_marker = 192;

// Reads a deal file from content_stream, whose first header byte the opener
// has already read (stored form in first_byte). Returns 1 when the deal was
// read, 0 when it was refused (bad header, early end, broken tree, a value out
// of range, too many rules or pages); a refused file leaves no tree, rules or
// pages behind.
int read_deal_file(int first_byte);
// Reads one node record or the end marker; returns the marker's value, 0 for
// a node, -1 when the file is damaged (the caller refuses it).
int read_play_node();
// Reads the five-round auction into the auction tables; 0 when the file ends early.
int read_auction();
// The page builder: with new_page 1 initialises page_last first; then applies
// the command (1, 13, 18, 19, 20, or 100 x symbol + character for a card
// mention; 0 nothing), reading its following bytes from content_stream.
void build_page_record(int command, int new_page);
// Frees every page record (0 to page_last) and sets page_last -1.
void free_page_records();
// Frees a whole tree read from a file (every node, grown or not).
void free_whole_tree(PlayNode* node);
