// The match and script tools that nothing starts, run by hand: a new match
// asked prompt by prompt, the deal written in the script form and read back,
// the save question before a file closes, and the card marks of SC.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "deals/content_path.h"
#include "deals/deal_model.h"
#include "lessons/book.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/test_mode.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/token_state.h"
#include "script_test_support.h"
#include "shell/options.h"
#include "shell/prompt_dialog.h"
#include "table/play_window.h"

namespace {

class DormantTools : public WithTableWindow {
 protected:
  // Each prompt is answered by its caption.
  void answer(std::map<std::string, std::string> replies) {
    // The map is captured by copy because the hook stays installed after answer returns and runs
    // inside new_match.
    platform::test::set_dialog_hook([replies](platform::WindowHandle dialog, const platform::DialogSpec&) {
      const auto it = replies.find(prompt_request.prompt_caption);
      // A prompt without a prepared reply is closed with item 2, so a test needs to list only the
      // captions it cares about.
      if (it == replies.end()) {
        platform::test::click_item(dialog, 2);
        return 2;
      }
      // The field is filled before item 1 is clicked, so that the text is there when the dialog
      // reads it.
      platform::set_item_text(dialog, 1066, it->second);
      platform::test::click_item(dialog, 1);
      return 1;
    });
  }
};

const std::string lesson_deal =
    "md|3SAK43HKJ5DQ72C854,S87HQT982DAJ3CKJ6,SQJT2HA43DK95CAQ7,|sv|n|mb|1S|an|Five spades|mb|p|mb|2S|mb|p|mb|4S|"
    "mb|p|mb|p|mb|p|pg||pc|H7|pc|H5|pc|HQ|pc|HA|pg||mc|10|pg||";

TEST_F(DormantTools, ANewMatchIsAskedPromptByPrompt) {
  load_script_text("vg|E,S,I,1,8,Lions,0,Tigers,0|rs|3NN=,3NS-1,|nt|x|pg||");
  answer({{"First board", "3"}, {"Last board", "10"}, {"IMPs, BAM or MPs", "IMPs"},
          {"Carryover Team 1", "5"}, {"Carryover Team 2", "2"}});
  new_match();
  EXPECT_EQ(match_editor, 1);
  EXPECT_EQ(match_header_seen, 0) << "the header of the movie is gone";
  EXPECT_EQ(first_board, 3);
  EXPECT_EQ(last_board, 10);
  EXPECT_EQ(scoring_form, 0);
  EXPECT_EQ(carry_overs[0], 5);
  // The second carryover goes straight into the running total; with no board scored yet, the two
  // are equal.
  EXPECT_EQ(team_totals[1], 2);
  answer({{"First board", "10"}, {"Last board", "3"}, {"IMPs, BAM or MPs", "mps"}});
  new_match();
  EXPECT_EQ(first_board, 1) << "a first board after the last is refused";
  EXPECT_EQ(pairs_event, 1);
  // A global: left at 1, it could keep the editor on for the tests that follow.
  match_editor = 0;
}

TEST_F(DormantTools, TheDealWrittenInTheScriptFormReadsBack) {
  load_script_text(lesson_deal);
  while (resume_offset > 0) continue_movie();
  // Who was dealt each card. Played cards carry a negative seat, so the sign is dropped. The size
  // 5 by 15 lets suits 1 to 4 and ranks 2 to 14 serve as direct indexes.
  int owners[5][15];
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) owners[suit][rank] = card_owner[suit][rank] < 0 ? -card_owner[suit][rank] : card_owner[suit][rank];
  // Element 0 is the count; the cards follow as suit * 20 + rank, so H7 is 2 * 20 + 7 = 47 and HA
  // is 54. The list is filled by hand, in the order in which the PC tokens are expected.
  card_list[0] = 4;
  card_list[1] = 2 * 20 + 7;
  card_list[2] = 2 * 20 + 5;
  card_list[3] = 2 * 20 + 12;
  card_list[4] = 2 * 20 + 14;
  ASSERT_TRUE(write_script_deal("saved\\written.lin"));
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::read_whole_file("saved\\written.lin", bytes));
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("sv|n|"), std::string::npos);
  // The explanation has to follow its own call, since AN attaches to the last call made. The pass,
  // a small p in the source script, comes out as a capital.
  EXPECT_NE(text.find("mb|1S|an|Five spades|mb|P|"), std::string::npos);
  EXPECT_NE(text.find("pc|H7|pc|H5|pc|HQ|pc|HA|pg||"), std::string::npos);
  EXPECT_NE(text.find("mc|10|"), std::string::npos);
  load_script_text(text);
  while (resume_offset > 0) continue_movie();
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) {
      const int owner = card_owner[suit][rank] < 0 ? -card_owner[suit][rank] : card_owner[suit][rank];
      EXPECT_EQ(owner, owners[suit][rank]) << suit << "/" << rank;
    }
  EXPECT_EQ(tricks_needed, 10);
  EXPECT_EQ(declarer, 3);
  EXPECT_EQ(claimed_tricks, 10);
}

TEST_F(DormantTools, UnsavedEntriesAreSavedBesideTheContentNeverOverIt) {
  load_script_text(lesson_deal);
  std::snprintf(current_path, sizeof current_path, "%s", "hands\\BASIC\\MINE.LIN");
  book_open = 0;
  // Marks the entries as unsaved. Saving sets it to 1, which is why the second call below asks
  // nothing.
  changes_saved = 0;
  confirm_save_on_close();
  ASSERT_EQ(platform::test::shown_message_boxes().size(), 1u);
  EXPECT_EQ(platform::test::shown_message_boxes()[0].text, "Save changes?");
  EXPECT_EQ(changes_saved, 1);
  EXPECT_TRUE(platform::resolve_for_writing("saved\\MINE.LIN").has_value());
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(platform::read_whole_file("saved\\MINE.LIN", bytes));
  confirm_save_on_close();
  EXPECT_EQ(platform::test::shown_message_boxes().size(), 1u) << "nothing left unsaved: no question";
}

TEST_F(DormantTools, TheCountDisplayOfScMarksEveryCard) {
  pictures_of_cards = -1;
  // Cleared first so that a 999 found later must come from SC. The spade 2 and the club ace
  // checked below are the two ends of the table.
  card_marks[1][2] = 0;
  load_script_text("nt|a|pg||sc|Y|nt|b|pg||");
  EXPECT_EQ(card_marks[1][2], 0) << "SC has not run yet";
  continue_movie();
  EXPECT_EQ(card_marks[1][2], 999);
  EXPECT_EQ(card_marks[4][14], 999);
}

}  // namespace
