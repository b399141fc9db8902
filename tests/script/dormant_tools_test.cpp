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
#include "script/dormant_tools.h"
#include "script/later_tokens.h"
#include "script/match_editor.h"
#include "platform/controls.h"
#include "script/match_record.h"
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
    // The hook outlives this call, so it holds its own copy of the replies. It looks up the
    // caption of the prompt now open: a known one gets its text in item 1066 and OK (1), an
    // unknown one is cancelled (2). Calling answer again replaces the whole set.
    platform::test::set_dialog_hook([replies](platform::WindowHandle dialog, const platform::DialogSpec&) {
      const auto it = replies.find(prompt_request.prompt_caption);
      if (it == replies.end()) {
        platform::test::click_item(dialog, 2);
        return 2;
      }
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
  // The loaded movie brought a header and results of its own. The new match must drop them and
  // take its board range and carry-overs from the prompts alone.
  EXPECT_EQ(match_editor, 1);
  EXPECT_EQ(match_header_seen, 0) << "the header of the movie is gone";
  EXPECT_EQ(first_board, 3);
  EXPECT_EQ(last_board, 10);
  EXPECT_EQ(scoring_form, 0);
  EXPECT_EQ(carry_overs[0], 5);
  EXPECT_EQ(team_totals[1], 2);
  // There is no reply for the carry-overs this time, so those prompts are cancelled. The range 10
  // to 3 runs backwards, and the first board falls back to 1.
  answer({{"First board", "10"}, {"Last board", "3"}, {"IMPs, BAM or MPs", "mps"}});
  new_match();
  EXPECT_EQ(first_board, 1) << "a first board after the last is refused";
  EXPECT_EQ(pairs_event, 1);
  // The editor mode is global and would carry over into later tests.
  match_editor = 0;
}

TEST_F(DormantTools, TheDealWrittenInTheScriptFormReadsBack) {
  load_script_text(lesson_deal);
  while (resume_offset > 0) continue_movie();
  int owners[5][15];
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) owners[suit][rank] = card_owner[suit][rank] < 0 ? -card_owner[suit][rank] : card_owner[suit][rank];
  // Entry 0 is the number of cards; the rest follow in playing order as suit * 20 + rank. H7 is 2
  // * 20 + 7 = 47 and HA is 54.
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
  // The search respects case: the writer gives a pass as a capital P, although the lesson has a
  // small one, and keeps the explanation right behind its call.
  EXPECT_NE(text.find("mb|1S|an|Five spades|mb|P|"), std::string::npos);
  EXPECT_NE(text.find("pc|H7|pc|H5|pc|HQ|pc|HA|pg||"), std::string::npos);
  EXPECT_NE(text.find("mc|10|"), std::string::npos);
  // The written text replaces the deal in the globals, and the loop runs through all its stops so
  // that the auction, play and claim are in force before the comparison.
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
  // A script loaded from text has no file, so the path is set by hand. Its folder must be replaced
  // by the saved folder while the file name stays.
  std::snprintf(current_path, sizeof current_path, "%s", "hands\\BASIC\\MINE.LIN");
  book_open = 0;
  changes_saved = 0;
  confirm_save_on_close();
  ASSERT_EQ(platform::test::shown_message_boxes().size(), 1u);
  EXPECT_EQ(platform::test::shown_message_boxes()[0].text, "Save changes?");
  EXPECT_EQ(changes_saved, 1);
  EXPECT_TRUE(platform::resolve_for_writing("saved\\MINE.LIN").has_value());
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(platform::read_whole_file("saved\\MINE.LIN", bytes));
  // The first call set changes_saved, so this one has nothing to ask. The list of boxes adds up
  // over the test, which is why its size must still be 1.
  confirm_save_on_close();
  EXPECT_EQ(platform::test::shown_message_boxes().size(), 1u) << "nothing left unsaved: no question";
}

TEST_F(DormantTools, TheCountDisplayOfScMarksEveryCard) {
  pictures_of_cards = -1;
  // The mark is cleared first, so that a 999 left by earlier work cannot pass for the one SC
  // writes.
  card_marks[1][2] = 0;
  load_script_text("nt|a|pg||sc|Y|nt|b|pg||");
  EXPECT_EQ(card_marks[1][2], 0) << "SC has not run yet";
  continue_movie();
  EXPECT_EQ(card_marks[1][2], 999);
  // The two of suit 1 and the ace of suit 4 are the first and last cards of the table, so a loop
  // that ends one short at either end shows here.
  EXPECT_EQ(card_marks[4][14], 999);
}

}  // namespace

