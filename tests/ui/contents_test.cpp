// The table of contents screen: columns, pages and their buttons, the looks
// of the entries, the book style, and clicks through the table window.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "deals/deal_model.h"
#include "lessons/book.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "support/test_support.h"
#include "lessons/hotspots.h"
#include "shell/command_ids.h"
#include "shell/options.h"
#include "shell/settings_files.h"
#include "table/contents.h"
#include "table/deal_chooser.h"
#include "table/play_window.h"
#include "table/table_fonts.h"
#include "table/table_input.h"
#include "table/toolbar.h"

namespace {

using platform::Canvas;
using platform::Colour;
using platform::rgb;

// Fixture that drives the contents screen through global state. SetUp puts that state at a known
// start, a test adds chapters and calls paint(), and the paint leaves behind the column geometry,
// page ranges and button rectangles that the helpers and assertions read. Nothing here computes a
// layout by itself, so after changing the book, the page or the screen mode a test has to paint
// again before it looks up a row or a button.
class Contents : public ::testing::Test {
 protected:
  // The screen's state lives in globals that outlast a test, so everything a paint or a mouse
  // handler reads is put back here. The value -1 stands for no chapter, no hovered or pressed
  // entry and no page button, because 0 is a real index for each of them.
  void SetUp() override {
    platform::set_program_folder(test_support::fixture("lessons"));
    new_book();
    chapter_count = 0;
    std::snprintf(book_title, sizeof book_title, "Test book");
    std::snprintf(book_code, sizeof book_code, "TST");
    clear_contents_style();
    create_drawing_fonts();
    selection_screen = 1;
    list_page = 0;
    // Asks the next paint to count the pages afresh; a paint that has done so leaves the flag at
    // 0.
    contents_relayout = 1;
    current_chapter = -1;
    entry_hover = entry_press = page_button_hover = page_button_press = -1;
    chooser_hover = chooser_press = 0;
    set_default_colours();
    mouse_pressed = press_held = 0;
  }
  void TearDown() override { selection_screen = 0; }

  // Puts the number i + 1 into the title, while entries are counted from 0: "Chapter 3" is entry
  // 2. A title longer than 59 characters is cut by snprintf. The chapters share one lesson file
  // because these tests look at the list and not at what a chapter holds.
  static void add_chapters(int count, const char* form) {
    for (int i = 0; i < count; ++i) {
      char title[60];
      std::snprintf(title, sizeof title, form, i + 1);
      add_book_chapter(title, "CH1.LIN");
    }
  }

  // A paint of the contents into a picture of the drawing area's size.
  static Canvas paint(int width = 800, int height = 525) {
    // The default size is the normal layout's drawing area. The picture is separate from the
    // window's own, but the geometry written during the paint is the same global data that the
    // window's mouse handling uses.
    Canvas dc = Canvas::create(width, height);
    paint_selection_screen(dc);
    return dc;
  }

  // Gives a point 8 pixels inside the entry's column and halfway down its row, from the geometry
  // of the last paint. An entry on another page gives (-1, -1). Rows are counted from the column's
  // first entry alone, so the result does not fit a list with group header rows.
  static platform::Point row_point(int entry) {
    const DealListGeometry& g = deal_list_geometry;
    for (int c = 0; c < g.column_count; ++c) {
      const DealListColumn& col = g.columns[c];
      if (entry >= col.first_entry && entry < col.first_entry + col.entries)
        return {col.left + 8, g.top + (entry - col.first_entry) * g.row_height + g.row_height / 2};
    }
    return {-1, -1};
  }

  // Counts exact matches only, so the blended pixels at the edges of letters fall out unless they
  // happen to have the same value. The right and bottom edges of the area are not included.
  static int count_colour(const Canvas& dc, const platform::Rect& area, Colour colour) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (dc.pixel(x, y) == colour) ++n;
    return n;
  }

  // Takes the column from the x of row_point() and half a row up and down from its y. With an odd
  // row height the last pixel line is left out: a height of 25 gives 12 + 12 = 24 lines, starting
  // exactly at the row's top. An entry that is not shown gives an empty rectangle.
  static platform::Rect row_rect(int entry) {
    platform::Point p = row_point(entry);
    const DealListGeometry& g = deal_list_geometry;
    for (int c = 0; c < g.column_count; ++c)
      if (p.x >= g.columns[c].left && p.x < g.columns[c].right)
        return {g.columns[c].left, p.y - g.row_height / 2, g.columns[c].right, p.y + g.row_height / 2};
    return {};
  }
};

