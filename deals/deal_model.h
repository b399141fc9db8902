// The deal model: the one place where the state of the bridge deal on the
// table lives (cards, auction, tricks, contract, visibility), as shared global
// tables and counters, and the small operations that keep them.
//
// Invariant: every table is indexed directly by seat, suit, rank, trick,
// position or auction row counted from 1; index 0 of every dimension is unused
// and each table is declared one larger than its largest index. Writers keep
// to the limits (20 auction rows, 100 calls, 52 cards, 13 tricks, seats and
// suits 1-4, ranks 2-14) and stop there instead of writing past a table.
#pragma once

// ---------------------------------------------------------------- encodings
// Seat: 1 South, 2 West, 3 North, 4 East, clockwise; 0 none. North-South is
// 1 and 3, East-West 2 and 4; partners differ by 2.
enum : int { seat_none = 0, seat_south = 1, seat_west = 2, seat_north = 3, seat_east = 4 };
// Suit: 1 spades, 2 hearts, 3 diamonds, 4 clubs; 0 none.
enum : int { suit_none = 0, suit_spades = 1, suit_hearts = 2, suit_diamonds = 3, suit_clubs = 4 };
// Strain: 0 notrump, 1-4 as Suit; 5 is also notrump (calls read from deal
// files carry it), so every reader treats 0 and 5 alike.
enum : int { strain_notrump = 0, strain_notrump_stored = 5 };
// Rank: 2 to 14 (11 jack, 12 queen, 13 king, 14 ace); 15 in selected_rank
// means no card selected.
enum : int { rank_two = 2, rank_ten = 10, rank_jack = 11, rank_queen = 12, rank_king = 13,
             rank_ace = 14, rank_none = 15 };
// Auction calls at level 0.
enum : int { call_pass = 1, call_double = 2, call_redouble = 3 };

// Suit letters indexed by suit: " SHDC".
extern const char suit_letters[6];
// Rank letters (rank_letters localised, script_rank_letters fixed) are the
// language tables' (shell/languages.h).

// CardCode: one card as suit x 20 + rank (22-34 spades ... 82-94 clubs).
inline constexpr int card_code(int suit, int rank) { return suit * 20 + rank; }
inline constexpr int code_suit(int code) { return code / 20; }
inline constexpr int code_rank(int code) { return code % 20; }
// True for a code naming a real card (suit 1-4, rank 2-14).
inline constexpr bool valid_card_code(int code) {
  return code_suit(code) >= 1 && code_suit(code) <= 4 && code_rank(code) >= 2 && code_rank(code) <= 14;
}
inline constexpr bool valid_seat(int seat) { return seat >= 1 && seat <= 4; }
inline constexpr bool valid_suit(int suit) { return suit >= 1 && suit <= 4; }
inline constexpr bool valid_rank(int rank) { return rank >= 2 && rank <= 14; }

// AuctionCall: level 1-7 with call = Strain, or level 0 with call 1 pass,
// 2 double, 3 redouble; {0, 0} is an empty cell.
struct AuctionCall {
  int level;
  int call;
};
// CallCode: one call as level x 10 + call (11 = 1 spade ... 75 = 7 NT stored
// as 5; 1 pass, 2 double, 3 redouble).
inline constexpr int call_code(int level, int call) { return level * 10 + call; }

// One played card of a trick: seven integers in this order.
struct TrickPlay {
  int player;          // Seat that played the card
  int rank;
  int suit;
  int winner_player;   // seat winning the trick so far, counting this card; -1 not yet played
  int winner_rank;
  int winner_suit;
  int declarer_tricks; // North-South tricks when the card was played
};

// ---------------------------------------------------------------- card tables
// [suit][rank]: Seat holding the card; negated once played; 0 nobody.
extern int card_owner[5][15];
// [seat][suit]: cards of the suit the seat still holds (played cards excluded).
extern int suit_length[5][5];
// [seat][suit]: suit lengths when the deal started.
extern int start_length[5][5];
extern int highlighted_cards[5][15];   // [suit][rank] 0/1
extern int highlighted_suits[5][5];    // [seat][suit] 0/1
extern int quick_card_marks[5][15];    // [suit][rank] 2 = played without animation