TEST_F(DormantTools, TheCommentaryExportHoldsTheAtAndNtTexts) {
  // Token names inside a text and other tokens' arguments are no texts.
  load_script_text("nt|A cat|at| and a hat|pg||mb|p|nt|Next at|pg||at||");
  std::snprintf(current_path, sizeof current_path, "%s", "hands\\BASIC\\MINE.LIN");
  ASSERT_TRUE(export_commentary());
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::read_whole_file("MINE.LIN.txt", bytes));
  // Two line ends come before an NT text, while an AT text is joined to the one before it without
  // a break. The call between the pages and the empty AT leave no trace. The file is named after
  // the last part of the path, with .txt added.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "\r\n\r\nA cat and a hat\r\n\r\nNext at");
}

TEST_F(DormantTools, TheStepListMovesAlongItsNodesAndReplaysToThem) {
  load_script_text("nt|one|pg||nt|two|pg||nt|three|pg||nt|four|pg||");
  ASSERT_EQ(step_list_root, nullptr) << "nothing fills it";
  EXPECT_EQ(next_step_node(), nullptr);
  StepNode* root = add_step_node(nullptr, 1);
  StepNode* two = add_step_node(root, 2);
  StepNode* four = add_step_node(root, 4);
  // Node 3 is added after node 4 on purpose: numbers given in order of creation would make it the
  // fourth, and only a walk down the tree makes it the third.
  StepNode* three = add_step_node(two, 3);
  // The numbers are dealt out here and not when a node is added, so this has to run before the
  // list is walked or searched. It returns the number of nodes and leaves the root as the current
  // one.
  EXPECT_EQ(number_step_tree(), 4);
  EXPECT_EQ(three->number, 3) << "pre-order: 1, 2, 3 below 2, then 4";
  EXPECT_EQ(four->number, 4);
  EXPECT_EQ(current_step_node, root);
  EXPECT_EQ(next_step_node(), two);
  EXPECT_EQ(next_step_node(), three);
  EXPECT_EQ(next_step_node(), four);
  EXPECT_EQ(next_step_node(), nullptr);
  EXPECT_EQ(current_step_node, four) << "the end keeps the last node";
  EXPECT_EQ(seek_step_list(3), three);
  // Seeking also moves the current number. A number that no node has, such as 9 among four nodes,
  // gives a null pointer.
  EXPECT_EQ(current_step_node_number, 3);
  EXPECT_EQ(seek_step_list(9), nullptr);

  ASSERT_EQ(replay_to_step_node(three), 1);
  EXPECT_EQ(page_text(), "three");
  // The replay uses the step list mode only while it runs, so ordinary stepping is not affected
  // afterwards.
  EXPECT_EQ(step_list_mode, 0);
  saved_step_node = two;
  ASSERT_EQ(replay_to_saved_node(), 1);
  EXPECT_EQ(page_text(), "two");

  ASSERT_TRUE(write_step_tree_file("steps.bin"));
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(platform::read_whole_file("steps.bin", bytes));
  // Six bytes of head, then four bytes for each of the four nodes: 22 in all.
  ASSERT_EQ(bytes.size(), 6u + 4 * 4);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "STEPS");
  const int third[4] = {3, 3, 2, 0};  // number, step, parent, children
  // The third record starts at 6 + 2 * 4 = 14. Each value is stored with 33 added, so 3 becomes 36
  // and a zero becomes 33; 222 is the largest value that still fits a byte.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bytes[6 + 2 * 4 + i], third[i] + 33) << i;
  three->step = 300;
  EXPECT_FALSE(write_step_tree_file("steps.bin")) << "a step that does not fit its byte is not written cut";

  // After the loop the node has one child fewer than step_node_children and the list is whole. The
  // call that goes past the limit returns a null pointer and marks the list as broken until it is
  // cleared.
  for (int i = 0; i < step_node_children - 1; ++i) add_step_node(three, 5);
  EXPECT_EQ(step_list_broken, 0);
  add_step_node(three, 5);
  EXPECT_EQ(add_step_node(three, 6), nullptr);
  EXPECT_EQ(step_list_broken, 1);
  clear_step_list();
  EXPECT_EQ(step_list_root, nullptr);
  EXPECT_EQ(current_step_node_number, 0);
  EXPECT_EQ(step_list_broken, 0);
}