TEST_F(Contents, SmallBookIsOneCentredColumnWithoutPageButtons) {
  add_chapters(10, "Chapter %d");
  Canvas dc = paint();
  ASSERT_EQ(deal_list_geometry.column_count, 1);
  const DealListColumn& col = deal_list_geometry.columns[0];
  EXPECT_EQ(col.entries, 10);
  // 400 is the middle of the 800 pixel picture; one pixel is allowed for the integer halving.
  EXPECT_LE(std::abs((col.left + col.right) / 2 - 400), 1);
  EXPECT_EQ(list_last_page, 0);
  EXPECT_TRUE(page_button_rects[0].empty());
  EXPECT_TRUE(page_button_rects[1].empty());
  EXPECT_EQ(dc.pixel(2, 2), rgb(0, 255, 255));  // cyan background
  EXPECT_EQ(dc.pixel(col.left + 1, deal_list_geometry.top + 1), rgb(255, 255, 255));  // white column
  dc.save_png(test_support::output_folder() / "contents_one_page.png");
}

TEST_F(Contents, ManyChaptersMakePagesWithTheirButtons) {
  add_chapters(150, "Chapter %d: the play of a long suit");
  paint();
  // Pages are numbered from 0, so a last page of 2 means three pages. Fewer would leave no middle
  // page, the one case where both buttons show.
  ASSERT_GE(list_last_page, 2);
  // The pages cover every chapter once, in order, each with at least one entry.
  EXPECT_EQ(list_pages[0].first, 0);
  for (int p = 0; p <= list_last_page; ++p) {
    EXPECT_LE(list_pages[p].first, list_pages[p].last);
    if (p > 0) {
      EXPECT_EQ(list_pages[p].first, list_pages[p - 1].last + 1);
    }
  }
  EXPECT_EQ(list_pages[list_last_page].last, 149);

  struct Case {
    int page;
    platform::Rect previous;
    platform::Rect next;
  };
  const platform::Rect none{};
  // A button that stands alone takes the right-hand place, whichever it is. With both shown,
  // "next" keeps that place and "previous" moves 70 pixels left: 60 for the button and 10 for the
  // gap between 720 and 730.
  const Case cases[] = {
      {0, none, {730, 10, 790, 70}},
      {1, {660, 10, 720, 70}, {730, 10, 790, 70}},
      {list_last_page, {730, 10, 790, 70}, none},
  };
  for (const Case& c : cases) {
    list_page = c.page;
    Canvas dc = paint();
    EXPECT_EQ(page_button_rects[0], c.previous) << "page " << c.page;
    EXPECT_EQ(page_button_rects[1], c.next) << "page " << c.page;
    EXPECT_EQ(deal_list_geometry.columns[0].first_entry, list_pages[c.page].first);
    if (c.page == 1) {
      dc.save_png(test_support::output_folder() / "contents_middle_page.png");
    }
  }
}

TEST_F(Contents, TitleWiderThanTheListStillGivesEveryPageAnEntry) {
  std::string wide(59, 'W');
  for (int i = 0; i < 30; ++i) add_book_chapter(wide.c_str(), "CH1.LIN");
  paint();
  // Thirty chapters with at least one on each page make at most thirty pages, numbered 0 to 29. A
  // column too narrow for its title must neither produce empty pages nor reach past the picture's
  // right edge at 800.
  EXPECT_LE(list_last_page, 29);
  for (int p = 0; p <= list_last_page; ++p) EXPECT_LE(list_pages[p].first, list_pages[p].last);
  EXPECT_EQ(list_pages[list_last_page].last, 29);
  for (int c = 0; c < deal_list_geometry.column_count; ++c) EXPECT_LE(deal_list_geometry.columns[c].right, 800);
}

