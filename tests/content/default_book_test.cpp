// The program run end to end on its own program folder: the default book's
// contents, every chapter opened, every lesson stepped to its end and back,
// every practice deal played along its line to "Correct" and along the line
// its chapter warns about to "Incorrect", and the book position kept across a
// restart. PNGs of the contents and of a page of each chapter are saved.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "deals/declarer_play.h"
#include "deals/deal_model.h"
#include "deals/opener.h"
#include "deals/play_messages.h"
#include "book_run.h"
#include "double_dummy.h"
#include "lessons/book.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "shell/startup.h"
#include "support/program_run.h"
#include "support/test_support.h"
#include "table/card_flight.h"
#include "table/contents.h"
#include "script/token_state.h"
#include "table/auction_box.h"
#include "table/message_box.h"
#include "table/play_window.h"
#include "table/repaint.h"
#include "table/table_fonts.h"
#include "table/table_geometry.h"

namespace {

using content_check::Card;
using content_check::Position;

const std::filesystem::path kContent = SELVARIN_SOURCE_CONTENT;

using DefaultBook = BookRun;

// Every call made so far stands in the auction box, when the box is shown
// and the auction fits it unscrolled.
void expect_every_call_shown() {
  if (hide_auction == 1 || no_auction == 1 || play_window == nullptr) return;
  repaint_play_window(1);
  if (first_auction_row != 1 || auction_rows_needed - 1 > auction_rows_visible) return;
  int calls = 0;
  bool ended = false;
  int column = auction_start_column >= 1 && auction_start_column <= 4 ? auction_start_column : 1;
  for (int row = 1; row <= 20 && !ended; ++row, column = 1)
    for (; column <= 4 && !ended; ++column) {
      ended = auction_grid[row][column].level == 0 && auction_grid[row][column].call == 0;
      if (!ended) ++calls;
    }
  AuctionCell cells[80];
  const int n = auction_cells(cells);
  int shown = 0;
  for (int i = 0; i < n; ++i) shown += cells[i].question ? 0 : 1;
  EXPECT_EQ(shown, calls) << "calls of the auction in the box at step " << step_count;
}

// The engine's deal as the independent model sees it.
Position position_from_engine() {
  Position p;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      if (card_owner[suit][rank] > 0) p.hands[card_owner[suit][rank]].push_back({suit, rank});
  p.trump = trump == 5 ? 0 : trump;
  p.declarer = 1;
  p.tricks_needed = tricks_needed;
  int t = current_trick;
  p.leader = trick_position > 1 ? trick_table[t][1].player : seat_to_play;
  for (int i = 1; i < trick_position && i <= 3; ++i) p.current_trick.push_back({trick_table[t][i].suit, trick_table[t][i].rank});
  return p;
}

// The first line of play in a practice deal's description: the expected line.
std::vector<Card> expected_line(const std::string& deal) {
  std::ifstream in(kContent / "src" / (deal + ".txt"));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string w;
    words >> w;
    if (w != "line") continue;
    std::vector<Card> cards;
    while (words >> w)
      if (w.size() == 2 && content_check::suit_from_letter(w[0]) && content_check::rank_from_letter(w[1]))
        cards.push_back({content_check::suit_from_letter(w[0]), content_check::rank_from_letter(w[1])});
    return cards;
  }
  return {};
}

bool holds(int seat, Card c) { return card_owner[c.suit][c.rank] == seat; }

// Plays the deal for the student: the given cards of North and South while
// they fit, then the best card double dummy. Returns the result word.
// The first two bytes of the contract box: the level and the trump symbol
// byte, or the notrump word's first letter.
std::string contract_strain_text() {
  if (trump >= 1 && trump <= 4) return std::string(1, suit_glyph(trump));
  return "N";
}

std::string play_deal(const std::vector<Card>& student_line, const std::string& picture_name = "") {
  size_t next = 0;
  bool contract_checked = false;
  for (int guard = 0; guard < 200 && current_trick <= 13; ++guard) {
    if (rating_state == -2) break;  // the deal's result is shown
    if (trick_pause_count != 0) stop_trick_end_blink();
    platform::deliver_pending_messages();
    if (current_trick > 13 || rating_state == -2) break;
    int seat = seat_to_play;
    if (seat != 1 && seat != 3) {
      platform::test::advance_clock(500);
      continue;
    }
    while (next < student_line.size() && card_owner[student_line[next].suit][student_line[next].rank] < 0) ++next;
    Card card = position_from_engine().best_card();
    if (next < student_line.size() && holds(seat, student_line[next])) card = student_line[next++];
    selected_suit = card.suit;
    selected_rank = card.rank;
    commit_card();
    platform::deliver_pending_messages();
    if (current_trick >= 3 && trick_pause_count == 0 && !contract_checked) {
      // In play the contract box shows the contract and the tricks so far.
      contract_checked = true;
      repaint_play_window(1);
      EXPECT_FALSE(trick_count_rect.empty());
      EXPECT_EQ(trick_count_text.substr(0, 2), std::to_string(contract_level) + contract_strain_text());
      EXPECT_EQ(ns_tricks + ew_tricks, current_trick - 1);
      if (!picture_name.empty())
        platform::test::save_window_png(play_window, test_support::output_folder() / (picture_name + "-in-play.png"));
    }
  }
  for (int i = 0; i < 20 && trick_pause_count != 0; ++i) platform::test::advance_clock(500);
  // The end of the deal: the rating box with the verdict and the rating word.
  EXPECT_EQ(rating_state, -2);
  EXPECT_GT(trick_pause_count, 0) << "the rating box waits for a key";
  std::string lines[3];
  EXPECT_EQ(message_box_lines(lines), 2);
  EXPECT_EQ(lines[0], contract_made == 1 ? "Correct" : "Incorrect");
  EXPECT_EQ(lines[1], result_word);
  if (!picture_name.empty()) {
    repaint_play_window(1);
    platform::test::save_window_png(play_window, test_support::output_folder() / (picture_name + "-result.png"));
  }
  return result_word;
}