TEST_F(DormantTools, TheEditorPromptsFillTheMatchRecord) {
  load_script_text("vg|E,S,I,1,8,Lions,0,Tigers,0|rs|4SN=,,|nt|x|pg||");
  current_board = 1;
  // Room 0 is the open room and 1 the closed one. The label and the number of tables filled below
  // depend on it.
  current_room = 1;
  // The captions differ, so one set of replies serves all the editors called below.
  answer({{"Country or captain", "Norway"},
          {"South in closed room", "Sue"}, {"West in closed room", "Wim"}, {"North in closed room", "Ned"},
          {"East in closed room", "Eli"}, {"North's name", "Nils"},
          {"Event name", "Cup"}, {"Segment name", "Final"},
          {"NS Matchpoints", "7"}, {"EW Matchpoints", "3"}, {"Result", "4SN+1"}});
  edit_team_name(1);
  EXPECT_STREQ(team_names[1], "Norway");
  edit_room_players(1);
  EXPECT_STREQ(player_names[1][1], "Sue");
  EXPECT_STREQ(player_names[1][4], "Eli");
  edit_player_name(0, 3);
  EXPECT_STREQ(player_names[0][3], "Nils");
  edit_event_names();
  EXPECT_STREQ(event_title, "Cup");
  // Event and segment are joined in the title of the table window, so the edit shows there at
  // once.
  EXPECT_EQ(platform::window_text(play_window), "Cup - Final");
  edit_matchpoints();
  EXPECT_STREQ(board_mp_texts[0][0], "7");
  EXPECT_STREQ(board_mp_texts[1][0], "3");
  edit_board_result(1);
  // Four plus six plus one overtrick is 11. The first index is the room; the second counts boards
  // from zero, so board 1 is at 0.
  EXPECT_EQ(board_tricks_made[1][0], 11);
  EXPECT_EQ(board_swings[0], -1) << "420 against 450: one IMP to the closed room's North-South";
  EXPECT_STREQ(editor_room_label(), "Closed");
  current_room = 0;
  EXPECT_STREQ(editor_room_label(), "Open");

  // A cancelled prompt leaves the field as it was; "+13" is thirteen tricks.
  answer({{"Result", "1NS+13"}});
  edit_team_name(0);
  EXPECT_STREQ(team_names[0], "Lions");
  edit_board_result(0);
  // 1 + 6 + 13 = 20 tricks is more than a hand has. The entry becomes -1, no result, even though
  // RS had given the open room 4SN=.
  EXPECT_EQ(board_tricks_made[0][0], -1) << "seven plus thirteen is no result";
  answer({{"Result", "1NS+6"}});
  edit_board_result(0);
  // 1 + 6 + 6 = 13 is the highest total that is still accepted.
  EXPECT_EQ(board_tricks_made[0][0], 13);
}

TEST_F(DormantTools, TheMatchFilePanelShowsAndKeepsTheMatchFields) {
  load_script_text("vg|Cup,Final,I,1,8,Lions,0,Tigers,0|nt|x|pg||");
  std::string shown_event;
  // The string is captured by reference so that the hook can hand out what the panel showed. It
  // must outlive the hook, which is replaced further down.
  platform::test::set_dialog_hook([&shown_event](platform::WindowHandle dialog, const platform::DialogSpec& spec) {
    // Read before the hook writes its own text into the same field, or the record's event could no
    // longer be seen.
    shown_event = platform::item_text(dialog, 305);
    int labels = 0;
    for (const auto& c : spec.controls)
      if (c.text == "File Name:" || c.text == "Floppy Drive:" || c.text == "Segment:" || c.text == "Pairs" ||
          c.text == "WBF")
        ++labels;
    EXPECT_EQ(labels, 5);
    platform::set_item_text(dialog, 300, "CUP.LIN");
    platform::set_item_text(dialog, 301, "9");
    platform::set_item_text(dialog, 302, "16");
    platform::set_item_text(dialog, 305, "Spring Cup");
    platform::test::click_item(dialog, 307);  // Pairs
    platform::test::click_item(dialog, 1);
    return 1;
  });
  EXPECT_EQ(open_match_file_panel(), 1);
  EXPECT_EQ(shown_event, "Cup") << "the panel opens with the record's event";
  EXPECT_STREQ(match_file_panel.file_name, "CUP.LIN");
  EXPECT_EQ(first_board, 9);
  EXPECT_EQ(last_board, 16);
  EXPECT_STREQ(event_title, "Spring Cup");
  // The hook never touches the segment, so accepting the panel must leave the record's value
  // alone.
  EXPECT_STREQ(event_segment, "Final");
  EXPECT_EQ(pairs_event, 1);

  platform::test::set_dialog_hook([](platform::WindowHandle dialog, const platform::DialogSpec&) {
    platform::set_item_text(dialog, 301, "20");  // after the last board: refused
    platform::test::click_item(dialog, 1);
    return 1;
  });
  open_match_file_panel();
  // 20 lies after the last board, 16, so the accepted 9 stays although the panel was closed with
  // OK.
  EXPECT_EQ(first_board, 9);
  pairs_event = 0;
  platform::test::set_dialog_hook(nullptr);
}