// ---------------------------------------------------------------- trick tables
// [trick 1..13][position 1..4]. Position 5 is never written: the winner of a
// complete trick is winner_player of position 4. Row 14 is kept so that a
// writer at current_trick 14 (all played) never leaves the table.
extern TrickPlay trick_table[15][6];
extern int trick_winner[15];   // [trick] winner seat of each complete trick
extern int led_suit[15];       // [trick] suit led
// [trick] seat that led the trick, indexed by the trick number itself like
// every other trick table (trick_leader[1] is the opening leader).
extern int trick_leader[15];

// ---------------------------------------------------------------- auction tables
// [row 1..20][column 1..4]; columns West, North, East, South: the column of a
// seat is seat - 1, South's is 4.
extern AuctionCall auction_grid[21][5];
extern char call_annotations[21][5][200];   // explanation per cell, up to 199 chars + NUL
extern int call_list[101];                  // CallCodes in auction order, 0-based, at most 100
extern int call_count;
extern int next_call_index;
extern AuctionCall other_room_auction[11][5];
extern int other_room_row;
extern int other_room_column;
// [0] = number of cards, [1..52] CardCodes of a recorded play in order.
extern int card_list[53];
extern int next_card_index;   // 1-based

// ---------------------------------------------------------------- auction and contract state
extern int dealer;
extern int auction_row;            // cell receiving the next call; -1 once the auction is over
extern int auction_column;
extern int auction_start_column;   // dealer's column; -1 while a deal file's auction met no call
extern int auction_rows;           // highest row in use
extern int first_auction_row;          // scroll positions of the auction box, 1 after a reset
extern int first_auction_column_row;
extern int pass_count;             // passes since the last call; -1 before the first; 3 over
extern int contract_level;
// Strain of the last bid (0 NT, 1-4 suits); after a deal file's auction it is
// the bid's rank order instead: 1 clubs, 2 diamonds, 3 hearts, 4 spades, 5 NT.
extern int last_bid_strain;
extern int last_bidder;
extern int doubling;               // 0, 2 doubled, 4 redoubled
extern int tricks_needed;          // 6 + level; 6 or less means no contract
extern int trump;                  // Strain of the contract (0 and 5 notrump)
extern int declarer;               // in declarer play South (1) declares
extern int dummy;                  // in declarer play North (3); 0 or negative none
extern int ns_vulnerable;
extern int ew_vulnerable;
extern int seat_to_act;
extern int seat_to_play;
extern int current_trick;          // 1-13; 14 when all played
extern int trick_position;         // 1-4; 5 complete and not yet gathered
extern int ns_tricks;
extern int ew_tricks;
extern int contract_made;
extern int contract_defeated;
extern int selected_suit;          // 0 none
extern int selected_rank;          // 15 none (0 also accepted as none)

// ---------------------------------------------------------------- visibility and modes
// [seat] 1 hidden (a seat the program plays), -1 shown; -2 and -99 shown
// variants set from page records.
extern int seat_visibility[5];
extern int revealed_seat;          // seat focused by toggle_revealed_hand, 0 none
extern int dummy_colour_order[5];  // painter memory of a dummy's colour order; resets set 1
extern int dummy_suit_count[5];    // resets set 0
// 0 nothing open, 1 declarer-play deal, 2 script or single-hand file,
// 4 deal file read as plain text, 5 book contents (6 quiz, never set).
extern int program_mode;
// 1 card pictures, -1 text hand diagrams (command 1081).
extern int pictures_of_cards;

// Deal-state flags the resets keep.
extern int changes_saved;          // 1 nothing unsaved in the script being entered
extern int board_from_memory;      // 1 while a match board is rebuilt from memory
extern int entry_active;           // 1 while calls or cards are being entered

