// Token actions: byte-exact page text for the text and insert tokens, and the
// small state tokens whose edge cases matter (comments, colours, SL, HS).
#include <gtest/gtest.h>

#include <string>

#include "deals/deal_model.h"
#include "script/later_tokens.h"
#include "script/match_record.h"
#include "script/script_state.h"
#include "script/script_engine.h"
#include "script/token_state.h"
#include "shell/languages.h"
#include "script_test_support.h"

namespace {

// The expected page is a std::string because some codes contain a zero byte, which would end a
// plain C string.
struct PageCase {
  const char* text;
  std::string page;
};

// Codes with a control byte are built with an explicit length, so the zero in fp|0| counts. The
// byte is the argument plus an offset: cp|3| gives 3 + 6 = 9 and cs|2| gives 2 + 16 = 18, while
// fp|4| stays 4. An empty cp gives the same 15 as cp|9|, and cp|x| writes nothing. After "ab" the
// ia insert gets a space in front, after "ab " no second one. In the last row the literal is split
// before b, since \x00b would be read as one hex escape.
const PageCase page_cases[] = {
    {"nt|ab|at|cd|", "abcd"},
    {"nt|ab|nt|cd|", "cd"},
    {"cp|3|", std::string("`^\x09", 3)},
    {"cp||", std::string("`^\x0f", 3)},
    {"cp|9|", std::string("`^\x0f", 3)},
    {"nt|a|cp|x|", "a"},
    {"cs|2|", std::string("`^\x12", 3)},
    {"cs||", std::string("`^\x1a", 3)},
    {"fp|0|", std::string("`^\x00", 3)},
    {"fp|4|", std::string("`^\x04", 3)},
    {"fp||", std::string("`^\x05", 3)},
    {"fp|6|", std::string("`^\x06", 3)},
    {"fp|9|", std::string("`^\x09", 3)},
    {"ht|c|", "`~C"},
    {"va|b|", "`#B"},
    {"tw|c|", " ^C"},
    {"bo||at|x|bc||", " {x}"},
    {"nt|ab|ih|PSAK,|", "ab ^@PSAK,@"},
    {"nt|a|ih|X|", "a^@X@"},
    {"nt|ab |ia|1S|", "ab ^!1S@"},
    {"nt|ab|ia||", "ab ^!@"},
    {"nt|a|fp|0|at|b|", std::string("a`^\x00" "b", 5)},
};

class PageText : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageText, BytesAsWritten) {
  load_script_text(GetParam().text);
  EXPECT_EQ(page_text(), GetParam().page);
  // The terminator is looked up by the stored length, not by searching for a zero, because a page
  // may hold zero bytes of its own.
  EXPECT_EQ(commentary_text[commentary_length], 0);
}

