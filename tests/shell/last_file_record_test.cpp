// The match and quiz records of write_last_file: what the reader then makes of
// them, and nothing written outside a match or the quiz.
#include <gtest/gtest.h>

#include <cstring>

#include "deals/content_path.h"
#include "deals/deal_model.h"
#include "lessons/panel_quiz.h"
#include "platform/test_mode.h"
#include "script/match_record.h"
#include "shell/settings_files.h"
#include "shell_test_support.h"

namespace {

// Writes the resume record in three states and compares the raw bytes, then gives the match and
// quiz records to the decoder, which accepts only the first.
TEST(LastFileRecord, MatchAndQuizRecords) {
  shell_test::use_fixture_folders();
  std::string bytes;
  // Takes any record left earlier, which would otherwise pass for one written below.
  take_resume_file(bytes);
  std::strcpy(current_path, "hands\\m\\final.lin");
  program_mode = 2;
  match_editor = 0;
  write_last_file();
  EXPECT_EQ(take_resume_file(bytes), 0) << "no match, no quiz: nothing written";

  match_editor = 1;
  resume_first_board = 3;
  resume_board = 7;
  write_last_file();
  ASSERT_EQ(take_resume_file(bytes), 1);
  // The length is explicit because the text holds a zero byte: 17 for the path and 4 after it,
  // ending in first board 3 and board 7.
  EXPECT_EQ(bytes, std::string("hands\\m\\final.lin\x02\x00\x03\x07", 21));
  LastFileRecord record;
  ASSERT_EQ(decode_last_file_record(bytes, record), 1);
  EXPECT_EQ(record.is_match, 1);
  EXPECT_STREQ(record.name, "hands\\m\\final.lin");

  match_editor = 0;
  program_mode = 6;
  quiz_problem = 2;
  write_last_file();
  ASSERT_EQ(take_resume_file(bytes), 1);
  EXPECT_EQ(bytes, std::string("hands\\m\\final.lin\x00\x07", 19));
  EXPECT_EQ(decode_last_file_record(bytes, record), 0) << "the reader shows the contents for it";

  // These globals outlive the test.
  program_mode = 0;
  quiz_problem = 0;
  resume_first_board = resume_board = 0;
  current_path[0] = 0;
}

}  // namespace
