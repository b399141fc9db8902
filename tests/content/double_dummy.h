// A small independent model of a bridge deal for checking content: cards by
// seat, tricks played so far, and the double-dummy solver for what is left.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace content_check {

// Seats 1 South, 2 West, 3 North, 4 East; suits 1 spades .. 4 clubs; ranks 2..14.
struct Card {
  int suit = 0;
  int rank = 0;
  bool operator==(const Card&) const = default;
};

struct Position {
  std::array<std::vector<Card>, 5> hands;  // by seat, unplayed cards
  int trump = 0;                            // 0 notrump, 1..4 a suit
  int declarer = 0;
  int tricks_needed = 0;
  int leader = 0;                  // seat that led the current trick
  std::vector<Card> current_trick; // cards of the trick under way
  int declarer_side_tricks = 0;    // tricks won by the declarer's side

  int seat_to_play() const;
  // Plays a card for the seat to play; false when it is not in that hand or
  // breaks the rule of following suit.
  bool play(Card c, std::string* why = nullptr);
  // Most tricks the declarer's side can still take, double dummy.
  int declarer_side_can_take() const;
  // A card that keeps the most tricks for the side of the seat to play.
  Card best_card() const;
  int cards_left() const;
};

// "SAK43HKJ5D..." into cards; T is the ten.
std::vector<Card> parse_hand(const std::string& text);
int rank_from_letter(char c);
int suit_from_letter(char c);
std::string card_name(Card c);

}  // namespace content_check