TEST_F(Contents, HitTestFindsTheLineUnderThePointer) {
  add_chapters(30, "Lesson %d");
  paint();
  // A round trip: row_point() turns an entry into a point and the hit test must turn it back. This
  // needs all 30 lessons on one page, since an entry that is not shown gives (-1, -1).
  for (int entry : {0, 11, 12, 29}) {
    platform::Point p = row_point(entry);
    EXPECT_EQ(deal_list_hit(p.x, p.y), entry);
  }
  const DealListGeometry& g = deal_list_geometry;
  EXPECT_EQ(deal_list_hit(g.columns[0].left + 5, g.top - 1), -1);
  // Below the last entry of a shorter last column.
  const DealListColumn& last = g.columns[g.column_count - 1];
  // The offset of all the column's rows plus 2 lands inside the row that would follow the last
  // entry, so the hit test has to compare with the number of entries and not just with the height
  // of the list.
  EXPECT_EQ(deal_list_hit(last.left + 5, g.top + last.entries * g.row_height + 2), -1);
  EXPECT_EQ(deal_list_hit(last.right + 3, g.top + 2), -1);
}

TEST_F(Contents, CurrentChapterIsGreyAndHoveredItShowsLightGreyWithWhiteText) {
  add_chapters(10, "Chapter %d");
  current_chapter = 2;
  Canvas dc = paint();
  platform::Rect r = row_rect(2);
  // The two greys differ by one step: 191 is the text of the current chapter, 192 the bar behind a
  // hovered one. They can be told apart only because count_colour() compares exactly.
  EXPECT_GT(count_colour(dc, r, rgb(191, 191, 191)), 10);
  EXPECT_LT(count_colour(dc, row_rect(3), rgb(191, 191, 191)), 5);  // only edge blends of black text

  entry_hover = 2;
  dc = paint();
  // The rectangle is still the one from the first paint, so these counts also rely on hovering not
  // moving the rows. The bar and the white text must both appear and the grey text must be gone
  // altogether.
  EXPECT_GT(count_colour(dc, r, rgb(192, 192, 192)), 50);
  EXPECT_GT(count_colour(dc, r, rgb(255, 255, 255)), 10);
  EXPECT_EQ(count_colour(dc, r, rgb(191, 191, 191)), 0);
}

TEST_F(Contents, BookStyleIsBlackAndItsRowHeightIsBounded) {
  add_chapters(20, "Chapter %d");
  // The first two fields are the list's left and top, 40 and 100, as the geometry shows below.
  int style[contents_style_fields] = {40, 100, 0, 0, 255, 255, 0, 700, -16, 0,
                                      0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0};
  set_contents_style(style, "Arial");
  Canvas dc = paint();
  EXPECT_EQ(dc.pixel(2, 2), rgb(0, 0, 0));
  EXPECT_GE(deal_list_geometry.row_height, 1);
  EXPECT_EQ(deal_list_geometry.left, 40);
  EXPECT_EQ(deal_list_geometry.top, 100);
  // The top line belongs to the list: y = 100 hits entry 0 and y = 99 misses.
  EXPECT_EQ(deal_list_hit(deal_list_geometry.columns[0].left + 5, 100), 0);
  EXPECT_EQ(deal_list_hit(deal_list_geometry.columns[0].left + 5, 99), -1);
}

// Through the table window: synthetic input reaches the handlers by the
// window procedure.
class ContentsWindow : public Contents {
 protected:
  // The base set-up comes first so that the window is created with the contents already chosen as
  // its screen and with an empty book. The assertion ends the set-up before a null window could be
  // shown.
  void SetUp() override {
    Contents::SetUp();
    create_play_window();
    ASSERT_NE(play_window, nullptr);
    platform::show_window(play_window, platform::Show::normal);
  }
};

TEST_F(ContentsWindow, PageButtonsTurnThePages) {
  add_chapters(150, "Chapter %d: the play of a long suit");
  // This paint goes into a picture of its own, yet it is what gives the window's mouse handlers
  // the button rectangles for the new chapters.
  paint();
  ASSERT_GE(list_last_page, 2);
  // (760, 40) is the centre of the right-hand button and (690, 40) that of the left-hand one. The
  // hover value is the index into page_button_rects: 0 for previous, 1 for next.
  platform::test::mouse_move(play_window, 760, 40);
  EXPECT_EQ(page_button_hover, 1);
  paint();
  platform::test::click(play_window, 760, 40);
  EXPECT_EQ(list_page, 1);
  paint();
  // Pressed on the button, released elsewhere: no page turns.
  platform::test::mouse_move(play_window, 760, 40);
  platform::test::left_down(play_window, 760, 40);
  platform::test::left_up(play_window, 400, 300);
  EXPECT_EQ(list_page, 1);
  // The left-hand button exists only on a page that has neighbours on both sides, so the
  // rectangles used below must come from a paint of page 1.
  paint();
  platform::test::mouse_move(play_window, 690, 40);
  EXPECT_EQ(page_button_hover, 0);
  platform::test::click(play_window, 690, 40);
  EXPECT_EQ(list_page, 0);
}

