// The recorded auction and play that a single-hand file may carry behind its
// layout, and the writer of single-hand files.
//
// After the layout's three reserved bytes a file may hold the record: the
// bytes 'R', 'E', 'C', 1; the dealer (Seat 1-4); the number of calls (0-99)
// and each call as a CallCode (level x 10 + call); the number of cards (0-52)
// and each card as a CardCode. A file without it, or with a record that is
// damaged in any way, reads as a layout with nothing recorded.
// Invariant: a record read is whole and in range, or empty.
#pragma once

#include <vector>

struct HandLayoutRecord {
  int dealer;         // 0 when the file records nothing
  int call_count;
  int calls[100];     // CallCodes in auction order
  int card_count;
  int cards[53];      // CardCodes in play order, 0-based
};

// The record of the single-hand file read last.
extern HandLayoutRecord hand_layout_record;

// Reads the record from the content stream (positioned behind the layout);
// leaves it empty when there is none or it is damaged.
void read_hand_layout_record();
// True for a CallCode of a real call: a pass, double or redouble, or a bid of
// level 1-7 in a strain 0-4 (5 also notrump).
bool valid_call_code(int code);
// A single-hand file of card_owner's layout and the given record (nothing is
// recorded when its dealer is 0).
void write_hand_layout(std::vector<unsigned char>& bytes, const HandLayoutRecord& record);