std::vector<Card> cards(const char* text) {
  std::vector<Card> out;
  std::istringstream in(text);
  std::string w;
  while (in >> w) out.push_back({content_check::suit_from_letter(w[0]), content_check::rank_from_letter(w[1])});
  return out;
}

struct Practice {
  const char* file;
  const char* wrong_line;  // the student's cards of the line the chapter warns about
};
const Practice kPractice[] = {
    {"DP01.L01", "H4 HA C3"},
    {"DP02.L02", "C2 C8 C7 CJ H4 HA DA D2 DK D5 D4 DQ"},
    {"DP03.L03", "C3 C4 C5 C8 D2 DA HA H4 HK H6 S2 SA SQ S3"},
    {"DP04.L04", "S5 SA"},
    {"DP05.L05", "H5 HA SK S7 SQ S8 SJ SA"},
    {"DP06.L06", "S3 SA D4 DA"},
};

TEST_F(DefaultBook, StartsOnTheContentsAndEveryLessonStepsToItsEndAndBack) {
  ASSERT_EQ(init_instance(1), 1);
  EXPECT_EQ(selection_screen, 1);
  EXPECT_STREQ(book_code, "BASIC");
  ASSERT_EQ(chapter_count, 20);
  save_png("book-contents.png");

  for (int ch = 0; ch < chapter_count; ++ch) {
    SCOPED_TRACE(chapter_files[ch]);
    current_chapter = ch;
    open_chapter(1);
    settle();
    if (program_mode == 1) {
      save_png(std::string("book-chapter-") + std::to_string(ch + 1) + ".png");
      continue;  // practice deals are played in their own test
    }
    ASSERT_EQ(program_mode, 2);
    EXPECT_EQ(selection_screen, 0);
    int stops = 0;
    while (next_stop_opens_file == 0 && stops < 100) {
      const int before = step_count;
      step_forward();
      settle();
      expect_every_call_shown();
      if (step_count == before) break;
      if (++stops == 1) save_png(std::string("book-chapter-") + std::to_string(ch + 1) + ".png");
    }
    // The last chapter has no next one to lead on to.
    if (ch < chapter_count - 1) EXPECT_EQ(next_stop_opens_file, 1) << "the lesson does not lead on to the next chapter";
    else EXPECT_EQ(next_stop_opens_file, 0) << "the last chapter promises a chapter after it";
    EXPECT_GE(step_count, 4);
    while (step_count > 1) {
      const int before = step_count;
      step_back();
      settle();
      ASSERT_LT(step_count, before) << "stepping back made no progress";
    }
    EXPECT_EQ(current_chapter, ch);
  }
}

TEST_F(DefaultBook, PracticeDealsEndCorrectAlongTheirLineAndIncorrectAlongTheWrongOne) {
  ASSERT_EQ(init_instance(1), 1);
  for (const Practice& p : kPractice) {
    SCOPED_TRACE(p.file);
    const int ch = chapter_index(p.file);
    ASSERT_GE(ch, 0);
    const std::string deal = std::string(p.file).substr(0, 4);
    for (int wrong = 0; wrong < 2; ++wrong) {
      SCOPED_TRACE(wrong ? "the wrong line" : "the expected line");
      current_chapter = ch;
      open_chapter(1);
      ASSERT_EQ(program_mode, 1);
      EXPECT_EQ(platform::window_text(play_window), std::string("Bridge for Beginners - ") + chapter_titles[ch]);
      // The deal's own words stand on the page while it is played.
      EXPECT_EQ(std::string(commentary_text, static_cast<size_t>(commentary_length)).rfind("You are South in ", 0), 0u);
      platform::deliver_pending_messages();
      const std::string picture = std::string("book-practice-") + deal + (wrong ? "-wrong" : "");
      EXPECT_EQ(play_deal(wrong ? cards(p.wrong_line) : expected_line(deal), picture), wrong ? "Incorrect" : "Correct");
    }
  }
}

TEST_F(DefaultBook, ComesBackToTheSavedPositionAfterARestart) {
  ASSERT_EQ(init_instance(1), 1);
  current_chapter = chapter_index("CH3.LIN");
  ASSERT_GE(current_chapter, 0);
  open_chapter(1);
  step_forward();
  step_forward();
  settle();
  const int step = step_count;
  const int page = target_segment;
  shutdown_program(nullptr);
  end_run();

  ASSERT_EQ(init_instance(1), 1);
  EXPECT_EQ(current_chapter, chapter_index("CH3.LIN"));
  EXPECT_EQ(selection_screen, 0);
  EXPECT_EQ(step_count, step);
  EXPECT_EQ(target_segment, page);
}

}  // namespace
