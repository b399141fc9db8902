// The lesson features that nothing opens, reached through their own entry
// points: the book editor's dialog and its read-back, the "Boxes" dialog of
// hand constraints, and the steps with no caller.
#include <gtest/gtest.h>

#include <cstring>

#include "deals/deal_file.h"
#include "lessons/book.h"
#include "lessons/book_editor.h"
#include "lessons/constraint_dialog.h"
#include "lessons/dormant_steps.h"
#include "lessons/question_box.h"
#include "lessons/questions.h"
#include "platform/controls.h"
#include "platform/test_mode.h"
#include "shell/startup.h"
#include "table/play_window.h"
#include "table/table_dormant.h"

namespace {

using platform::WindowHandle;

// Each test starts from the same two-chapter book, written straight into the program's global
// tables. Those globals outlive a test, so TearDown takes the dialog hook away and empties the
// book again.
class DormantLessons : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs once per test, so registration has to answer 1 even when an earlier test has
    // already registered the classes.
    ASSERT_EQ(register_window_classes(0), 1);
    if (play_window == nullptr) create_play_window();
    ASSERT_NE(play_window, nullptr);
    new_book();
    std::strcpy(book_title, "Test book");
    std::strcpy(book_code, "TST");
    const char* const titles[2] = {"Openings", "Responses"};
    for (int i = 0; i < 2; ++i) {
      std::strcpy(chapter_titles[i], titles[i]);
      std::snprintf(chapter_files[i], sizeof chapter_files[i], "CH%d.LIN", i + 1);
      // The first chapter gets step 10 and page 0, the second step 20 and page 1. The editor test
      // reads these back as text, so the values differ between the chapters.
      chapter_start_step[i] = 10 * (i + 1);
      chapter_start_page[i] = i;
    }
    // The first chapter's flag is not set here. The editor test expects it to read as 1, so it
    // relies on what new_book leaves there.
    chapter_flags[1] = 0;
    chapter_count = 2;
    // Chapters count from 0, so this is "Responses", the chapter the editor must show when it
    // opens.
    current_chapter = 1;
  }
  void TearDown() override {
    // The hook of the editor test captures that test's locals by reference, so it must not stay
    // set for a later dialog.
    platform::test::set_dialog_hook(nullptr);
    new_book();
  }
};

// The hook plays the user while the dialog is open: it notes the fields, picks the other chapter,
// notes them again, edits them and calls the read-back. The checks on the notes and the globals
// follow once the dialog has closed.
TEST_F(DormantLessons, TheBookEditorShowsTheChosenChapterAndReadsItsFieldsBack) {
  struct Seen {
    std::string title, chapter_title, file, step, page;
    // Neither start value matches an expectation below, so a hook that never ran cannot pass.
    int flag = -1, rows = 0;
  } first, second;
  platform::test::set_dialog_hook([&](WindowHandle d, const platform::DialogSpec& spec) {
    EXPECT_EQ(spec.caption, "OpenBook");
    auto seen = [&](Seen& s) {
      s.title = platform::item_text(d, book_editor_title_id);
      s.chapter_title = platform::item_text(d, book_editor_chapter_title_id);
      s.file = platform::item_text(d, book_editor_chapter_file_id);
      s.step = platform::item_text(d, book_editor_start_step_id);
      s.page = platform::item_text(d, book_editor_start_page_id);
      s.flag = platform::item_checked(d, book_editor_flag_id);
      s.rows = platform::list_count(d, book_editor_chapters_id);
    };
    seen(first);
    // Row 0 is "Openings". The choice refills the fields and also makes chapter 0 the one the
    // read-back writes to.
    platform::test::choose_item(d, book_editor_chapters_id, 0);
    seen(second);
    platform::test::edit_item(d, book_editor_title_id, "Better bidding");
    platform::test::edit_item(d, book_editor_chapter_title_id, std::string(70, 'T'));
    platform::test::edit_item(d, book_editor_chapter_file_id, "OPEN.LIN");
    platform::test::edit_item(d, book_editor_start_step_id, "25");
    platform::test::edit_item(d, book_editor_start_page_id, "page");
    // The flag was shown as 1 for this chapter, so one click must bring it to 0.
    platform::test::click_item(d, book_editor_flag_id);
    // The read-back takes its values from the controls, so it has to run before the hook returns
    // and the dialog closes.
    read_book_editor_fields(d);
    return platform::answer_ok;
  });
  EXPECT_EQ(open_book_editor(), platform::answer_ok);

  // The current chapter first, then the one chosen in the list.
  EXPECT_EQ(first.rows, 2);
  EXPECT_EQ(first.title, "Test book");
  EXPECT_EQ(first.chapter_title, "Responses");
  EXPECT_EQ(first.file, "CH2.LIN");
  EXPECT_EQ(first.step, "20");
  EXPECT_EQ(first.page, "1");
  EXPECT_EQ(first.flag, 0);
  EXPECT_EQ(second.chapter_title, "Openings");
  EXPECT_EQ(second.step, "10");
  EXPECT_EQ(second.flag, 1);

  EXPECT_STREQ(book_title, "Better bidding");
  EXPECT_EQ(std::string(chapter_titles[0]), std::string(59, 'T')) << "a chapter title holds 59 characters";
  EXPECT_STREQ(chapter_files[0], "OPEN.LIN");
  EXPECT_EQ(chapter_start_step[0], 25);
  EXPECT_EQ(chapter_start_page[0], 0) << "a field that is no number leaves the value";
  EXPECT_EQ(chapter_flags[0], 0);
  EXPECT_STREQ(chapter_titles[1], "Responses") << "the other chapter is untouched";
}

