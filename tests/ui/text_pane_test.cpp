// The deal-text pane that nothing creates: given a pane and its line table,
// the current page's first line is brought into view, backing over the page
// marker and empty lines before it.
#include <gtest/gtest.h>

#include <cstring>

#include "deals/deal_file.h"
#include "lessons/book_file.h"
#include "lessons/text_pane.h"
#include "script/script_buffers.h"
#include "shell/startup.h"
#include "table/play_window.h"

namespace {

TEST(DealTextPane, TheCurrentPageIsScrolledIntoView) {
  ASSERT_EQ(register_window_classes(0), 1);
  // Ten lines: line 6 holds a page marker (byte 19), line 7 is empty, the
  // page starts on line 8.
  const char* const lines[10] = {"one", "two", "three", "four", "five", "six", "\x13", "  ", "page", "end"};
  std::string text;
  for (int i = 0; i < 10; ++i) {
    text_line_starts[i] = static_cast<int>(text.size());
    text += lines[i];
    text += '\r';
  }
  text_line_count = 10;
  std::memcpy(script_text, text.c_str(), text.size() + 1);
  PageRecord page{};
  page.text_start = text_line_starts[8] + 1;
  PageRecord* const saved_page = page_records[0];
  const int saved_last = page_last, saved_current = current_page;
  page_records[0] = &page;
  page_last = current_page = 0;

  resume_step = 0;
  scroll_text_to_page();
  EXPECT_EQ(resume_step, 0) << "without the pane nothing moves";

  platform::WindowClass pane_class;
  pane_class.name = "Test pane";
  pane_class.procedure = platform::default_window_proc;
  if (!platform::window_class_registered(pane_class.name)) platform::register_window_class(pane_class);
  deal_text_pane = platform::create_window("Test pane", "", 0, 0, 0, 300, 4 * line_unit);
  scroll_text_to_page();
  EXPECT_EQ(resume_step, 6) << "lines 0 to 3 show; the page's line comes in with the marker and empty lines";
  EXPECT_EQ(text_pane_scroll, 6);
  resume_step = 5;
  scroll_text_to_page();
  EXPECT_EQ(resume_step, 5) << "a page already in view stays where it is";

  platform::destroy_window(deal_text_pane);
  deal_text_pane = nullptr;
  page_records[0] = saved_page;
  page_last = saved_last;
  current_page = saved_current;
  text_line_count = 0;
  script_text[0] = 0;
}

}  // namespace