// ---------------------------------------------------------------- play tree and rules (stored form in the deal file)
// One card of a declarer-play deal's defence script; allocated with `new`,
// freed with `delete` (whoever frees a node).
struct PlayNode {
  int rank;            // 2-14; 0 not decided yet
  int suit;            // 1-4; 0 not decided yet
  int last_child;      // children - 1; -1 none
  int seat;
  int child_index;     // slot in the parent's children (0-5)
  int depth;           // 4 x (trick - 1) + position; 1 for the root
  int node_type;       // 0 Bound, 1 Dead, 2 Free
  int west_hand[13];   // CardCodes
  int pitch_west[14];  // entry 0 = 0; entries 1-13; > 100 floating (stored 100 + code)
  int pitch_east[14];
  PlayNode* parent;
  PlayNode* children[6];
  // Set on nodes added during play beyond the script end, so that pruning
  // frees exactly those (never part of the stored form).
  int grown;
};
enum : int { node_bound = 0, node_dead = 1, node_free = 2 };

extern PlayNode* play_tree_root;   // null when no tree
// Up to 30 rules of 50 integers: [0] last_condition, [1..35] conditions,
// [36] rule_action, [37..49] rule_west_hand (ends at the first 200).
extern int defender_rules[30][50];
extern int defender_rules_last;    // number of rules - 1; -1 none

// ---------------------------------------------------------------- operations
// Empties the deal (grid, lengths, owners, highlights, trick counters); does
// not touch start_length, the contract, the vulnerability or the play tree.
void reset_deal_state();
// Prepares a new deal with the given dealer for the script engine, then sends
// core_events.deal_reset.
void reset_deal_for_dealer(int new_dealer);
// The per-file rest of the deal model after the script engine's reset: every
// seat shown with its dummy suit order, no highlights, no doubling, no call
// pending, nothing being entered and nothing unsaved.
void reset_seats_for_new_file();
// A deal read as text has no contract: South to play with spades chosen and
// no card selected, South dealing, three auction rows, nobody vulnerable.
void clear_contract_for_text_deal();
// Recounts suit_length for the seats and suits in the inclusive ranges from
// the owners (played cards, with negative owners, are not counted).
void count_suit_lengths(int first_seat, int last_seat, int first_suit, int last_suit);
// Called by count_suit_lengths after each seat's line of lengths; does nothing.
void count_suit_line_hook(int seat);
int cards_held(int seat);
// The contract's trump suit, 0 at notrump (strain 0 or 5).
inline int contract_trump_suit() { return trump >= 1 && trump <= 4 ? trump : 0; }
inline bool is_trump(int suit) { return suit != 0 && suit == contract_trump_suit(); }
// A card takes the trick from the card winning so far when it is higher in
// that card's suit, or a trump over a card that is not (trump_suit 0: none).
inline bool card_takes_trick(int suit, int rank, int winner_suit, int winner_rank, int trump_suit) {
  return (suit == winner_suit && rank > winner_rank) ||
         (trump_suit != 0 && suit == trump_suit && winner_suit != trump_suit);
}
int next_seat(int seat);    // seat + 1; any seat above 3 gives 1
int partner_of(int seat);   // 1<->3, 2<->4; 0 or negative gives -1
// First player of seat's side who bid the strain (as the grid stores it); 0 none.
int find_declarer(int seat, int strain);
// Command 1081: card pictures / text hand diagrams (the caller repaints).
void toggle_suit_windows();
// Focuses one hand, or shows all again when called twice with the same seat
// (the caller repaints).
void toggle_revealed_hand(int seat);

// Seat of an auction column (1 West ... 4 South) and back.
inline constexpr int column_seat(int column) { return column == 4 ? 1 : column + 1; }
inline constexpr int seat_column(int seat) { return seat == 1 ? 4 : seat - 1; }

// Empty hook run when the deal changes.
void deal_changed_hook();