// This dialog stays open beside the test instead of running through a hook. No button confirms an
// edit: each one must reach constraint_sets at once.
TEST_F(DormantLessons, TheBoxesDialogEditsTheSetsOfAQuestionWithinTheirRanges) {
  reset_page_questions();
  for (int slot = 0; slot < question_slots; ++slot)
    for (int set = 0; set < 6; ++set) reset_constraint_set(slot, set);
  // The index counts from 0 but the dialog shows the question's number from 1, hence "2" below.
  current_question = 1;
  open_constraint_dialog();
  ASSERT_NE(constraint_dialog, nullptr);
  const WindowHandle d = constraint_dialog;
  EXPECT_EQ(platform::item_text(d, boxes_question_id), "2");
  // The length boxes come in pairs, shortest then longest, with suits counted from 1. Suit 2 has
  // its shortest at offset 2 and its longest at offset 3; offset 0 is the shortest of suit 1.
  EXPECT_EQ(platform::item_text(d, boxes_first_length_id + 3), "13") << "longest hearts";
  EXPECT_EQ(platform::item_text(d, boxes_max_points_id), "37");

  platform::test::edit_item(d, boxes_first_length_id + 2, "5");   // at least five hearts
  platform::test::edit_item(d, boxes_min_points_id, "99");        // kept to 37
  platform::test::edit_item(d, boxes_first_length_id, "x");       // no number
  EXPECT_EQ(constraint_sets[1][0].min_length[2], 5);
  EXPECT_EQ(constraint_sets[1][0].min_points, 37);
  EXPECT_EQ(constraint_sets[1][0].min_length[1], 0);

  // Choosing another set shows it; its edits go there.
  platform::test::edit_item(d, boxes_set_id, "3");
  // The set box counts from 1, so "3" is constraint_sets[1][2]. It still shows 0 here, while the
  // first set already holds 5.
  EXPECT_EQ(platform::item_text(d, boxes_first_length_id + 2), "0");
  platform::test::edit_item(d, boxes_max_points_id, "12");
  EXPECT_EQ(constraint_sets[1][2].max_points, 12);
  EXPECT_EQ(constraint_sets[1][0].max_points, 37);

  // Destroying the window must also clear the global handle.
  platform::destroy_window(d);
  EXPECT_EQ(constraint_dialog, nullptr);
  reset_page_questions();
}