// Test names may hold only letters, digits and underscores, so the index names the case and not
// the script. The count starts at 0: case2 is cp|3|.
INSTANTIATE_TEST_SUITE_P(Table, PageText, ::testing::ValuesIn(page_cases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The ten chunks total 110000 characters and overfill the page before cp|1| comes. Its three-byte
// code must not push the length past the last usable place or overwrite the terminator.
TEST(PageText, FullBufferIsCutAndStaysTerminated) {
  std::string text;
  for (int i = 0; i < 10; ++i) text += "at|" + std::string(11000, 'x') + "|";
  text += "cp|1|";
  load_script_text(text);
  EXPECT_EQ(commentary_length, commentary_text_size - 1);
  EXPECT_EQ(commentary_text[commentary_length], 0);
}

// Of eleven comments split at ^ the first nine stay, at indexes 0 to 8. An overlong comment keeps
// its first 48 characters and its last one: 60 w's and a Z come out as 48 w's and the Z.
TEST(TokenActions, CommentListsKeepNineOfFortyEight) {
  load_script_text("ac|1^2^3^4^5^6^7^8^9^10^11|ai|" + std::string(60, 'w') + "Z^short|");
  EXPECT_EQ(correct_comment_last, 8);
  EXPECT_STREQ(correct_comments[8], "9");
  EXPECT_EQ(wrong_comment_last, 1);
  EXPECT_EQ(std::string(wrong_comments[0]), std::string(48, 'w') + "Z");
}

// Letters are read in pairs, seat then suit: NS sets seat 3, suit 1. In NSH the H stands where a
// seat is expected, so hearts stay off, while NSNH sets both suits and ls|NS| clears spades alone.
TEST(TokenActions, SuitRowsTakeEveryOtherLetterAsASeat) {
  load_script_text("hs|NSH|");
  EXPECT_EQ(highlighted_suits[3][1], 1);
  EXPECT_EQ(highlighted_suits[3][2], 0);
  load_script_text("hs|NSNH|ls|NS|");
  EXPECT_EQ(highlighted_suits[3][1], 0);
  EXPECT_EQ(highlighted_suits[3][2], 1);
}

// The first digit picks the colour and the rest is its value: cr|2999| sets red of colour 2 to
// 999, held at 255. An argument without a leading digit, such as x5, must not disturb the others.
// Red sits from bit 16 up in the packed colour, which the shift tests.
TEST(TokenActions, ColoursAreClampedAndIndexedByDigit) {
  load_script_text("cr|2999|cg|2128|cb|x5|bg|2|");
  EXPECT_EQ(colour_red[2], 255);
  EXPECT_EQ(colour_green[2], 128);
  EXPECT_EQ(script_colour(2) >> 16, 255u);
  EXPECT_EQ(background_brush, script_colour(2));
}

// Row letters count from a = 0, so c gives 2. The 7 is no letter and leaves wb_index at 0, while
// an empty hf gives 25.
TEST(TokenActions, RowLettersIgnoreWhatIsNoLetter) {
  load_script_text("hb|c|wb|7|hf||");
  EXPECT_EQ(hb_index, 2);
  EXPECT_EQ(wb_index, 0);
  EXPECT_EQ(hf_index, 25);
}

// The third heading is cut from 40 to 29 characters, and the fourth is dropped without replacing
// an earlier one.
TEST(TokenActions, HeadingsAtMostThreeOfTwentyNine) {
  load_script_text("ah|one|ah|two|ah|" + std::string(40, 'h') + "|ah|four|");
  EXPECT_EQ(heading_count, 3);
  EXPECT_EQ(std::string(heading_lines[2]), std::string(29, 'h'));
}

TEST(TokenActions, DealRecordsCountStepsAndRooms) {
  load_script_text("vg|Match,Seg,I,1,2,A,0,B,0|pg||qx|c2,Closed two|pg||");
  // Loading stops at the first pg, so one continue is needed to reach qx. Its argument splits into
  // room letter, board number and title: c2 gives room 1, board 2.
  continue_movie();
  EXPECT_EQ(deal_record_index, 1);
  EXPECT_EQ(deal_record_steps[1], 1);
  EXPECT_EQ(current_room, 1);
  EXPECT_EQ(current_board, 2);
  EXPECT_STREQ(record_title, "Closed two");
}

// Every one-value token reaches its own switch or field: a table of scripts
// and the value each leaves, run from a fresh engine.
struct SwitchCase {
  const char* text;
  // A pointer lets one loop check plain globals and single array elements alike, as long as they
  // are ints.
  int* field;
  int value;
};

TEST(TokenActions, EachSwitchTokenSetsItsField) {
  // Rows with two tokens, such as sc|y|sc|n|, first set the field, so the expected 0 shows that
  // the second token cleared it. Some fields have three states: ha||, tu|| and tc|h| leave -1, not
  // 0. Seats are 1 South, 2 West, 3 North, 4 East, and suits start with 1 spades, 2 hearts. Thus
  // cc|2NSNH| puts digit 2 at [3][2], and hc|SAK| marks spade ranks 14 and 13 from a single suit
  // letter.
  const SwitchCase cases[] = {
      {"bt||", &big_text, 1},           {"bt||st||", &big_text, 0},
      {"ha|x|", &hide_auction, 1},      {"ha||", &hide_auction, -1},
      {"tc|h|", &trick_display_h, -1},  {"tc|c|", &trick_display_h, 1},
      {"tc|c|tc|r|", &trick_display_h, 0}, {"tc|s|", &trick_display_s, 1},
      {"tc|s|tc|n|", &trick_display_s, 0}, {"tc|w|", &trick_display_w, 1},
      {"tc|t|", &trick_display_w, 2},   {"tc|t|tc|d|", &trick_display_w, 0},
      {"sc|y|", &show_count, 1},        {"sc|y|sc|n|", &show_count, 0},
      {"yw||", &yw_flag, 1},            {"yw|x|", &yw_flag, 0},
      {"sr|x|", &sr_flag, 1},           {"tu|x|", &tu_flag, 1},
      {"tu||", &tu_flag, -1},           {"fa|x|", &fa_flag, 1},
      {"3d|12|", &box_bevel, 12},       {"cq|3|", &cq_value, 3},
      {"cq|5|", &cq_value, 0},          {"tb|y|", &table_box_flag, 1},
      {"nl|y|", &no_lines_flag, 1},     {"hq|d|", &continue_row, 3},
      {"cd|4|", &colour_index, 4},      {"cd|4|cd||", &colour_index, -1},
      {"do|e|", &danger_seat, 4},       {"wt|w|", &seat_to_act, 2},
      {"sa|6|", &auction_display_mode, 6}, {"sk|ne|", &reveal_second_seat, 4},
      {"sd|n|", &declarer_hint_seat, 3}, {"sd||", &sd_empty, 1},
      {"sv|b|", &ns_vulnerable, 1},     {"sv||", &no_vulnerability, 1},
      {"ah|x|rh||", &heading_count, 0},      {"fd|1|", &script_font_index, 1},
      {"cc|2NSNH|", &card_digits[3][2], 2}, {"hc|SA|lc|SA|", &highlighted_cards[1][14], 0},
      {"hc|SAK|", &highlighted_cards[1][13], 1},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.text);
    load_script_text(c.text);
    EXPECT_EQ(*c.field, c.value);
  }
}

TEST(TokenActions, TextFieldsKeepTheirArgument) {
  // The first letter of sb is the seat and the rest its text: W gives seat 2, "hi there".
  load_script_text("sb|Whi there|em|Down one|as|k1,k2|bm|page.bmp|");
  EXPECT_STREQ(seat_texts[2], "hi there");
  EXPECT_STREQ(board_result_line, "Down one");
  EXPECT_STREQ(answer_explanations, "k1,k2");
  EXPECT_STREQ(picture_name, "page.bmp");
}

TEST(TokenActions, ContinueCaptionEscapesItsAmpersands) {
  load_script_text("aq|Salt & pepper|");
  EXPECT_EQ(continue_letter, 'S');
  // In a button caption a single & marks the shortcut letter, so one goes before the S, and the &
  // of the text is doubled to be drawn as itself.
  EXPECT_STREQ(continue_caption, "&Salt && pepper");
  continue_movie();
  EXPECT_EQ(continue_button_shown, 0) << "the button goes at the text's end";
}

}  // namespace

