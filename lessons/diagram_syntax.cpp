// Readers of the hand and auction diagram syntax (see diagram_syntax.h).
#include "lessons/diagram_syntax.h"

#include <cctype>

#include "script/letters.h"

namespace {

// Parses compact text for hands and for auctions into diagram records, without reporting errors.
// The hand reader collects owners and small cards in one pass, counts them, and only then settles
// the fourth hand, which depends on whether the first three are complete. The auction reader takes
// an optional heading letter and then fills cells from left to right. Here no-trump is strain 0,
// so -1 has to mean "not a strain".
int strain_of_letter(int c) { return c == 'N' ? 0 : suit_of_letter(c) > 0 ? suit_of_letter(c) : -1; }

// Starts each total afresh, so it can run again after the fourth hand is filled in.
void count_cards(HandDiagram& d) {
  for (int hand = 1; hand <= 4; ++hand) {
    d.card_count[hand] = 0;
    for (int suit = 1; suit <= 4; ++suit) {
      int n = d.small_cards[hand][suit];
      for (int rank = 2; rank <= 14; ++rank)
        if (d.owner[suit][rank] == hand) ++n;
      d.suit_count[hand][suit] = n;
      d.card_count[hand] += n;
    }
  }
}

}  // namespace

HandDiagram read_hand_diagram(const char* text, int length) {
  HandDiagram d;
  int i = 0;
  if (length > 0) {
    const int f = upper_letter(text[0]);
    // A first letter that is not one of these forms stays part of the cards, as i remains 0.
    if (f == 'P' || f == 'G' || f == 'B') {
      d.form = static_cast<HandForm>(f);
      i = 1;
    }
  }
  int hand = 1;
  int suit = 1;
  bool written = false;
  // The fourth hand is kept apart: a full deal replaces it.
  bool fourth[5][15] = {};
  int fourth_small[5] = {};
  for (; i < length; ++i) {
    const char c = text[i];
    if (c == ',') {
      if (hand == 4) break;  // a fifth hand has no position
      ++hand;
      suit = 1;
      continue;
    }
    written = true;
    if (c == 'x' || c == 'X') {
      if (hand == 4) ++fourth_small[suit];
      else ++d.small_cards[hand][suit];
      continue;
    }
    const int u = upper_letter(c);
    if (const int s = suit_of_letter(u)) {
      suit = s;
    } else if (const int r = rank_of_letter(u)) {
      if (hand == 4) fourth[suit][r] = true;
      else d.owner[suit][r] = hand;
    }
  }
  d.positions = written || hand > 1 ? hand : 0;
  // Three hands are shown as four positions: "x,xx,x" gives 4, with the fourth hand empty.
  if (d.positions == 3) d.positions = 4;
  count_cards(d);
  d.full_deal = d.positions == 4 && d.card_count[1] == 13 && d.card_count[2] == 13 && d.card_count[3] == 13;
  for (int s = 1; s <= 4; ++s) {
    // Without a full deal the fourth hand is what was written, and it takes over a card also named
    // earlier. With one, the written hand is dropped and every card without an owner goes to seat
    // 4.
    if (!d.full_deal) d.small_cards[4][s] = fourth_small[s];
    for (int r = 2; r <= 14; ++r)
      if (d.full_deal ? d.owner[s][r] == 0 : fourth[s][r]) d.owner[s][r] = 4;
  }
  count_cards(d);
  return d;
}

AuctionDiagram read_auction_diagram(const char* text, int length) {
  AuctionDiagram d;
  // Length is tested first, so empty text is never read.
  if (length == 0 || (length == 1 && text[0] == '>')) {
    d.live = true;
    d.find_marked = length == 1;
    return d;
  }
  int i = 0;
  const int first = upper_letter(text[0]);
  if (first == 'O') {
    d.columns = 2;
    d.opener_form = true;
    i = 1;
  } else if (first == 'S' || first == 'W' || first == 'N' || first == 'E') {
    d.columns = 2;
    d.first_seat = first == 'S' ? 1 : first == 'W' ? 2 : first == 'N' ? 3 : 4;
    i = 1;
  }
  while (i < length && d.cell_count < auction_cell_slots) {
    AuctionCell cell;
    // The mark belongs to the cell that follows, so "1N!P?" gives three cells: a bid, an alerted
    // pass and a question. A final "!" has nothing to mark and becomes a cell itself.
    if (text[i] == '!' && i + 1 < length) {
      cell.alert = true;
      ++i;
    }
    const int c = upper_letter(text[i]);
    if (c >= '1' && c <= '7' && i + 1 < length && strain_of_letter(upper_letter(text[i + 1])) >= 0) {
      cell.kind = CellKind::bid;
      cell.level = c - '0';
      cell.strain = strain_of_letter(upper_letter(text[i + 1]));
      i += 2;
    } else {
      // A character that matches nothing, such as a level without a strain, still uses up a cell,
      // which keeps its default kind.
      if (c == 'P') cell.kind = CellKind::pass;
      else if (c == 'D' || c == 'X') cell.kind = CellKind::double_call;
      else if (c == 'R') cell.kind = CellKind::redouble;
      else if (c == '?') cell.kind = CellKind::question;
      i += 1;
    }
    d.cells[d.cell_count++] = cell;
  }
  return d;
}