TEST_F(ContentsWindow, ClickOnAnEntryOpensThatChapter) {
  add_book_chapter("First chapter", "CH1.LIN");
  add_book_chapter("Second chapter", "CH2.LIN");
  add_book_chapter("Third chapter", "CH3.LIN");
  paint();
  platform::Point p = row_point(1);
  // Pressed on the entry and released on another one: nothing opens.
  platform::test::mouse_move(play_window, p.x, p.y);
  EXPECT_EQ(entry_hover, 1);
  platform::test::left_down(play_window, p.x, p.y);
  EXPECT_EQ(entry_press, 1);
  // The press redraws the list and the band above it, not the whole screen.
  EXPECT_EQ(platform::test::last_painted_area(play_window), contents_list_area());
  EXPECT_LT(contents_list_area().height(), 525);
  platform::Point other = row_point(2);
  platform::test::left_up(play_window, other.x, other.y);
  EXPECT_EQ(selection_screen, 1);
  EXPECT_EQ(current_chapter, -1);

  platform::test::mouse_move(play_window, p.x, p.y);
  platform::test::click(play_window, p.x, p.y);
  EXPECT_EQ(current_chapter, 1);
  EXPECT_EQ(selection_screen, 0);
  EXPECT_EQ(entry_press, -1);
  EXPECT_EQ(mouse_pressed, 0);
}

TEST_F(ContentsWindow, ResizeCountsThePagesAgainFromTheFirst) {
  add_chapters(150, "Chapter %d: the play of a long suit");
  paint();
  int pages_normal = list_last_page;
  // The first paint has already counted the pages, so page 2 survives the next paint. That makes
  // the return to page 0 below an effect of the size change alone.
  list_page = 2;
  paint();
  ASSERT_EQ(list_page, 2);
  platform::set_screen_size_for_tests(1280, 1024);
  // Maximising switches to the large layout only once the window counts as shown, and only on a
  // screen at least 1024 pixels wide; the 1280 pixel screen set above meets the second condition.
  play_window_shown = 1;
  platform::show_window(play_window, platform::Show::maximized);
  platform::deliver_pending_messages();
  ASSERT_EQ(large_layout, 1);
  // The window's own paint counted the pages again for the large layout.
  EXPECT_EQ(list_page, 0);
  EXPECT_EQ(contents_relayout, 0);
  // The list ends 20 pixels before the right edge of the table, which is 1024 wide in the large
  // layout and 800 in the normal one.
  EXPECT_EQ(deal_list_geometry.right, 1024 - 20);
  EXPECT_EQ(deal_list_geometry.columns[0].first_entry, 0);
  platform::show_window(play_window, platform::Show::normal);
  platform::deliver_pending_messages();
  EXPECT_EQ(deal_list_geometry.right, 800 - 20);
  EXPECT_EQ(list_last_page, pages_normal);
  play_window_shown = 0;
}

