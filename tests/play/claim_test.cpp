// The claim command in a declarer-play deal: an exact count from the last card
// played decides the word, with next and run to end disabled; after the
// opening lead and in the middle of a trick alike.
#include <gtest/gtest.h>

#include <cstring>

#include "deals/play_messages.h"
#include "play_fixture.h"
#include "script/stepping.h"
#include "shell/command_ids.h"
#include "shell/dispatcher.h"
#include "shell/languages.h"

namespace {

class Claim : public ::testing::Test {
 protected:
  void SetUp() override { language_id = 3; }
  void TearDown() override {
    clear_fixture();
    program_mode = 0;
  }
  // North-South hold the aces, kings and queens of three suits and no club
  // honour: nine top tricks.
  static void nine_top_tricks(int needed) {
    clear_fixture();
    set_hands("AKQ.AKQ.AKQ.5432", "JT98.JT98.JT9.AK", "765.765.765.9876", "432.432.8432.QJT");
    tricks_needed = needed;
    trump = 5;
    add_node(nullptr, 2, "SJ", node_dead);
    begin_declarer_play();
  }
  static void claim() {
    enable_nav_button(3, 1);
    enable_nav_button(4, 1);
    dispatch_command(nullptr, cmd_claim, nullptr, 0);
  }
};

}  // namespace

TEST_F(Claim, SixNotrumpOnNineTopTricksIsIncorrect) {
  nine_top_tricks(12);
  ASSERT_EQ(current_trick, 1);
  ASSERT_EQ(trick_position, 2);  // West has led; North is to play
  claim();
  EXPECT_EQ(contract_defeated, 1);
  EXPECT_EQ(contract_made, 0);
  EXPECT_STREQ(result_word, "Incorrect");
  EXPECT_EQ(nav_button_enabled[3], 0);
  EXPECT_EQ(nav_button_enabled[4], 0);
}

TEST_F(Claim, ThreeNotrumpOnNineTopTricksIsCorrectFromAnyPosition) {
  nine_top_tricks(9);
  claim();
  EXPECT_EQ(contract_made, 1);
  EXPECT_STREQ(result_word, "Correct");

  // Later, in the middle of a trick and at a trick's start.
  nine_top_tricks(9);
  ASSERT_TRUE(student_plays("S5"));
  ASSERT_TRUE(student_plays("SA"));
  ASSERT_EQ(current_trick, 2);
  ASSERT_EQ(trick_position, 1);
  claim();
  EXPECT_EQ(contract_made, 1);
  EXPECT_STREQ(result_word, "Correct");
}
