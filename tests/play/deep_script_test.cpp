// A defence script that runs into the last tricks, where a defender with
// fewer than five cards asks the trick search while the script still has
// cards: the student's card keeps to the script's nodes (nothing grown beside
// them), and take-back leaves the tree exactly as deep as the cards played,
// before and after a replay. Also: taking back the card that ended the script
// in a Dead node lets the script lead again for a different card.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "play_fixture.h"
#include "shell/languages.h"
#include "shell/program_random.h"

namespace {

int cards_played() {
  if (current_trick >= 14) return 52;
  return 4 * (current_trick - 1) + trick_position - 1;
}

// Depth of the node of the last card played (the root is the opening lead).
int tree_depth() { return current_node ? current_node->depth : 0; }

// Whether any node holds a grown child beside children read from the script.
bool grown_beside_script(const PlayNode* node) {
  if (!node) return false;
  bool script = false, grown = false;
  for (int i = 0; i <= node->last_child; ++i) {
    const PlayNode* child = node->children[i];
    if (!child) continue;
    (child->grown ? grown : script) = true;
    if (grown_beside_script(child)) return true;
  }
  return script && grown;
}

// 6NT: North-South hold every top card but the club ace. The script is one
// line through all thirteen tricks: North-South play their highest card
// (leading the first suit they hold), East-West follow low and discard their
// lowest card.
void load_deep_script() {
  clear_fixture();
  set_hands("AKQJ.AKQJ.AKQ.KQ", "765.765.876.A765", "T98.T98.JT9.JT98", "432.432.5432.432");
  tricks_needed = 12;
  trump = 5;
  int owner[5][15];
  std::memcpy(owner, card_owner, sizeof owner);
  PlayNode* parent = nullptr;
  int leader = 2;
  for (int t = 1; t <= 13; ++t) {
    int seat = leader, led = 0, win_seat = 0, win_suit = 0, win_rank = 0;
    for (int p = 1; p <= 4; ++p) {
      bool north_south = seat == 1 || seat == 3;
      bool follows = false;
      for (int r = 2; r <= 14 && led; ++r) follows = follows || owner[led][r] == seat;
      int suit = 0, rank = 0;
      for (int s = 1; s <= 4; ++s) {
        if ((led && follows && s != led) || (!led && north_south && suit)) continue;
        for (int r = 2; r <= 14; ++r) {
          if (owner[s][r] != seat) continue;
          bool better = !suit || (north_south ? (s == suit && r > rank) : r < rank);
          if (better) suit = s, rank = r;
        }
      }
      const char name[3] = {" SHDC"[suit], "  23456789TJQKA"[rank], 0};
      parent = add_node(parent, seat, name, node_bound);
      owner[suit][rank] = 0;
      if (p == 1) led = suit;
      if (p == 1 || card_takes_trick(suit, rank, win_suit, win_rank, 0)) win_seat = seat, win_suit = suit, win_rank = rank;
      seat = seat % 4 + 1;
    }
    leader = win_seat;
  }
}

class DeepScript : public testing::Test {
 protected:
  void SetUp() override { language_id = 3; }
  void TearDown() override { clear_fixture(); }
};

}  // namespace

TEST_F(DeepScript, TheTreeStaysAsDeepAsThePlayThroughTakeBackAndReplay) {
  std::mt19937 rng(19);
  int taken_back_beside_the_next_card = 0;
  for (int round = 0; round < 200; ++round) {
    load_deep_script();
    seed_program_random(static_cast<unsigned>(round));
    begin_declarer_play();
    int steps = 0;
    while (student_to_play() && steps++ < 120) {
      bool can_take_back = current_trick > 1 || trick_position > 2;
      if (can_take_back && std::uniform_int_distribution<int>(0, 5)(rng) == 0) {
        if (current_child >= 0 && defence_state != defence_script) ++taken_back_beside_the_next_card;
        undo_card();
      } else {
        // Mostly the script's own card, so that play reaches the last tricks.
        std::vector<int> legal = student_legal_cards();
        int c = legal[std::uniform_int_distribution<int>(0, static_cast<int>(legal.size()) - 1)(rng)];
        const PlayNode* next = current_child >= 0 && current_node ? current_node->children[current_child] : nullptr;
        if (next && next->seat == seat_to_play && card_owner[next->suit][next->rank] == seat_to_play &&
            std::uniform_int_distribution<int>(0, 9)(rng) > 0)
          c = next->suit * 20 + next->rank;
        ASSERT_TRUE(student_plays(c / 20, c % 20));
      }
      ASSERT_EQ(tree_depth(), cards_played()) << "round " << round << " step " << steps;
      ASSERT_FALSE(grown_beside_script(play_tree_root)) << "round " << round << " step " << steps;
    }
  }
  // The case that matters came up: a take-back right after a student's card
  // that the search (not the script) answers next.
  EXPECT_GT(taken_back_beside_the_next_card, 0);
}

// The ace reaches the script's Dead end; taken back, the two follows the
// script's other line to West's Free queen, where the rules take over.
TEST_F(DeepScript, BackFromADeadEndLetsTheScriptLeadAgain) {
  DealA d = load_deal_a();
  begin_declarer_play();
  ASSERT_TRUE(student_plays("S4"));
  ASSERT_TRUE(student_plays("SA"));
  EXPECT_EQ(defence_state, defence_search);
  undo_card();
  EXPECT_EQ(defence_state, defence_script);
  EXPECT_EQ(current_node, d.east);
  ASSERT_TRUE(student_plays("S2"));
  EXPECT_EQ(current_node, d.west_free);
  EXPECT_EQ(defence_state, defence_rules);
  EXPECT_EQ(pitch_lists[0][1], card("HT"));
  EXPECT_EQ(trick_table[1][4].suit * 20 + trick_table[1][4].rank, card("S2"));
}