// The deal chooser, which nothing opens: drawn by the same code with its
// levels, sort buttons and result marks; a level button chooses the level.
TEST_F(ContentsWindow, DealChooserLevelsAndResultMarks) {
  selection_screen = 2;
  add_chapters(40, "Deal %d");
  deal_results[0] = 1;
  deal_results[1] = 2;
  deal_results[2] = 3;
  skill_level = 3;
  Canvas plain = paint();
  EXPECT_EQ(deal_list_geometry.rows_per_column, 18);
  // The marks after the titles: a green tick for correct, "X" for incorrect,
  // "?" for incomplete, nothing for an unplayed deal.
  const DealListGeometry& g = deal_list_geometry;
  const Colour green = rgb(0, 128, 0);
  auto dark = [](const Canvas& dc, const platform::Rect& area) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) {
        const Colour c = dc.pixel(x, y);
        if (platform::red_of(c) + platform::green_of(c) + platform::blue_of(c) < 200) ++n;
      }
    return n;
  };
  // The mark's place after a deal's title, wherever the sort put it.
  auto mark = [&](int entry) {
    for (int c = 0; c < g.column_count; ++c)
      for (int row = 0; row < g.columns[c].entries; ++row)
        if (list_entry_at(g.columns[c], row) == entry)
          return platform::Rect{g.columns[c].right - 25, g.top + row * g.row_height, g.columns[c].right,
                                g.top + (row + 1) * g.row_height};
    return platform::Rect{};
  };
  EXPECT_GT(count_colour(plain, mark(0), green), 10);
  EXPECT_EQ(count_colour(plain, mark(1), green), 0);
  EXPECT_GT(dark(plain, mark(1)), 5);
  EXPECT_GT(dark(plain, mark(2)), 3);
  EXPECT_EQ(dark(plain, mark(3)), 0);
  const int grey_plain = count_colour(plain, {0, 0, 800, 525}, light_grey);

  int level_four = 0;
  for (int y = 0; y < 400 && level_four == 0; ++y)
    if (chooser_button_at(330, y) == 4) level_four = y;
  ASSERT_GT(level_four, 0);
  platform::test::mouse_move(play_window, 330, level_four);
  EXPECT_EQ(chooser_hover, 4);
  Canvas dc = paint();
  dc.save_png(test_support::output_folder() / "deal_chooser.png");
  // The level's bubble stands above its button, in light grey.
  EXPECT_GT(count_colour(dc, {0, 0, 800, level_four}, light_grey) - count_colour(plain, {0, 0, 800, level_four}, light_grey), 200);
  // The current level has no bubble.
  chooser_hover = 3;
  EXPECT_EQ(count_colour(paint(), {0, 0, 800, 525}, light_grey), grey_plain);
  chooser_hover = 0;
  // A hovered deal shows its bubble beside it.
  entry_hover = 4;
  EXPECT_GT(count_colour(paint(), {0, 0, 800, 525}, light_grey) - grey_plain, 200);
  entry_hover = -1;
  platform::test::mouse_move(play_window, 330, level_four);
  platform::test::click(play_window, 330, level_four);
  EXPECT_EQ(skill_level, 4);
  EXPECT_EQ(selection_screen, 2);
  for (int i = 0; i < 3; ++i) deal_results[i] = 0;
  skill_level = 3;
}

// The deal chosen last is greyed on its own level's list only.
TEST_F(ContentsWindow, DealChosenLastIsGreyOnItsOwnLevelOnly) {
  selection_screen = 2;
  add_chapters(40, "Deal %d");
  current_chapter = 0;
  skill_level = 3;
  chosen_deal_level = 3;
  Canvas dc = paint();
  const DealListGeometry& g = deal_list_geometry;
  // The row of entry 0, taken straight from the geometry and used for both paints. The deal is
  // grey while skill_level equals chosen_deal_level (3 and 3) and plain once the level is 4,
  // although current_chapter is 0 both times.
  platform::Rect first{g.columns[0].left, g.top, g.columns[0].right, g.top + g.row_height};
  EXPECT_GT(count_colour(dc, first, rgb(191, 191, 191)), 10);
  skill_level = 4;
  dc = paint();
  EXPECT_LT(count_colour(dc, first, rgb(191, 191, 191)), 5);
  skill_level = 3;
  chosen_deal_level = 0;
  current_chapter = -1;
}