TEST_F(DormantLessons, StepsWithNoCaller) {
  // Page marks at or after the page put in move one page on.
  page_mark_count = 3;
  // The pages lie before, at and after page 5, so the marks must become 2, 6 and 8.
  const int pages[3] = {2, 5, 7};
  for (int i = 0; i < 3; ++i) {
    std::snprintf(page_marks[i].name, sizeof page_marks[i].name, "mark%d", i);
    page_marks[i].page = pages[i];
  }
  renumber_page_marks(5);
  EXPECT_EQ(page_marks[0].page, 2);
  EXPECT_EQ(page_marks[1].page, 6);
  EXPECT_EQ(page_marks[2].page, 8);
  page_mark_count = 0;

  // The table window fills a frame's client area.
  show_movie_window(nullptr);
  // The rectangle is taken after the call without a frame, and the table window is put back to it
  // once the real frame is gone.
  const platform::Rect before = platform::window_rect(play_window);
  platform::WindowClass frame_class;
  frame_class.name = "Test frame";
  frame_class.procedure = platform::default_window_proc;
  if (!platform::window_class_registered(frame_class.name)) platform::register_window_class(frame_class);
  const WindowHandle frame = platform::create_window("Test frame", "", 0, 0, 0, 640, 400);
  show_movie_window(frame);
  EXPECT_EQ(platform::window_rect(play_window).width(), 640);
  EXPECT_EQ(platform::window_rect(play_window).height(), 400);
  EXPECT_TRUE(platform::is_window_visible(play_window));
  platform::destroy_window(frame);
  platform::move_window(play_window, before.left, before.top, before.width(), before.height());

  // The toggle shows a hidden authoring window and hides a shown one.
  open_editor_panel();
  ASSERT_NE(editor_panel, nullptr);
  platform::show_window(editor_panel, platform::Show::normal);
  create_question_box();
  ASSERT_NE(question_box, nullptr);
  ASSERT_FALSE(platform::is_window_visible(question_box));
  // Each window flips by its own state. One starts shown and the other hidden, so each toggle
  // swaps them.
  toggle_authoring_windows();
  EXPECT_FALSE(platform::is_window_visible(editor_panel));
  EXPECT_TRUE(platform::is_window_visible(question_box));
  toggle_authoring_windows();
  EXPECT_TRUE(platform::is_window_visible(editor_panel));
  EXPECT_FALSE(platform::is_window_visible(question_box));
  platform::destroy_window(editor_panel);
  destroy_question_box();

  // A card button is allowed when the page shows the hand that holds its card.
  reset_page_questions();
  question_last = current_question = 0;
  // A card is coded as suit * 20 + rank, so the spade ace is 34 and the heart king 53. Buttons run
  // 13 to a suit row: button 0 reads [0][0][0] and button 13 reads [0][1][0].
  question_cards[0][0][0] = 1 * 20 + 14;  // the spade ace
  question_cards[0][1][0] = 2 * 20 + 13;  // the heart king
  const int saved_last = page_last, saved_current = current_page;
  current_page = -1;
  EXPECT_EQ(card_button_allowed(0), 0) << "no page";
  // The table is pointed at a record on the stack, so the old pointer must go back before this
  // test ends.
  PageRecord* const saved_page = page_records[0];
  PageRecord page{};
  page.seat_view[1] = 3;
  page.seat_view[2] = 1;
  // The sign marks a played card and the magnitude gives the seat, so -1 still counts as seat 1,
  // whose view of 3 allows the button.
  page.owners[1][14] = -1;  // South's, played
  page.owners[2][13] = 2;   // West's, not shown
  page_records[0] = &page;
  page_last = current_page = 0;
  EXPECT_EQ(card_button_allowed(0), 1);
  EXPECT_EQ(card_button_allowed(13), 0);
  EXPECT_EQ(card_button_allowed(1), 0) << "a button without a card";
  EXPECT_EQ(card_button_allowed(26), 0);
  page_records[0] = saved_page;
  page_last = saved_last;
  current_page = saved_current;
  reset_page_questions();

  // The plain procedure ends its dialog with the button's id.
  platform::test::set_dialog_hook([](WindowHandle d, const platform::DialogSpec&) {
    platform::test::click_item(d, platform::answer_cancel);
    // The click has already ended the dialog, so its id must win over this 99.
    return 99;
  });
  platform::DialogSpec spec;
  platform::ControlSpec cancel;
  cancel.kind = platform::ControlKind::push_button;
  cancel.id = platform::answer_cancel;
  cancel.text = "Cancel";
  cancel.rect = platform::rect_of_size(10, 10, 80, 24);
  spec.controls.push_back(cancel);
  EXPECT_EQ(platform::run_dialog(play_window, spec, end_dialog_proc), platform::answer_cancel);
}

}  // namespace
