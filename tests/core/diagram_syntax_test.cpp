// The syntax of hand and auction diagrams, read without drawing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lessons/diagram_syntax.h"

namespace {

// The reader gets a pointer and a length, so the tests can pass any std::string, the empty one
// included.
HandDiagram hands(const std::string& text) { return read_hand_diagram(text.data(), static_cast<int>(text.size())); }
AuctionDiagram auction(const std::string& text) {
  return read_auction_diagram(text.data(), static_cast<int>(text.size()));
}

// Writes one suit of a hand from the ace down, with an x for each small card, so that a test can
// compare it with a plain string. The blank at the front of the rank string shifts the index: rank
// 14 reads place 13, the A, and rank 2 reads place 1.
std::string ranks_of(const HandDiagram& d, int hand, int suit) {
  std::string out;
  for (int rank = 14; rank >= 2; --rank)
    if (d.owner[suit][rank] == hand) out += " 23456789TJQKA"[rank - 1];
  return out + std::string(static_cast<std::size_t>(d.small_cards[hand][suit]), 'x');
}

TEST(DiagramSyntax, OneHandWithRanksAndSmallCards) {
  const HandDiagram d = hands("SAKQHJT9DxxCxx");
  EXPECT_EQ(d.form, HandForm::text);
  EXPECT_EQ(d.positions, 1);
  EXPECT_EQ(ranks_of(d, 1, 1), "AKQ");
  EXPECT_EQ(ranks_of(d, 1, 2), "JT9");
  EXPECT_EQ(ranks_of(d, 1, 3), "xx");
  EXPECT_EQ(ranks_of(d, 1, 4), "xx");
  // Small cards count like the others: 3 + 3 + 2 + 2.
  EXPECT_EQ(d.card_count[1], 10);
  EXPECT_FALSE(d.full_deal);
  // Ranks before any suit letter are spades; case and other characters do not matter.
  const HandDiagram e = hands("ak h q.2 c-9");
  EXPECT_EQ(ranks_of(e, 1, 1), "AK");
  EXPECT_EQ(ranks_of(e, 1, 2), "Q2");
  EXPECT_EQ(ranks_of(e, 1, 4), "9");
}

TEST(DiagramSyntax, FormLettersAndPositions) {
  struct Case {
    const char* text;
    HandForm form;
    int positions;
    const char* given;  // hands 1..4 holding cards
  };
  // Commas separate the hands, and an empty stretch keeps its place, so ",SA,,SK" fills hands 2
  // and 4. Three hands already ask for the four-position layout; only one or two hands get a
  // smaller one.
  const Case cases[] = {
      {"PSAK", HandForm::pictures, 1, "1"},
      {"gSA,HK", HandForm::doubled, 2, "12"},
      {"bSA", HandForm::by_option, 1, "1"},
      {",SA,,SK", HandForm::text, 4, "24"},  // West and East only
      {"SA,SK,SQ", HandForm::text, 4, "123"},
      {"SA,,SQ,SJ,SX,S9", HandForm::text, 4, "134"},  // a fifth hand has no place
      {"", HandForm::text, 0, ""},
  };
  for (const Case& c : cases) {
    const HandDiagram d = hands(c.text);
    EXPECT_EQ(d.form, c.form) << c.text;
    EXPECT_EQ(d.positions, c.positions) << c.text;
    std::string given;
    for (int hand = 1; hand <= 4; ++hand)
      if (d.given(hand)) given += static_cast<char>('0' + hand);
    EXPECT_EQ(given, c.given) << c.text;
  }
}

TEST(DiagramSyntax, ThreeFullHandsCompleteTheFourth) {
  // Each of the first three hands has 13 cards, so the 13 cards nobody holds must be the fourth.
  // In spades AKQJ, T98 and 765 are taken, which leaves 432.
  const HandDiagram d = hands("SAKQJHAKQDAKQCAKQ,ST98HJT9DJT9CJT98,S765H876D876C7654,SA");
  EXPECT_TRUE(d.full_deal);
  EXPECT_EQ(d.positions, 4);
  for (int hand = 1; hand <= 4; ++hand) EXPECT_EQ(d.card_count[hand], 13) << hand;
  EXPECT_EQ(ranks_of(d, 4, 1), "432");
  EXPECT_EQ(ranks_of(d, 4, 2), "5432");
  EXPECT_EQ(d.owner[1][14], 1) << "what was written for the fourth hand is ignored";
  // Three hands that are not all of 13 cards leave the fourth as written.
  const HandDiagram e = hands("SAKQ,SJT,S98,S7");
  EXPECT_FALSE(e.full_deal);
  EXPECT_EQ(ranks_of(e, 4, 1), "7");
}

TEST(DiagramSyntax, AuctionCells) {
  // The dash fills a cell without a call, so the five cells are the dash, 1S, P, 2H and the
  // question mark.
  const AuctionDiagram a = auction("-1SP2H?");
  EXPECT_FALSE(a.live);
  EXPECT_EQ(a.columns, 4);
  ASSERT_EQ(a.cell_count, 5);
  EXPECT_EQ(a.cells[0].kind, CellKind::empty);
  EXPECT_EQ(a.cells[1].kind, CellKind::bid);
  EXPECT_EQ(a.cells[1].level, 1);
  EXPECT_EQ(a.cells[1].strain, 1);
  EXPECT_EQ(a.cells[2].kind, CellKind::pass);
  EXPECT_EQ(a.cells[3].strain, 2);
  EXPECT_EQ(a.cells[4].kind, CellKind::question);

  // The leading s selects two columns and first seat 1 and takes no cell. Notrump is strain 0 and
  // clubs 4, and small letters work for calls too.
  const AuctionDiagram b = auction("s1NP2cp?");
  EXPECT_EQ(b.columns, 2);
  EXPECT_EQ(b.first_seat, 1);
  ASSERT_EQ(b.cell_count, 5);
  EXPECT_EQ(b.cells[0].strain, 0);
  EXPECT_EQ(b.cells[2].strain, 4);

  // The exclamation mark takes no cell but sets the alert on the bid after it. That leaves 1D, 1H,
  // x, R, the blank, 8 and S: seven cells.
  const AuctionDiagram c = auction("O1D!1HxR 8S");
  EXPECT_TRUE(c.opener_form);
  EXPECT_EQ(c.columns, 2);
  ASSERT_EQ(c.cell_count, 7);
  EXPECT_TRUE(c.cells[1].alert);
  EXPECT_EQ(c.cells[1].strain, 2);
  EXPECT_EQ(c.cells[2].kind, CellKind::double_call);
  EXPECT_EQ(c.cells[3].kind, CellKind::redouble);
  EXPECT_EQ(c.cells[4].kind, CellKind::empty);  // a blank is an empty cell
  EXPECT_EQ(c.cells[5].kind, CellKind::empty);  // 8 is no level
  EXPECT_EQ(c.cells[6].kind, CellKind::empty);  // S alone is no call

  // Without any written call the diagram is live, and a lone > also sets find_marked.
  EXPECT_TRUE(auction("").live);
  EXPECT_FALSE(auction("").find_marked);
  EXPECT_TRUE(auction(">").find_marked);
  // A very long written auction keeps to the cell table.
  EXPECT_EQ(auction(std::string(5000, 'P')).cell_count, auction_cell_slots);
}

}  // namespace
