// The per-suit strip windows of the pictures-of-cards command: none while
// their layout is off (as always in the program), four along the table
// window's foot when it is on, gone again at the next toggle.
#include <gtest/gtest.h>

#include "deals/deal_model.h"
#include "shell/command_ids.h"
#include "shell/dispatcher.h"
#include "shell/startup.h"
#include "table/play_window.h"
#include "table/suit_strips.h"

namespace {

TEST(SuitStrips, PicturesOfCardsMakesAndRemovesThemOnlyInTheirLayout) {
  register_window_classes(0);
  create_play_window();
  ASSERT_NE(play_window, nullptr);
  const int pictures = pictures_of_cards;
  dispatch_command(play_window, cmd_pictures_of_cards, nullptr, 0);
  EXPECT_EQ(suit_strip_windows[1], nullptr) << "the layout is off";

  suit_strip_layout = 1;
  dispatch_command(play_window, cmd_pictures_of_cards, nullptr, 0);
  for (int suit = 1; suit <= 4; ++suit) {
    ASSERT_NE(suit_strip_windows[suit], nullptr) << suit;
    EXPECT_EQ(platform::window_rect(suit_strip_windows[suit]).left, (suit - 1) * (client_width() / 4)) << suit;
  }
  platform::WindowHandle first = suit_strip_windows[1];
  dispatch_command(play_window, cmd_pictures_of_cards, nullptr, 0);
  EXPECT_EQ(suit_strip_windows[1], nullptr);
  EXPECT_FALSE(platform::is_window(first));
  EXPECT_EQ(pictures_of_cards, -pictures) << "three toggles";
  suit_strip_layout = 0;
  pictures_of_cards = pictures;
}

}  // namespace
