// The syntax of the two diagrams of the page text, read without any drawing:
// a hand diagram ("^@" ... "@": a form letter and up to four hands) and an
// auction diagram ("^!" ... "@": the live auction, or a first-column letter and
// the cells written row by row).
// Invariant: the readers look only at text[0..length) and fill fixed tables;
// owners hold hand numbers 1..4 or 0, cells never exceed auction_cell_slots.
#pragma once

// Form of a hand diagram: the letter written first.
enum class HandForm : char { text = 'T', pictures = 'P', doubled = 'G', by_option = 'B' };

struct HandDiagram {
  HandForm form = HandForm::text;
  // Positions written: 1 or 2 hands as written; 3 or 4 written are the four
  // positions South, West, North, East (hands 1..4 in that order).
  int positions = 0;
  int owner[5][15] = {};        // [suit][rank]: hand number 1..4 holding it, 0 none
  int small_cards[5][5] = {};   // [hand][suit]: "x" written
  int card_count[5] = {};       // [hand]: ranks held plus small cards
  int suit_count[5][5] = {};    // [hand][suit]
  // Four positions whose first three hands hold 13 cards each; the fourth
  // then holds every card the first three do not.
  bool full_deal = false;
  bool given(int hand) const { return hand >= 1 && hand <= 4 && card_count[hand] > 0; }
};

HandDiagram read_hand_diagram(const char* text, int length);

// One cell of an auction diagram.
enum class CellKind : char { empty = 0, pass = 'P', double_call = 'D', redouble = 'R', bid = 'B', question = '?' };

struct AuctionCell {
  CellKind kind = CellKind::empty;
  int level = 0;    // bids: 1..7
  int strain = 0;   // bids: 0 notrump, 1..4 spades..clubs
  bool alert = false;
};

constexpr int auction_cell_slots = 200;

struct AuctionDiagram {
  bool live = false;         // "@" alone: the deal's own auction
  bool find_marked = false;  // ">@": the live auction with the call to find
  int columns = 4;           // 4, or 2 for a seat and its partner or opener and responder
  int first_seat = 0;        // two seat columns: the seat of the first column (Seat 1..4), else 0
  bool opener_form = false;  // two columns "Opener" and "Responder"
  AuctionCell cells[auction_cell_slots];
  int cell_count = 0;
};

AuctionDiagram read_auction_diagram(const char* text, int length);
