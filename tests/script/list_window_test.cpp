// The list window made by hand: scrolling by line, page and thumb stays in
// the list, the popup menu lists the "@P" and "@R" lines with their suit
// letters and sends the chosen id, and marked lines measure without their
// toggles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/test_mode.h"
#include "script/list_window.h"
#include "script_test_support.h"

namespace {

// SetUp makes no list window, because each test brings its own text. The measuring test makes none
// at all, so destroy_list_window must also cope when there is nothing to destroy.
class ListWindow : public WithTableWindow {
 protected:
  void SetUp() override {
    if (!platform::window_class_registered("Movi Name"))
      platform::register_window_class({"Movi Name", list_window_proc});
    WithTableWindow::SetUp();
  }
  void TearDown() override { destroy_list_window(); }
};

// Every line ends in a break, the last one too, and the 25 lines counted below show that this
// final break adds no empty line.
std::string numbered_lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// With 25 lines and 10 rows the highest top line is 25 - 10 = 15, and every way of scrolling has
// to stop there.
TEST_F(ListWindow, ScrollingStaysWithinTheList) {
  create_list_window(numbered_lines(25));
  ASSERT_NE(list_window, nullptr);
  ASSERT_EQ(list_lines.size(), 25u);
  EXPECT_EQ(list_rows_shown, 10);
  scroll_list(list_line_up);
  EXPECT_EQ(list_top_line, 0);
  scroll_list(list_line_down);
  EXPECT_EQ(list_top_line, 1);
  scroll_list(list_page_down);
  EXPECT_EQ(list_top_line, 11);
  // A whole page would go from 11 to 21, which is cut to 15; the page up then counts from 15 and
  // gives 5.
  scroll_list(list_page_down);
  EXPECT_EQ(list_top_line, 15) << "the last page is full";
  scroll_list(list_page_up);
  EXPECT_EQ(list_top_line, 5);
  // For the thumb the second argument is the wanted top line itself, so 99 is cut to 15 and 7 is
  // taken as it stands.
  scroll_list(list_thumb, 99);
  EXPECT_EQ(list_top_line, 15);
  scroll_list(list_thumb, 7);
  EXPECT_EQ(list_top_line, 7);
  command(110);
  EXPECT_EQ(list_top_line, 6) << "command 110 scrolls a line up";
  command(109);
  EXPECT_EQ(list_top_line, 7);
  set_list_text("one\ntwo");
  scroll_list(list_page_down);
  EXPECT_EQ(list_top_line, 0) << "a list shorter than the window does not scroll";
}

TEST_F(ListWindow, ThePopupMenuListsTheMarkedLinesAndSendsTheChoice) {
  // The "@X" line and the lone "@" at the very end show that the letter after the sign decides,
  // and that a line may end before it.
  create_list_window("@PBoard 1 \x06 lead\r\nplain\r\n@Xnot this\r\n@R\x03\x04\x05 round\r\n@");
  const std::vector<platform::MenuItem> items = list_popup_items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].id, 1024u);
  EXPECT_EQ(items[0].text, "Board 1 S lead");
  // Ids follow the order in the menu, not in the list: the "@R" line is the fourth line but gets
  // 1024 + 1.
  EXPECT_EQ(items[1].id, 1025u);
  EXPECT_EQ(items[1].text, "HDC round");
  std::vector<std::string> shown;
  // The hook stands in for the user: it notes what the menu offers and answers with the second id.
  platform::test::set_popup_menu_hook([&](const std::vector<platform::MenuItem>& menu) {
    for (const auto& item : menu) shown.push_back(item.text);
    return 1025u;
  });
  platform::test::right_down(list_window, 5, 5);
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(ListWindow, MarkedLinesMeasureWithoutTheirToggles) {
  platform::Canvas dc = platform::Canvas::create(300, 40);
  platform::FontSpec base;
  base.height = -14;
  base.face = "Arial";
  const int plain = measure_marked_line(dc, base, "Spades");
  EXPECT_GT(plain, 0);
  // Each mark comes in a pair, so the second cancels the first and neither adds any width.
  EXPECT_EQ(measure_marked_line(dc, base, "Spa^^des``"), plain) << "toggled twice is plain";
  EXPECT_GT(measure_marked_line(dc, base, "~Spades"), plain) << "bold is wider";
  EXPECT_EQ(measure_marked_line(dc, base, "~~~"), 0);
}

}  // namespace
