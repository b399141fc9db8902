// The book: the book file and the BK token give the same chapter list; the
// book-file reader on short and damaged files; opening a chapter, the
// previous chapter, and the resume record written by close_book.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "deals/byte_offset.h"
#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "deals/opener.h"
#include "lessons/book.h"
#include "platform/files.h"
#include "script/later_tokens.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "shell/settings_files.h"
#include "shell/startup.h"
#include "support/test_support.h"
#include "table/contents.h"

namespace {

constexpr int K = format_byte_offset;

// A book file's bytes after the type byte 222.
struct BookBytes {
  std::vector<unsigned char> bytes;
  void text(const std::string& s) {
    bytes.insert(bytes.end(), s.begin(), s.end());
    bytes.push_back(0);
  }
  void number(int n) {
    for (char c : std::to_string(n)) bytes.push_back(static_cast<unsigned char>(c + K));
    bytes.push_back(K);
  }
  void chapter(const std::string& title, const std::string& file, int flag, int step, int page) {
    text(title);
    text(file);
    bytes.push_back(static_cast<unsigned char>(flag + K));
    number(step);
    number(page);
  }
};

struct Chapter {
  std::string title;
  std::string file;
  friend bool operator==(const Chapter&, const Chapter&) = default;
};

std::vector<Chapter> chapter_list() {
  std::vector<Chapter> list;
  for (int i = 0; i < chapter_count; ++i) list.push_back({chapter_titles[i], chapter_files[i]});
  return list;
}

void run_bk(const std::string& argument) {
  std::snprintf(token_argument, sizeof token_argument, "%s", argument.c_str());
  token_argument_length = static_cast<int>(argument.size());
  movie_token_action(1, 0, tok_BK);
}

class Book : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::set_program_folder(test_support::fixture("lessons"));
    new_book();
    chapter_count = 0;
  }
  void TearDown() override { close_book(0); }
};

TEST_F(Book, BookFileAndBookTokenGiveTheSameChapterList) {
  BookBytes file;
  file.text("First Steps in Bidding");
  file.text("FSB");
  file.text("FSB.bmp");
  file.bytes.push_back(3);
  file.chapter("Counting your points", "ch1.lin", 1, 0, 0);
  file.chapter("Opening the bidding", "CH2.LIN", 1, 12, 3);
  file.chapter("Responding", "Ch3.Lin", 0, 7, 0);
  read_book_file(file.bytes.data(), file.bytes.size());
  const std::vector<Chapter> from_file = chapter_list();
  EXPECT_STREQ(book_title, "First Steps in Bidding");
  EXPECT_STREQ(book_code, "FSB");
  EXPECT_STREQ(title_picture, "FSB.bmp");
  EXPECT_STREQ(help_file_name, "FSB.hlp");
  EXPECT_EQ(current_chapter, -1);
  EXPECT_EQ(chapter_start_step[1], 12);  // "12" stored digit by digit plus the offset
  EXPECT_EQ(chapter_start_page[1], 3);
  EXPECT_EQ(chapter_flags[2], 0);

  new_book();
  run_bk("First Steps in Bidding,FSB,Counting your points,CH1.LIN,Opening the bidding,CH2.LIN,"
         "Responding,CH3.LIN");
  EXPECT_EQ(chapter_list(), from_file);  // file names from a book file are upper-cased
  EXPECT_STREQ(title_picture, "FSB.bmp");

  new_book();
  run_bk("Book,FSB/INTRO.LIN,Mixed Case,Ch1.Lin");
  EXPECT_STREQ(book_alt_name, "INTRO.LIN");
  EXPECT_STREQ(chapter_files[0], "Ch1.Lin");  // the token keeps the case
}

TEST_F(Book, ShortAndDamagedBookFilesStayTerminated) {
  // A title of 50 bytes without its NUL: 49 are kept and the next field is
  // read from where the format puts it.
  BookBytes full;
  full.bytes.assign(50, 'T');
  full.text("CODE");
  full.text("pic.bmp");
  full.bytes.push_back(1);
  full.chapter("Only", "one.lin", 1, 5, 0);
  read_book_file(full.bytes.data(), full.bytes.size());
  EXPECT_EQ(std::strlen(book_title), 49u);
  EXPECT_STREQ(book_code, "CODE");
  EXPECT_EQ(chapter_count, 1);
  EXPECT_STREQ(chapter_files[0], "ONE.LIN");
  EXPECT_EQ(chapter_start_step[0], 5);

  // Every cut of that file reads without running past a field.
  for (std::size_t cut = 0; cut < full.bytes.size(); ++cut) {
    new_book();
    read_book_file(full.bytes.data(), cut);
    EXPECT_LT(std::strlen(book_title), sizeof book_title);
    EXPECT_LT(std::strlen(book_code), sizeof book_code);
    EXPECT_LT(std::strlen(title_picture), sizeof title_picture);
    EXPECT_LT(std::strlen(chapter_titles[0]), sizeof chapter_titles[0]);
    EXPECT_LT(std::strlen(chapter_files[0]), sizeof chapter_files[0]);
    EXPECT_LE(chapter_count, 1);
  }
  // No count byte: no chapters.
  BookBytes header;
  header.text("Title");
  header.text("CODE");
  header.text("pic.bmp");
  new_book();
  read_book_file(header.bytes.data(), header.bytes.size());
  EXPECT_EQ(chapter_count, 0);
}

