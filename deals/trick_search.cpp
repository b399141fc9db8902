// The trick search: an exact double-dummy search over the remaining cards,
// from the last card played on, with all hands open.
//
// It works on its own bit masks of the hands, so the shared tables are left
// as they were, and only the first move's card is written back into the
// shared record after the starting play. Whole tricks are searched move by
// move; at each trick's start a table of positions already searched keeps
// bounds on the value there (North-South tricks when counting, the defence's
// tricks in a row in quick mode), so a position reached again by another
// order of cards, or by a later search, is answered from the table. The
// tricks the side on lead surely takes, with its partner's help, cut a line
// short. Cards that touch among the cards
// still out are one move, and the moves most likely to decide are tried
// first. Invariant: no allocation during a search.
#include "deals/trick_search.h"

#include <cstdint>
#include <algorithm>
#include <cstring>

#include "deals/deal_model.h"

unsigned char sorted_hands[5][5][16];
int search_to_target;
int search_result;
long search_node_count;
long search_node_budget = 0;

namespace {

constexpr unsigned char end_marker = 255;
using Mask = std::uint16_t;  // bit r stands for rank r (2-14)

Mask hands[5][5];  // [seat][suit]: cards not yet played
int trump_suit;    // 1-4, or 0 at notrump
bool quick;
int target;
bool stopped;      // the optional node bound was reached

inline bool north_south(int seat) { return seat == 1 || seat == 3; }
inline int next_seat_of(int seat) { return seat >= 4 ? 1 : seat + 1; }
inline int highest_rank(Mask m) { return 31 - __builtin_clz(static_cast<unsigned>(m)); }

// ---- the table of positions ------------------------------------------------
// A position at a trick's start: per suit the owners of the cards still out,
// from the highest down (only their order matters, not their ranks), and the
// leader. Its entry keeps the lowest and highest value still possible there.
struct Entry {
  std::uint64_t key[2];
  bool filled;
  std::int8_t low, high;
};
constexpr std::size_t table_size = 1u << 19;
Entry table[table_size];

void position_key(int leader, std::uint64_t key[2]) {
  key[0] = key[1] = 0;
  for (int suit = 1; suit <= 4; ++suit) {
    const unsigned all = hands[1][suit] | hands[2][suit] | hands[3][suit] | hands[4][suit];
    std::uint64_t k = 0;
    int count = 0;
    for (unsigned rest = all; rest; ++count) {
      const int rank = 31 - __builtin_clz(rest);
      const unsigned bit = 1u << rank;
      rest &= ~bit;
      const int owner = (hands[2][suit] & bit) ? 1 : (hands[3][suit] & bit) ? 2 : (hands[4][suit] & bit) ? 3 : 0;
      k = (k << 2) | static_cast<std::uint64_t>(owner);
    }
    k |= static_cast<std::uint64_t>(count) << 26;
    key[(suit - 1) / 2] |= k << (30 * ((suit - 1) % 2));
  }
  key[1] |= static_cast<std::uint64_t>(leader) << 60;
  // The strain and the question: a value holds for any later search that
  // asks the same of the same cards.
  key[0] |= static_cast<std::uint64_t>(trump_suit | (quick ? 8 : 0)) << 60;
}

Entry& slot_of(const std::uint64_t key[2]) {
  std::uint64_t h = key[0] * 0x9E3779B97F4A7C15ull;
  h ^= (key[1] + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 31;
  h *= 0x165667B19E3779F9ull;
  h ^= h >> 29;
  return table[h & (table_size - 1)];
}

// ---- one trick -------------------------------------------------------------
struct Trick {
  int led;
  int winner, winner_suit, winner_rank;
  Mask on_table[5];  // [suit]: cards played to this trick
};

bool from_trick_start(int leader, int ns, int left);

struct Move {
  int suit, rank, score;
};

// The mover's distinct cards, the likeliest to decide first.
int list_moves(int mover, int position, const Trick& trick, Move* moves) {
  int first = 1, last = 4;
  if (position > 1 && hands[mover][trick.led] != 0) first = last = trick.led;
  const bool partner_wins = position > 1 && north_south(trick.winner) == north_south(mover);
  int n = 0;
  for (int suit = first; suit <= last; ++suit) {
    const Mask own = hands[mover][suit];
    if (!own) continue;
    Mask out = trick.on_table[suit];
    for (int seat = 1; seat <= 4; ++seat)
      if (seat != mover) out |= hands[seat][suit];
    const bool top_of_suit = out == 0 || highest_rank(own) > highest_rank(out);
    int previous = -1;
    for (int rank = 14; rank >= 2; --rank) {
      if (!(own & (1u << rank))) continue;
      // A card touching the one above it among the cards still out acts alike.
      if (previous > 0) {
        const Mask between = static_cast<Mask>(((1u << previous) - 1) & ~((1u << (rank + 1)) - 1));
        if ((out & between) == 0) {
          previous = rank;
          continue;
        }
      }
      previous = rank;
      int score;
      if (position == 1) {
        score = (top_of_suit && rank == highest_rank(own)) ? 200 + rank : 100 - rank;
      } else {
        const bool takes = card_takes_trick(suit, rank, trick.winner_suit, trick.winner_rank, trump_suit);
        if (partner_wins) score = takes ? -rank : 100 - rank + (suit == trump_suit ? -50 : 0);
        else score = takes ? 200 - rank : 100 - rank;
      }
      moves[n++] = Move{suit, rank, score};
    }
  }
  for (int i = 1; i < n; ++i) {
    Move m = moves[i];
    int j = i - 1;
    for (; j >= 0 && moves[j].score < m.score; --j) moves[j + 1] = moves[j];
    moves[j + 1] = m;
  }
  return n;
}

// Whether a defender playing after `mover` in this trick can beat its card.
bool beaten_later(int mover, int position, int led, int suit, int rank) {
  int seat = mover;
  for (int p = position + 1; p <= 4; ++p) {
    seat = next_seat_of(seat);
    if (north_south(seat)) continue;
    const unsigned higher = ~((2u << rank) - 1);
    if (hands[seat][led] != 0) {
      if (suit == led && (hands[seat][led] & higher)) return true;
    } else if (trump_suit != 0 && hands[seat][trump_suit] != 0) {
      if (suit != trump_suit || (hands[seat][trump_suit] & higher)) return true;
    }
  }
  return false;
}

// Whether North-South reach their goal once `mover` has played the card at
// `position` of the trick (ns: their tricks so far; left: tricks still to
// play, this one included).
bool after_card(int mover, int position, Trick& trick, int suit, int rank, int ns, int left);

bool play(int mover, int position, Trick& trick, int ns, int left) {
  ++search_node_count;
  if (search_node_budget > 0 && search_node_count > search_node_budget) stopped = true;
  if (stopped) return true;
  Move moves[13];
  const int n = list_moves(mover, position, trick, moves);
  const bool ns_mover = north_south(mover);
  // Quick mode: a North-South card that no defender still to play can beat
  // wins the trick, and with it the search.
  if (quick && ns_mover && position > 1) {
    for (int i = 0; i < n; ++i)
      if (card_takes_trick(moves[i].suit, moves[i].rank, trick.winner_suit, trick.winner_rank, trump_suit) &&
          !beaten_later(mover, position, trick.led, moves[i].suit, moves[i].rank))
        return true;
  }
  for (int i = 0; i < n; ++i) {
    const bool r = after_card(mover, position, trick, moves[i].suit, moves[i].rank, ns, left);
    if (ns_mover && r) return true;
    if (!ns_mover && !r) return false;
  }
  return !ns_mover;
}

bool after_card(int mover, int position, Trick& trick, int suit, int rank, int ns, int left) {
  const Trick saved = trick;
  const Mask bit = static_cast<Mask>(1u << rank);
  hands[mover][suit] = static_cast<Mask>(hands[mover][suit] & ~bit);
  trick.on_table[suit] = static_cast<Mask>(trick.on_table[suit] | bit);
  if (position == 1) {
    trick.led = suit;
    trick.winner = mover;
    trick.winner_suit = suit;
    trick.winner_rank = rank;
  } else if (card_takes_trick(suit, rank, trick.winner_suit, trick.winner_rank, trump_suit)) {
    trick.winner = mover;
    trick.winner_suit = suit;
    trick.winner_rank = rank;
  }
  bool result;
  if (position < 4) {
    result = play(next_seat_of(mover), position + 1, trick, ns, left);
  } else if (north_south(trick.winner)) {
    result = quick ? true : from_trick_start(trick.winner, ns + 1, left - 1);
  } else {
    result = from_trick_start(trick.winner, ns, left - 1);
  }
  hands[mover][suit] = static_cast<Mask>(hands[mover][suit] | bit);
  trick = saved;
  return result;
}

// The cards of `seat` in the suit that are above every other card still out.
int top_run(int seat, int suit) {
  const unsigned own = hands[seat][suit];
  const unsigned all = own | hands[1][suit] | hands[2][suit] | hands[3][suit] | hands[4][suit];
  int n = 0;
  for (unsigned rest = all; rest; ++n) {
    const unsigned bit = 1u << (31 - __builtin_clz(rest));
    if (!(own & bit)) break;
    rest &= ~bit;
  }
  return n;
}

inline int count_of(int seat, int suit) { return __builtin_popcount(hands[seat][suit]); }

// One hand of a side cashing a suit: it leads its cards above every card of
// the other side, highest first, while its partner plays under each (its
// highest card below, so that its high cards go early) or shows out. Returns
// the tricks taken with the lead kept; `blocked` when the partner must then
// win the next one (it holds only cards above the next lead). The cards
// played are taken out of `lead` and `partner`.
int cash_from(Mask& lead, Mask& partner, Mask others, bool& blocked) {
  blocked = false;
  const int top_other = others ? highest_rank(others) : 0;
  int n = 0;
  while (lead && highest_rank(lead) > top_other) {
    const int card = highest_rank(lead);
    if (partner) {
      const Mask below = static_cast<Mask>(partner & ((1u << card) - 1));
      if (!below) {
        blocked = true;
        return n;
      }
      partner = static_cast<Mask>(partner & ~(1u << highest_rank(below)));
    }
    lead = static_cast<Mask>(lead & ~(1u << card));
    ++n;
  }
  return n;
}

// Tricks the leader's side takes in a row in one suit that the other side
// cannot ruff: `keep` with the lead still in the leader's hand, `most` with
// the lead ending in either hand (the partner overtaking where it must, or
// the leader starting with a low card to the partner's top card).
void cash_suit(int leader, int suit, int& keep, int& most) {
  const int partner = next_seat_of(next_seat_of(leader));
  const Mask others = static_cast<Mask>(hands[next_seat_of(leader)][suit] | hands[next_seat_of(partner)][suit]);
  Mask lead = hands[leader][suit], other = hands[partner][suit];
  bool blocked = false;
  keep = most = cash_from(lead, other, others, blocked);
  if (blocked) {
    // The partner wins the next round with its lowest card and goes on.
    lead = static_cast<Mask>(lead & ~(1u << highest_rank(lead)));
    other = static_cast<Mask>(other & (other - 1));
    bool again = false;
    const int on = keep + 1 + cash_from(other, lead, others, again);
    if (on > most) most = on;
  }
  lead = hands[leader][suit];
  other = hands[partner][suit];
  if (lead && other && highest_rank(other) > (others ? highest_rank(others) : 0) &&
      highest_rank(other) > __builtin_ctz(lead)) {
    // A low card to the partner's top card, and the partner cashes on.
    lead = static_cast<Mask>(lead & (lead - 1));
    other = static_cast<Mask>(other & ~(1u << highest_rank(other)));
    bool again = false;
    const int on = 1 + cash_from(other, lead, others, again);
    if (on > most) most = on;
  }
}

// Tricks the leader's side surely takes in a row from here, cashing suit by
// suit: with trumps, its trumps first, and the other suits only once those
// have drawn every trump of the other side. One suit, the last, may leave the
// lead in the partner's hand. The partner's discards come from cards no
// suit's plan uses: there are enough of them as long as the tricks do not
// outnumber the cards, and while the partner still holds trumps, enough
// others among them, so that it never has to ruff its side's winner.
int sure_run(int leader) {
  const int partner = next_seat_of(next_seat_of(leader));
  const int left_opponent = next_seat_of(leader), right_opponent = next_seat_of(partner);
  // The trump suit alone, as the only suit cashed, may also end in either
  // hand: nobody ruffs a trump.
  int trump_tricks = 0, trumps_alone = 0, partner_trumps = 0;
  if (trump_suit != 0) {
    cash_suit(leader, trump_suit, trump_tricks, trumps_alone);
    const int longest = std::max(count_of(left_opponent, trump_suit), count_of(right_opponent, trump_suit));
    if (trump_tricks < longest) return trumps_alone;
    partner_trumps = std::max(0, count_of(partner, trump_suit) - trump_tricks);
  }
  int total = trump_tricks, best_extra = 0, end_suit = 0;
  int discards = 0, spare[5] = {0, 0, 0, 0, 0};
  for (int suit = 1; suit <= 4; ++suit) {
    if (suit == trump_suit) continue;
    int keep = 0, most = 0;
    cash_suit(leader, suit, keep, most);
    total += keep;
    const int held = count_of(partner, suit);
    discards += std::max(0, keep - held);
    spare[suit] = std::max(0, held - keep);
    if (most - keep > best_extra) {
      best_extra = most - keep;
      end_suit = suit;
    }
  }
  if (partner_trumps > 0 && discards > spare[1] + spare[2] + spare[3] + spare[4] - spare[end_suit])
    return trumps_alone;
  const int cards = count_of(leader, 1) + count_of(leader, 2) + count_of(leader, 3) + count_of(leader, 4);
  return std::max(trumps_alone, total + best_extra <= cards ? total + best_extra : total);
}

// At a trick's start: counting, whether North-South take target - ns of the
// `left` tricks; quick, whether they win a trick before the defence has
// taken enough in a row to defeat the contract.
bool from_trick_start(int leader, int ns, int left) {
  if (ns >= target) return true;
  if (ns + left < target) return false;
  if (left == 0) return false;
  // The value asked about and the goal on it.
  const int goal = quick ? left - (target - ns) + 1 : target - ns;
  // Cuts by the leader's sure tricks (and, when the defence needs every
  // trick, by North-South's top trump, which takes one sooner or later).
  const int sure = sure_run(leader);
  if (north_south(leader)) {
    if (quick ? sure > 0 : sure >= goal) return true;
  } else if (quick) {
    if (sure >= goal) return false;
    if (goal == left && trump_suit != 0 && (top_run(1, trump_suit) > 0 || top_run(3, trump_suit) > 0)) return true;
  } else if (left - sure < goal) {
    return false;
  }
  std::uint64_t key[2];
  position_key(leader, key);
  Entry& e = slot_of(key);
  const bool known = e.filled && std::memcmp(e.key, key, sizeof key) == 0;
  int low = known ? e.low : 0, high = known ? e.high : left;
  // Counting: the value is North-South's tricks, and they succeed at goal or
  // more. Quick: the value is the defence's tricks in a row, and North-South
  // succeed below the goal.
  if (quick) {
    if (high < goal) return true;
    if (low >= goal) return false;
  } else {
    if (low >= goal) return true;
    if (high < goal) return false;
  }
  Trick trick{};
  const bool result = play(leader, 1, trick, ns, left);
  if (stopped) return result;
  const bool value_reaches_goal = quick ? !result : result;
  if (value_reaches_goal) low = goal > low ? goal : low;
  else high = goal - 1 < high ? goal - 1 : high;
  Entry& slot = slot_of(key);
  std::memcpy(slot.key, key, sizeof key);
  slot.filled = true;
  slot.low = static_cast<std::int8_t>(low);
  slot.high = static_cast<std::int8_t>(high);
  return result;
}

// The card the listed search would have tried last at the first move: in the
// last suit the mover may play, the highest of its lowest run of touching
// ranks. It stands in the record when no card decides.
bool last_listed_card(int mover, int led, int& suit_out, int& rank_out) {
  int first = 1, last = 4;
  if (led >= 1 && led <= 4 && hands[mover][led] != 0) first = last = led;
  for (int suit = last; suit >= first; --suit) {
    const Mask own = hands[mover][suit];
    if (!own) continue;
    int previous = -1, pick = -1;
    for (int rank = 14; rank >= 2; --rank) {
      if (!(own & (1u << rank))) continue;
      if (rank != previous - 1) pick = rank;
      previous = rank;
    }
    suit_out = suit;
    rank_out = pick;
    return true;
  }
  return false;
}

}  // namespace

void forget_searched_positions() { std::memset(table, 0, sizeof table); }

void build_sorted_hands() {
  for (int seat = 1; seat <= 4; ++seat) {
    for (int suit = 1; suit <= 4; ++suit) {
      unsigned char* list = sorted_hands[seat][suit];
      int n = 0;
      for (int rank = 14; rank >= 2; --rank) {
        if (card_owner[suit][rank] == seat) list[1 + n++] = static_cast<unsigned char>(rank);
      }
      list[0] = static_cast<unsigned char>(n);
      list[1 + n] = end_marker;
    }
  }
}

int search_tricks(int trick, int position) {
  search_node_count = 0;
  if (trick < 1 || trick > 13 || position < 1 || position > 4) {
    search_result = 0;
    return 0;
  }
  // The hands are taken from the deal as it stands, so that no caller can
  // search with the lists of an earlier position (cards played since).
  build_sorted_hands();
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = 1; suit <= 4; ++suit) {
      Mask m = 0;
      for (int rank = 2; rank <= 14; ++rank)
        if (card_owner[suit][rank] == seat) m = static_cast<Mask>(m | (1u << rank));
      hands[seat][suit] = m;
    }
  target = tricks_needed;
  trump_suit = contract_trump_suit();
  quick = search_to_target == 0;
  stopped = false;
  // What earlier searches learned stays: an entry's key names every card
  // still out, the strain and the mode, so its bounds hold in any deal.

