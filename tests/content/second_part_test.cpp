// The default book's second part run end to end in the real program: every
// new lesson stepped through with a picture of its pages that show a diagram
// or a question, every glossary link of those pages defined, and the match
// movie watched to its last board with each board's result line and the
// totals the match record computes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "book_run.h"
#include "deals/deal_model.h"
#include "lessons/glossary.h"
#include "lessons/hotspots.h"
#include "script/match_record.h"
#include "script/script_buffers.h"
#include "script/script_engine.h"
#include "script/script_state.h"
#include "script/stepping.h"
#include "shell/startup.h"

namespace {

using SecondPart = BookRun;

const char* const kLessons[] = {"CH7.LIN", "CH8.LIN", "CH9.LIN", "CH10.LIN", "CH11.LIN", "CH12.LIN", "CH13.LIN"};

bool page_has_diagram() {
  const std::string page(commentary_text, commentary_length);
  return page.find("^@") != std::string::npos || page.find("^!") != std::string::npos;
}

// Every bold run on the page is a glossary link with a definition, except a
// heading: a bold run at the very start of the page.
void check_glossary_links(const std::string& where) {
  for (int i = 0; i <= hotspot_last; ++i) {
    if (hotspot_kinds[i] != 'B' || hotspot_starts[i] <= 3) continue;
    const int length = hotspot_ends[i] - hotspot_starts[i] + 1;
    const std::string term(commentary_text + hotspot_starts[i], length > 0 ? length : 0);
    EXPECT_GE(find_glossary_definition(term.c_str(), length), 0) << where << ": \"" << term << "\" is not in the glossary";
  }
}

TEST_F(SecondPart, EveryNewLessonStepsThroughItsPagesWithDiagramsAndDefinedLinks) {
  ASSERT_EQ(init_instance(1), 1);
  for (const char* file : kLessons) {
    SCOPED_TRACE(file);
    ASSERT_TRUE(open_book_chapter(file));
    ASSERT_EQ(program_mode, 2);
    const std::string stem = std::string(file).substr(0, std::string(file).find('.'));
    int stops = 0, diagrams = 0, pictures = 0;
    while (next_stop_opens_file == 0 && stops < 100) {
      platform::update_window(play_window);  // lays the page out: links and diagrams
      check_glossary_links(stem + " stop " + std::to_string(step_count));
      if (page_has_diagram()) ++diagrams;
      if ((page_has_diagram() || stop_token == 10) && pictures < 2)
        save_png("book-" + stem + "-" + std::to_string(++pictures) + ".png");
      const int before = step_count;
      step_forward();
      settle();
      if (step_count == before) break;
      ++stops;
    }
    EXPECT_EQ(next_stop_opens_file, 1) << "the lesson does not lead on";
    EXPECT_GE(pictures, 1);
    if (std::string(file) != "CH8.LIN") {
      EXPECT_GE(diagrams, 1) << "the lesson shows no diagram";
    }
  }
}

TEST_F(SecondPart, TheMatchPlaysToItsLastBoardWithEachResultAndTheTotals) {
  ASSERT_EQ(init_instance(1), 1);
  ASSERT_TRUE(open_book_chapter("MATCH.LIN"));
  ASSERT_EQ(program_mode, 2);
  EXPECT_EQ(match_header_seen, 1);
  EXPECT_STREQ(team_names[0], "Kestrels");
  EXPECT_STREQ(team_names[1], "Otters");
  // The result line of each board once its closed room has claimed (or, on
  // the passed-out board, once it has been scored), and the running totals.
  const char* const lines[8] = {"Push Board",           "13 IMPs to Kestrels", "10 IMPs to Kestrels",
                                "3 IMPs to Kestrels",   "11 IMPs to Otters",   "6 IMPs to Kestrels",
                                "13 IMPs to Otters",    "3 IMPs to Kestrels"};
  const int running[8][2] = {{0, 0}, {13, 0}, {23, 0}, {26, 0}, {26, 11}, {32, 11}, {32, 24}, {35, 24}};
  int boards_seen = 0, stops = 0;
  while (next_stop_opens_file == 0 && stops++ < 200) {
    const int before = step_count;
    step_forward();
    platform::deliver_pending_messages();
    // The claim's result box, with the board's line, shows until its pause ends.
    const int index = current_board - first_board;
    if (current_room == 1 && index == boards_seen && index < 8 && board_result_line[0] != 0) {
      SCOPED_TRACE("board " + std::to_string(current_board));
      EXPECT_STREQ(board_result_line, lines[index]);
      EXPECT_EQ(team_totals[0], running[index][0]);
      EXPECT_EQ(team_totals[1], running[index][1]);
      if (index == 1) save_png("book-MATCH-1.png");
      ++boards_seen;
    }
    settle();
    if (step_count == before) break;
  }
  EXPECT_EQ(boards_seen, 8) << "not every board showed its result line";
  EXPECT_EQ(team_totals[0], 35);
  EXPECT_EQ(team_totals[1], 24);
  // The match closed the book, so Next cannot lead on to a chapter: the last
  // page says how the book comes back instead of promising Next.
  EXPECT_EQ(book_open, 0);
  EXPECT_EQ(nav_button_enabled[3], 0);
  EXPECT_EQ(next_stop_opens_file, 0);
  EXPECT_NE(std::strstr(commentary_text, "when you start it again it opens on the table of contents"), nullptr)
      << commentary_text;
  // Both rooms of every board as the results line gives them.
  const int needed[2][8] = {{10, 12, 9, 0, 8, 10, 12, 10}, {9, 9, 11, 7, 10, 10, 10, 11}};
  const int made[2][8] = {{10, 12, 9, 0, 8, 11, 11, 9}, {10, 12, 10, 6, 10, 8, 11, 10}};
  for (int room = 0; room < 2; ++room)
    for (int b = 0; b < 8; ++b) {
      EXPECT_EQ(board_tricks_needed[room][b], needed[room][b]) << "room " << room << " board " << b + 1;
      EXPECT_EQ(board_tricks_made[room][b], made[room][b]) << "room " << room << " board " << b + 1;
    }
}

}  // namespace