TEST(TokenActionsLanguage, SelectedOnlyByTheFirstToken) {
  // A known start value shows both results: sl after nt leaves 10 in place, while the same token
  // at the head of the script changes it to 3.
  language_id = 10;
  load_script_text("nt|x|sl|English|");
  EXPECT_EQ(language_id, 10);
  load_script_text("sl|English|nt|x|");
  EXPECT_EQ(language_id, 3);
}

TEST(MatchHeader, FieldsRangeAndMissingCarryOvers) {
  load_script_text("vg|Club Teams,Final,B,5,200,Lions,3,Tigers|pn|Ann,Bob,Cid,Dee,Eve|");
  EXPECT_EQ(match_header_seen, 1) << "missing carry-overs count as 0";
  EXPECT_STREQ(event_segment, "Final");
  EXPECT_EQ(scoring_form, 1);
  EXPECT_EQ(first_board, 5);
  // The asked range 5 to 200 is cut to 64 boards: 5 + 63 = 68.
  EXPECT_EQ(last_board, 68) << "at most 64 boards";
  EXPECT_STREQ(team_names[1], "Tigers");
  EXPECT_EQ(carry_overs[0], 3);
  EXPECT_EQ(carry_overs[1], 0);
  EXPECT_STREQ(player_names[0][1], "Ann");
  // The first four names fill team 0, so the fifth, Eve, opens team 1 at seat 1.
  EXPECT_STREQ(player_names[1][1], "Eve");
  load_script_text("vg|Only a title|");
  EXPECT_EQ(match_header_seen, 0);
}

TEST(ScriptFonts, MadeOnlyWithAFaceAtTheHeightOfTheirSize) {
  // The leading digit is the font's slot. Slot 2 has a size here but no face, so fm makes nothing,
  // yet fd still selects its own slot 3.
  load_script_text("fh|29|fm|2|fd|3|");
  EXPECT_EQ(script_font_made[2], 0) << "no face yet";
  EXPECT_EQ(script_font_index, 3);
  // The same slot now gets a face of 25 letters, cut to 19, and fb|27|, whose 7 becomes weight
  // 700.
  load_script_text("fh|29|ff|2" + std::string(25, 'A') + "|fb|27|fm|2|fd|2|");
  EXPECT_EQ(std::string(script_font_specs[2].face), std::string(19, 'A'));
  // The font's spec is read only once it is known to have been made. Its height is the negative of
  // the stored 60.
  ASSERT_EQ(script_font_made[2], 1);
  EXPECT_EQ(script_font_heights[2], 60);
  EXPECT_EQ(script_fonts[2].spec().height, -60);
  EXPECT_EQ(script_fonts[2].spec().weight, 700);
}