  // The record of the last card played, with the winner so far counting it.
  const TrickPlay& record = trick_table[trick][position];
  int winner = record.winner_player;
  int winner_suit = record.winner_suit, winner_rank = record.winner_rank;
  if (card_takes_trick(record.suit, record.rank, winner_suit, winner_rank, trump_suit)) {
    winner = record.player;
    winner_suit = record.suit;
    winner_rank = record.rank;
  }
  int ns = record.declarer_tricks;
  int mover, first_position, left;
  Trick current{};
  if (position == 4) {
    // The trick is complete: its count and the ends it may bring.
    if (north_south(winner)) {
      ns += 1;
      if (quick || ns >= target) return search_result = target;
    }
    if (trick == 13) return search_result = ns >= target ? target : 0;
    if ((13 - trick) + ns < target) return search_result = -1;
    mover = winner;
    first_position = 1;
    left = 13 - trick;
  } else {
    mover = next_seat_of(record.player);
    first_position = position + 1;
    left = 14 - trick;
    current.led = led_suit[trick];
    current.winner = winner;
    current.winner_suit = winner_suit;
    current.winner_rank = winner_rank;
    for (int p = 1; p <= position; ++p) {
      const TrickPlay& played = trick_table[trick][p];
      if (valid_suit(played.suit) && valid_rank(played.rank))
        current.on_table[played.suit] = static_cast<Mask>(current.on_table[played.suit] | (1u << played.rank));
    }
  }
  if (!valid_seat(mover)) return search_result = 0;

  // The first move, card by card, so that the deciding card is known.
  const bool ns_mover = north_south(mover);
  Move moves[13];
  const int n = list_moves(mover, first_position, current, moves);
  bool made = !ns_mover;
  int chosen_suit = 0, chosen_rank = 0;
  bool decided = false;
  if (ns >= target) {
    made = true;
  } else {
    for (int i = 0; i < n && !decided; ++i) {
      const bool r = after_card(mover, first_position, current, moves[i].suit, moves[i].rank, ns, left);
      if (r == ns_mover) {
        made = r;
        decided = true;
        chosen_suit = moves[i].suit;
        chosen_rank = moves[i].rank;
      }
    }
    if (n == 0) made = false;
  }
  if (!decided && !last_listed_card(mover, first_position > 1 ? current.led : 0, chosen_suit, chosen_rank))
    chosen_suit = 0;

  const int next_t = position == 4 ? trick + 1 : trick;
  const int next_p = position == 4 ? 1 : position + 1;
  if (chosen_suit != 0) {
    trick_table[next_t][next_p].suit = chosen_suit;
    trick_table[next_t][next_p].rank = chosen_rank;
  }
  if (made) search_result = target;
  else search_result = ns + left < target ? -1 : 0;
  return search_result;
}