TEST_F(Book, PreviousChapterSkipsUntitledEntries) {
  run_bk("Test Book,TST,First chapter,CH1.LIN,,CH2.LIN,,CH2.LIN,Third chapter,CH3.LIN");
  struct Case {
    int from;
    int expected;
  };
  for (Case c : {Case{3, 0}, Case{1, 0}, Case{4, 3}}) {
    current_chapter = c.from;
    previous_chapter();
    EXPECT_EQ(current_chapter, c.expected) << "from " << c.from;
  }
  // From 1 it opens 0 even when 0 has no title.
  chapter_titles[0][0] = 0;
  current_chapter = 1;
  previous_chapter();
  EXPECT_EQ(current_chapter, 0);
}

TEST_F(Book, OpenChapterByIndex) {
  run_bk("Test Book,TST,First chapter,CH1.LIN,Second chapter,CH2.LIN,Missing,NOFILE.LIN");
  chapter_start_step[1] = 0;
  chapter_start_page[1] = 4;
  current_chapter = 1;
  open_chapter(1);
  EXPECT_STREQ(current_path, "hands\\TST\\CH2.LIN");
  EXPECT_EQ(program_mode, 2);
  EXPECT_EQ(selection_screen, 0);
  EXPECT_EQ(chapter_page, 4);

  // A chapter that is a book file shows that book's contents.
  add_book_chapter("More lessons", "MORE.BOK");
  current_chapter = 3;
  open_chapter(1);
  EXPECT_EQ(selection_screen, 1);
  EXPECT_STREQ(book_title, "More lessons");
  ASSERT_EQ(chapter_count, 2);
  EXPECT_STREQ(chapter_files[0], "CH3.LIN");

  // A chapter whose file is missing goes back to the contents.
  run_bk("Test Book,TST,First chapter,CH1.LIN,Second chapter,CH2.LIN,Missing,NOFILE.LIN");
  current_chapter = 2;
  open_chapter(1);
  EXPECT_EQ(selection_screen, 1);
  EXPECT_EQ(current_page, -1);
}

TEST_F(Book, AlternativeFirstFileAtTheFirstContents) {
  run_bk("Test Book,TST/CH2.LIN,First chapter,CH1.LIN");
  startup_contents = 1;
  show_contents();
  EXPECT_STREQ(current_path, "hands\\TST\\CH2.LIN");
  EXPECT_EQ(program_mode, 2);
  EXPECT_EQ(contents_pass, 1);
  EXPECT_EQ(current_chapter, -1);
  EXPECT_EQ(startup_contents, 0);
  // Later contents show the list itself.
  show_contents();
  EXPECT_EQ(selection_screen, 1);
  EXPECT_EQ(current_page, -1);
  contents_pass = 0;
}

TEST_F(Book, ResumeRecordWrittenByCloseBook) {
  run_bk("Test Book,TST,First chapter,CH1.LIN,Second chapter,CH2.LIN");
  struct Case {
    const char* name;
    int mode, contents, segment, steps;
    int page_high, page_low, step_high, step_low;
    int step;  // the step the record carries
  };
  const Case cases[] = {
      {"script chapter at segment 250 after 7 stops", 2, 0, 250, 7, 2, 51, 0, 7, 7},
      {"on the contents", 2, 1, 250, 7, 0, 0, 0, 7, 7},
      {"declarer play: page 1, the replay step + 1", 1, 0, 250, 7, 0, 2, 1, 5, 105},
      {"a deal read as text: its page and resume step", 4, 0, 250, 7, 0, 4, 2, 0, 200},
  };
  for (const Case& c : cases) {
    book_open = 1;
    program_mode = c.mode;
    selection_screen = c.contents;
    contents_pass = 0;
    topic_link_opened = 0;
    target_segment = c.segment;
    step_count = c.steps;
    replay_step = 104;
    current_page = 3;
    resume_step = 200;
    current_chapter = 1;
    close_book(1);
    std::string bytes;
    ASSERT_EQ(take_resume_file(bytes), 1) << c.name;
    const std::string expected = std::string("TST.bok") + '\0' +
                                 std::string{1, static_cast<char>(c.page_high), static_cast<char>(c.page_low), 9,
                                             static_cast<char>(c.step_high), static_cast<char>(c.step_low)};
    EXPECT_EQ(bytes, expected) << c.name;
    LastFileRecord record{};
    ASSERT_EQ(decode_last_file_record(bytes, record), 1);
    EXPECT_EQ(record.chapter, 1);
    EXPECT_EQ(record.page, c.page_high * 100 + c.page_low - 1);
    EXPECT_EQ(record.step, c.step);
    EXPECT_EQ(book_open, 0);
  }
  selection_screen = 0;
}

TEST_F(Book, ResumeRecordIsReadBackAtStartUp) {
  // First run: no record, the default book opens on its contents.
  std::string stale;
  take_resume_file(stale);
  resume_last_file();
  EXPECT_STREQ(book_code, "TST");
  ASSERT_EQ(chapter_count, 3);
  EXPECT_STREQ(chapter_files[2], "ch3.lin");
  EXPECT_EQ(selection_screen, 1);

  // Open the first chapter, go two stops on, and shut down.
  current_chapter = 0;
  open_chapter(1);
  ASSERT_EQ(program_mode, 2);
  step_forward();
  step_forward();
  const int steps = step_count;
  const int segment = target_segment;
  ASSERT_GE(steps, 2);
  close_book(1);

  // The next start-up puts the student back where the record says.
  current_chapter = -1;
  step_count = 0;
  resume_last_file();
  EXPECT_EQ(current_chapter, 0);
  EXPECT_EQ(program_mode, 2);
  EXPECT_EQ(step_count, steps);
  EXPECT_EQ(target_segment, segment);
  EXPECT_EQ(selection_screen, 0);
  EXPECT_EQ(book_open, 1);
}

}  // namespace
