// The interpreter: name gathering, stops and counting, look-ahead, replays to
// a target, the bounded argument copy and the opening of linked files.
#include <gtest/gtest.h>

#include <fstream>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "platform/files.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/token_state.h"
#include "script_test_support.h"
#include "support/test_support.h"

namespace {

void continue_once() { continue_movie(); }

struct EdgeCase {
  const char* name;
  const char* text;
  int continues;          // continue_movie calls after the first run
  int target;             // >= 0: replay to this stop instead (from a fresh load)
  const char* page;       // page text afterwards
  int step;               // step_count afterwards
  bool resume_set;        // resume_offset > 0 afterwards
  int opens_file_next;    // next_stop_opens_file afterwards (-1: not checked)
};

// A stop raises step_count, and so does running out of text on a continue, but not on the first
// run: pg||pg|| gives 1, then 2, then 3 at the end, while a script without a stop ends at 0. At
// the second stop resume_offset is still positive although nothing follows it.
const EdgeCase edge_cases[] = {
    {"line break between tokens", "pg||\nnt|A|", 1, -1, "A", 2, false, -1},
    {"blank before a name ends the scan", "pg|| nt|A|", 1, -1, "", 2, false, -1},
    {"names in any case", "nt|x|Pg||nt|y|", 0, -1, "x", 1, true, -1},
    {"no stop: the end is no step", "nt|A|at|B|", 0, -1, "AB", 0, false, -1},
    {"two stops, first scan", "pg||pg||", 0, -1, "", 1, true, 0},
    {"two stops, second stop", "pg||pg||", 1, -1, "", 2, true, 0},
    {"two stops, the end counts", "pg||pg||", 2, -1, "", 3, false, 0},
    {"LF seen by the look-ahead", "nt|a|pg||lf|NEXT.LIN|", 0, -1, "a", 1, true, 1},
    {"LM behind a stop is not acted on", "pg||lm|NEXT.LIN|nt|z|", 0, -1, "", 1, true, 0},
    {"replay beyond the last stop", "nt|a|pg||at|b|pg||", 0, 3, "ab", 2, true, -1},
};

class InterpreterEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(InterpreterEdge, StopsAndCounts) {
  const EdgeCase& c = GetParam();
  load_script_text(c.text);
  if (c.target >= 0) {
    // The replay is set up by hand: steps are counted from 0 towards the target, and quick_play is
    // 2 only while the movie runs.
    target_step = c.target;
    step_count = 0;
    quick_play = 2;
    run_movie(-1);
    quick_play = 0;
    EXPECT_EQ(target_step, c.target) << "the target stays when it lies beyond the text";
  }
  for (int i = 0; i < c.continues; ++i) continue_once();
  EXPECT_EQ(page_text(), c.page);
  EXPECT_EQ(step_count, c.step);
  EXPECT_EQ(resume_offset > 0, c.resume_set);
  if (c.opens_file_next >= 0) {
    EXPECT_EQ(next_stop_opens_file, c.opens_file_next);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, InterpreterEdge, ::testing::ValuesIn(edge_cases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(Interpreter, ReplayPastTheLastStopLeavesResumeBehindIt) {
  const std::string text = "nt|a|pg||at|b|pg||";
  load_script_text(text);
  target_step = 3;
  step_count = 0;
  quick_play = 2;
  run_movie(-1);
  quick_play = 0;
  // The text is 18 characters long, so the offset is 18: still positive, though only the end of
  // the text is left for a continue.
  EXPECT_EQ(resume_offset, static_cast<int>(text.size()));
  EXPECT_EQ(step_count, 2) << "the end of the text is not counted";
}

TEST(Interpreter, NeHeldToTheEndMakesLaterCardsFast) {
  load_script_text("ne||nt|a|pg||");
  EXPECT_EQ(quick_play, 2);
  EXPECT_EQ(script_fast_forward, 1);
  EXPECT_EQ(step_count, 1) << "NE does not step on by itself";
  // Both are globals that outlast the load, so they are put back for the tests that follow.
  quick_play = 0;
  script_fast_forward = 0;
}

TEST(Interpreter, OverlongArgumentIsNeverReadAsNames) {
  // 11,999 characters are kept; the rest of the argument, which would read as
  // the name AT if scanning resumed inside it, is skipped to its closing bar.
  std::string text = "nt|" + std::string(11999, 'a') + "xxxxxxAT|evil|pg||";
  load_script_text(text);
  // The argument has 11,999 + 8 = 12,007 characters, so xxxxxxAT is dropped and the bar behind it
  // closes the token.
  EXPECT_EQ(commentary_length, 11999);
  EXPECT_EQ(page_text().find("evil"), std::string::npos);
  EXPECT_EQ(step_count, 0) << "the bar after the argument starts the name EVIL, unknown: the scan ends";
}

TEST(Interpreter, DiagramDecorationFitsTheArgumentBuffer) {
  load_script_text("nt|ab|ih|" + std::string(13000, 'S') + "|");
  // Strictly less, which leaves a place for a terminator. The decoration puts " ^@" before the
  // text and "@" behind it, so the 13,000 letters must be cut early enough for the closing mark to
  // fit.
  EXPECT_LT(token_argument_length, token_argument_size);
  EXPECT_EQ(token_argument[token_argument_length - 1], '@');
  EXPECT_EQ(std::string(token_argument, 4), " ^@S");
}

TEST(Interpreter, UnknownNameEndsTheTextButKeepsWhatRan) {
  load_script_text("nt|kept|zz|x|at|lost|pg||");
  EXPECT_EQ(page_text(), "kept");
  EXPECT_EQ(step_count, 0);
  // Zero means there is nothing to continue: the text after the unknown name is given up, and
  // neither its AT nor its PG is reached.
  EXPECT_EQ(resume_offset, 0);
}

TEST(Interpreter, TokenTableOrder) {
  reset_movie_engine();
  EXPECT_STREQ(token_table[0].name, "NT");
  // The tok_ constants serve as indexes into token_table, so constants and rows must keep the same
  // order; a row inserted in the table alone would shift the rows behind it. The check of NL at 98
  // catches such a shift far down the table.
  EXPECT_STREQ(token_table[tok_MD].name, "MD");
  EXPECT_STREQ(token_table[tok_3D].name, "3D");
  EXPECT_STREQ(token_table[tok_QX].name, "QX");
  EXPECT_STREQ(token_table[98].name, "NL");
}

// Linked files: a folder with two scripts under a temporary program folder.
class LinkedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::make_temp_folder("script_links");
    saved_ = platform::program_folder();
    platform::set_program_folder(folder_);
    std::ofstream(folder_ / "B.LIN") << "nt|second file|pg||";
  }
  void TearDown() override { platform::set_program_folder(saved_); }
  void write_first(const std::string& text) { std::ofstream(folder_ / "A.LIN") << text; }
  std::filesystem::path folder_, saved_;
};

TEST_F(LinkedFiles, LfOpensItsFileOnlyWhenContinued) {
  write_first("nt|first|pg||lf|B.LIN|");
  open_script_file("A.LIN");
  EXPECT_EQ(page_text(), "first");
  // The look-ahead after a stop only notes the coming LF; the file is opened by continue_movie.
  EXPECT_EQ(next_stop_opens_file, 1);
  continue_movie();
  EXPECT_EQ(page_text(), "second file");
  EXPECT_EQ(std::string(current_path), "B.LIN");
}

TEST_F(LinkedFiles, LmActsOnContinueAndAMissingFileChangesNothing) {
  write_first("nt|first|pg||lm|B.LIN|");
  open_script_file("A.LIN");
  EXPECT_EQ(page_text(), "first") << "the look-ahead ignores LM";
  continue_movie();
  EXPECT_EQ(page_text(), "second file");

  // A.LIN is rewritten with a link whose target does not exist; current_path must then still name
  // the file that is open.
  write_first("nt|first|pg||lf|MISSING.LIN|nt|after|");
  open_script_file("A.LIN");
  continue_movie();
  EXPECT_EQ(std::string(current_path), "A.LIN");
}

TEST_F(LinkedFiles, NamesWithFoldersAreRefused) {
  std::filesystem::create_directories(folder_ / "sub");
  // The file really exists, so the unchanged page shows that the name was refused for its folder
  // part and not because nothing was found.
  std::ofstream(folder_ / "sub" / "C.LIN") << "nt|escaped|";
  write_first("nt|first|pg||lf|sub/C.LIN|");
  open_script_file("A.LIN");
  continue_movie();
  EXPECT_EQ(page_text(), "first");
}

}  // namespace
