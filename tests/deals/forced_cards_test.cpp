// Automatic play of forced cards through the ordinary commit path.
#include <gtest/gtest.h>

#include "deals/deal_model.h"
#include "deals/forced_cards.h"
#include "deals/opener.h"
#include "script/token_state.h"
#include "shell/options.h"

namespace {

// South to play at (trick, position) with the given hearts (ranks) and a
// spade; hearts led; West shown or hidden as in declarer play.
void set_up(int trick, int position, std::initializer_list<int> hearts, bool spade = true) {
  // The reset comes first so that no card of an earlier case stays in a hand; the lines below then
  // fill in the owners.
  reset_deal_state();
  program_mode = 1;
  declarer = 1;
  dummy = 3;
  movie_shown = 0;
  contract_made = contract_defeated = 0;
  script_autoplay = 0;
  autoplay_singletons = 1;
  // -1 shows a hand and 1 hides it: South and the dummy are open, the defenders are not.
  seat_visibility[1] = seat_visibility[3] = -1;
  seat_visibility[2] = seat_visibility[4] = 1;
  for (int rank : hearts) card_owner[2][rank] = 1;
  if (spade) card_owner[1][5] = 1;
  card_owner[2][14] = -2;  // West's lead
  // Counted after the owners are set, as the stored lengths do not follow them by themselves; the
  // case that gives the dummy a card counts again.
  count_suit_lengths(1, 4, 1, 4);
  current_trick = trick;
  trick_position = position;
  led_suit[trick] = 2;
  trick_leader[trick] = 2;
  trick_table[trick][1] = {2, 14, 2, 2, 14, 2, 0};
  seat_to_act = seat_to_play = 1;
}

// A played card keeps its owner's number with a minus sign, so -1 means South has played it and 1
// that it is still in hand.
bool played(int suit, int rank) { return card_owner[suit][rank] == -1; }

}  // namespace

TEST(ForcedCards, OnlyForcedCardsOfAShownSeatPlayThemselves) {
  struct Case {
    const char* name;
    int trick, position;
    std::initializer_list<int> hearts;
    bool spade;
    void (*extra)();
    bool expect_played;
    int suit, rank;
  };
  // The extra step runs after set_up, so it can override what was just set. The void case and the
  // last card both hold just the spade 5, yet at trick 2 it stays in hand and at trick 13 it is
  // played.
  const Case cases[] = {
      {"singleton of the suit led", 2, 2, {7}, true, [] {}, true, 2, 7},
      {"two cards of the suit led", 2, 2, {7, 9}, true, [] {}, false, 2, 7},
      {"void in the suit led", 2, 2, {}, true, [] {}, false, 1, 5},
      {"the dummy's first card", 1, 2, {7}, true, [] { seat_to_act = seat_to_play = 3;
         card_owner[2][7] = 3; count_suit_lengths(1, 4, 1, 4); }, false, 2, 7},
      {"option off", 2, 2, {7}, true, [] { autoplay_singletons = 0; }, false, 2, 7},
      {"contract already made", 2, 2, {7}, true, [] { contract_made = 1; }, false, 2, 7},
      {"contract made, the script plays itself", 2, 2, {7}, true, [] { contract_made = 1; script_autoplay = 1; },
       true, 2, 7},
      {"a hidden seat", 2, 2, {7}, true, [] { seat_visibility[1] = 1; }, false, 2, 7},
      {"not declarer play", 2, 2, {7}, true, [] { program_mode = 2; }, false, 2, 7},
      {"the last card, on lead", 13, 1, {}, true, [] {}, true, 1, 5},
  };
  for (const Case& c : cases) {
    set_up(c.trick, c.position, c.hearts, c.spade);
    c.extra();
    auto_play_forced_card();
    EXPECT_EQ(played(c.suit, c.rank), c.expect_played) << c.name;
  }
  // These globals outlive the test, so they go back to 0 for whatever runs next in the same
  // program.
  autoplay_singletons = 0;
  script_autoplay = 0;
  program_mode = 0;
}
