// Card entry in a script (entry mode 2, which nothing sets): each committed
// card and each card taken back opens the card entry box again for the seat
// to act, and a card entered as an answer loses its mark, not its length.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lessons/card_entry.h"
#include "lessons/questions.h"
#include "play_fixture.h"
#include "shell/languages.h"
#include "table/bidding_box.h"

namespace {

class EntrySide : public ::testing::Test {
 protected:
  void SetUp() override {
    language_id = 3;
    set_language_strings();
    load_deal_a();
    program_mode = 2;
    entry_mode = 2;
    entry_active = 1;
    start_play();
    question_kinds[0] = 0;
    question_prompts[0][0] = 0;
  }
  void TearDown() override {
    entry_mode = 0;
    entry_active = 0;
    program_mode = 0;
    std::memset(entered_card_marks, 0, sizeof entered_card_marks);
    clear_fixture();
  }
  static void commit(const char* name) {
    const int code = card(name);
    selected_suit = code / 20;
    selected_rank = code % 20;
    commit_card();
  }
};

}  // namespace

TEST_F(EntrySide, EveryCardAndTakeBackOpensTheEntryBoxAgain) {
  commit("SK");
  EXPECT_EQ(question_kinds[0], kind_card_entry);
  EXPECT_STREQ(question_prompts[0], "Enter card for North:");

  question_kinds[0] = 0;
  commit("S4");
  EXPECT_STREQ(question_prompts[0], "Enter card for East:");

  // West's king was entered as an answer: taken back, it keeps West's length.
  entered_card_marks[1][13] = 1;
  const int west_spades = suit_length[2][1];
  undo_card();
  undo_card();
  EXPECT_EQ(entered_card_marks[1][13], 0);
  EXPECT_EQ(suit_length[2][1], west_spades);
  EXPECT_EQ(card_owner[1][13], 2);
  EXPECT_EQ(question_kinds[0], kind_card_entry);
  EXPECT_STREQ(question_prompts[0], "Enter card for West:");
}