// Showing the contents sets up the selection screen: the view and step
// buttons close, a forced view is given back, the hotspots go, and the page
// holding the chapter last opened is shown.
TEST_F(ContentsWindow, ShowingTheContentsTurnsToTheCurrentChapter) {
  add_chapters(150, "Chapter %d: the play of a long suit");
  current_chapter = 100;
  // The user's own setting is -1 before a view is forced on top of it. Showing the contents has to
  // bring back this -1 and set the saved copy to -99, which marks that nothing is waiting to be
  // given back.
  pictures_of_cards = -1;
  force_view_mode('Y');
  hotspot_last = 3;
  show_contents();
  platform::deliver_pending_messages();
  EXPECT_EQ(selection_screen, 1);
  EXPECT_GT(list_page, 0);
  EXPECT_LE(list_pages[list_page].first, 100);
  EXPECT_GE(list_pages[list_page].last, 100);
  EXPECT_EQ(pictures_of_cards, -1);
  EXPECT_EQ(pictures_of_cards_saved, -99);
  EXPECT_EQ(hotspot_last, -1);
  for (int id : {cmd_first_page, cmd_pictures_of_cards, cmd_show_played_cards, cmd_back, cmd_next})
    EXPECT_EQ(toolbar_command_enabled(id), 0) << id;
  // A size change shows the first page again.
  platform::show_window(play_window, platform::Show::minimized);
  platform::show_window(play_window, platform::Show::normal);
  platform::deliver_pending_messages();
  EXPECT_EQ(list_page, 0);
  pictures_of_cards = 1;
}

// The chooser sorted by result: a header row before each group, skipped by
// the hit test, and a page that goes on with a group starts with its header.
TEST_F(ContentsWindow, DealChooserGroupsByResult) {
  selection_screen = 2;
  add_chapters(150, "Deal %d");
  deal_results[4] = 2;   // incorrect
  deal_results[7] = 1;   // correct
  // With this order the first column reads: header, deal 4, header, deal 7, and then the group of
  // the 148 deals without a result. A row number is therefore not an entry number, and
  // list_entry_at() gives -1 for a header.
  deal_sort = 2;
  paint();
  const DealListColumn& first = deal_list_geometry.columns[0];
  EXPECT_EQ(list_entry_at(first, 0), -1) << "the \"Incorrect\" header";
  EXPECT_EQ(list_entry_at(first, 1), 4);
  EXPECT_EQ(list_entry_at(first, 2), -1) << "the \"Correct\" header";
  EXPECT_EQ(list_entry_at(first, 3), 7);
  const DealListGeometry& g = deal_list_geometry;
  EXPECT_EQ(deal_list_hit(first.left + 5, g.top + 2), -1);
  // One row height plus 2 pixels lies in the second row, which holds deal 4 because the header
  // takes the first.
  EXPECT_EQ(deal_list_hit(first.left + 5, g.top + g.row_height + 2), 4);
  ASSERT_GE(list_last_page, 1);
  list_page = 1;
  Canvas dc = paint();
  EXPECT_EQ(deal_list_geometry.columns[0].continued_group, 3) << "\"Unplayed\" goes on";
  // The repeated header takes up a row of its own at the top of the new page, so row 0 holds no
  // deal here either.
  EXPECT_EQ(list_entry_at(deal_list_geometry.columns[0], 0), -1);
  EXPECT_EQ(dc.pixel(deal_list_geometry.columns[0].right - 3, deal_list_geometry.top + 2), auction_brush.colour)
      << "header rows lie on the auction colour";
  dc.save_png(test_support::output_folder() / "deal_chooser_by_result.png");
  deal_results[4] = deal_results[7] = 0;
  deal_sort = 0;
}

// The chooser's user-ID box takes letters and digits; closing it keeps the
// first three as the user code that names the profile.
TEST_F(ContentsWindow, DealChooserUserIdBoxKeepsAThreeLetterCode) {
  // Four bytes hold the three characters and the closing zero. The code is global, so it is saved
  // here and put back at the end.
  char saved_code[4];
  std::memcpy(saved_code, user_code, sizeof saved_code);
  switch_to_play_window();
  ASSERT_EQ(selection_screen, 2);
  ASSERT_NE(user_id_box, nullptr);
  platform::set_window_text(user_id_box, "");
  // The slash and the full stop are refused as they are typed, which leaves "abc9x". The box keeps
  // all five characters; the cut to "abc" happens only on closing, so the text has to be read
  // before the box is gone.
  platform::test::type_text(user_id_box, "a/b.c9x");
  EXPECT_EQ(platform::window_text(user_id_box), "abc9x");
  close_user_id_box();
  EXPECT_EQ(user_id_box, nullptr);
  EXPECT_STREQ(user_code, "abc");
  std::memcpy(user_code, saved_code, sizeof saved_code);
  selection_screen = 0;
}

}  // namespace
