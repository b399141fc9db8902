/*
 * Keeps a bridge position up to date card by card and asks the DDS library what the remaining
 * cards are worth. The letter helpers turn script text into cards, play() checks each card against
 * the hands and closes a trick at its fourth card, and solve() translates the position into the
 * solver's numbering. declarer_side_can_take() and best_card() both rest on solve(), so their
 * answers hold only for the hands, trick, trump and leader as they stand at the call.
 */
#include "double_dummy.h"

#include <dds/dll.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace content_check {

int rank_from_letter(char c) {
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c >= '2' && c <= '9') return c - '0';
  switch (c) {
    case 'T': return 10;
    case 'J': return 11;
    case 'Q': return 12;
    case 'K': return 13;
    case 'A': return 14;
  }
  return 0;
}

// Zero means "not a suit", so callers can use the result as a test. No letter is both a suit and a
// rank.
int suit_from_letter(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'S': return 1;
    case 'H': return 2;
    case 'D': return 3;
    case 'C': return 4;
  }
  return 0;
}

std::string card_name(Card c) {
  // The leading blanks let suit and rank index directly: {1, 14} gives "SA". There is no range
  // check.
  static const char* suits = " SHDC";
  static const char* ranks = "  23456789TJQKA";
  return std::string(1, suits[c.suit]) + ranks[c.rank];
}

// A suit letter holds until the next one, so "SAK4HK" gives SA, SK, S4, HK. Other characters are
// skipped, and ranks before any suit letter count as spades.
std::vector<Card> parse_hand(const std::string& text) {
  std::vector<Card> cards;
  int suit = 1;
  for (char c : text) {
    if (int s = suit_from_letter(c)) {
      suit = s;
      continue;
    }
    if (int r = rank_from_letter(c)) cards.push_back({suit, r});
  }
  return cards;
}

int Position::seat_to_play() const {
  // Seats run 1 to 4 and wrap: with leader 4 and one card played, (3 + 1) % 4 + 1 = 1.
  return (leader - 1 + static_cast<int>(current_trick.size())) % 4 + 1;
}

int Position::cards_left() const {
  int n = 0;
  for (int s = 1; s <= 4; ++s) n += static_cast<int>(hands[s].size());
  return n;
}

// A refused card leaves the position unchanged, since both checks come before the hand is touched.
bool Position::play(Card c, std::string* why) {
  int seat = seat_to_play();
  auto& hand = hands[seat];
  auto it = std::find(hand.begin(), hand.end(), c);
  if (it == hand.end()) {
    if (why) *why = card_name(c) + " is not in the hand of seat " + std::to_string(seat);
    return false;
  }
  if (!current_trick.empty()) {
    int led = current_trick.front().suit;
    bool holds_led = std::any_of(hand.begin(), hand.end(), [&](Card h) { return h.suit == led; });
    if (holds_led && c.suit != led) {
      if (why) *why = card_name(c) + " does not follow suit";
      return false;
    }
  }
  hand.erase(it);
  current_trick.push_back(c);
  if (current_trick.size() == 4) {
    int best = 0;
    for (int i = 1; i < 4; ++i) {
      Card a = current_trick[i], b = current_trick[best];
      // A discard in a third suit never beats the best card so far, and with trump 0 only a higher
      // card of the same suit does.
      bool beats = (a.suit == b.suit && a.rank > b.rank) || (trump && a.suit == trump && b.suit != trump);
      if (beats) best = i;
    }
    int winner = (leader - 1 + best) % 4 + 1;
    // Partners sit two seats apart, so equal parity means the same side.
    if (winner % 2 == declarer % 2) ++declarer_side_tricks;
    leader = winner;
    current_trick.clear();
  }
  return true;
}

namespace {

// Solves the position for the seat to play: the most tricks its side can take
// and one card that takes them.
bool solve(const Position& p, int& tricks, Card& card);

}  // namespace

int Position::declarer_side_can_take() const {
  int mine = 0;
  Card card;
  if (!solve(*this, mine, card)) return -1;
  // The trick under way still counts as one to be won: 50 cards in hand and 2 on the table make
  // 13. If the defender to play can take 4, the declarer's side gets 9.
  int left = (cards_left() + static_cast<int>(current_trick.size())) / 4;
  return (seat_to_play() % 2 == declarer % 2) ? mine : left - mine;
}

Card Position::best_card() const {
  // If the solver fails, the card stays at suit 0, rank 0.
  int mine = 0;
  Card card;
  solve(*this, mine, card);
  return card;
}

namespace {

bool solve(const Position& p, int& tricks, Card& card) {
  static std::once_flag once;
  std::call_once(once, [] { SetMaxThreads(0); });
  const auto& hands = p.hands;
  const auto& current_trick = p.current_trick;
  const int trump = p.trump;
  const int leader = p.leader;
  // The solver's seats: 0 North, 1 East, 2 South, 3 West; suits 0 spades .. 3 clubs.
  auto to_dds_seat = [](int seat) { return (seat + 1) % 4; };  // S1->2, W2->3, N3->0, E4->1
  deal d{};
  // Notrump, 0 here, is 4 for the solver; spades to clubs move from 1..4 to 0..3.
  d.trump = trump == 0 ? 4 : trump - 1;
  d.first = to_dds_seat(leader);
  for (int i = 0; i < 3; ++i) {
    d.currentTrickSuit[i] = 0;
    d.currentTrickRank[i] = 0;
  }
  // At most three cards stand here, because play() clears the trick at the fourth.
  for (size_t i = 0; i < current_trick.size(); ++i) {
    d.currentTrickSuit[i] = current_trick[i].suit - 1;
    d.currentTrickRank[i] = current_trick[i].rank;
  }
  for (int seat = 1; seat <= 4; ++seat)
    for (Card c : hands[seat]) d.remainCards[to_dds_seat(seat)][c.suit - 1] |= 1u << c.rank;
  // Target -1 asks for the maximum number of tricks and one solution is enough; a return of 1 is
  // success.
  futureTricks ft{};
  if (SolveBoard(d, -1, 1, 1, &ft, 0) != 1) return false;
  tricks = ft.score[0];
  card = {ft.suit[0] + 1, ft.rank[0]};
  return true;
}

}  // namespace

}  // namespace content_check
