// The editor panel of deal pages, opened by the test since nothing opens it:
// its caption and button labels by the page's flags, the flag buttons, and
// Apply copying the table's owners into the page record.
#include <gtest/gtest.h>

#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "platform/controls.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "table/table_dormant.h"

namespace {

TEST(EditorPanel, LabelsFlagsAndApply) {
  PageRecord page{};
  page_records[0] = &page;
  page_last = 0;
  current_page = 0;
  page.flags[2] = 1;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) card_owner[suit][rank] = 0;
  card_owner[1][14] = -3;  // a played card counts as its seat's

  open_editor_panel();
  platform::WindowHandle panel = editor_panel;
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(platform::window_text(panel), "Animate I=0 P=0");
  EXPECT_EQ(platform::item_text(panel, panel_reset_id), "Reset");
  EXPECT_EQ(platform::item_text(panel, panel_speed_id), "Instant");
  platform::test::click_item(panel, panel_reset_id);
  EXPECT_EQ(page.flags[0], 1);
  EXPECT_EQ(platform::item_text(panel, panel_reset_id), "Unreset");
  platform::test::click_item(panel, panel_speed_id);
  EXPECT_EQ(platform::item_text(panel, panel_speed_id), "Slow");

  platform::test::click_item(panel, panel_apply_id);
  EXPECT_EQ(page.owners[1][14], 3);
  EXPECT_FALSE(platform::item_enabled(panel, panel_apply_id));
  EXPECT_TRUE(platform::item_enabled(panel, panel_save_id));

  platform::destroy_window(panel);
  EXPECT_EQ(editor_panel, nullptr);
  card_owner[1][14] = 0;
  page_records[0] = nullptr;
  page_last = current_page = -1;
}

}  // namespace
