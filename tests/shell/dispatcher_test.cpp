// The dispatcher: every toggle flips its option exactly once per command,
// whichever sender (toolbar, keys, options dialog) sent the id; font commands.
#include <gtest/gtest.h>

#include <cstring>

#include "deals/deal_model.h"
#include "shell/dispatcher.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "shell/startup.h"
#include "script/later_tokens.h"
#include "table/play_window.h"

namespace {

TEST(Dispatcher, EveryToggleFlipsItsOptionOncePerCommand) {
  // Starts from the first-run values so that the result does not depend on options changed by
  // earlier tests.
  apply_first_run_options();
  pictures_of_cards = 1;
  big_deal_available = 0;
  struct Toggle {
    int id;
    int* option;
  };
  // Pairs a command with the address of the option it changes, so one loop can cover them. A new
  // option of the 1 or -1 kind can be tested by adding a row.
  const Toggle toggles[] = {
      {cmd_sound, &sound_on},
      {cmd_confirm_end_of_trick, &confirm_end_of_trick},
      {cmd_annotate_cards, &annotate_cards},
      {cmd_big_deal, &big_deal},
      {cmd_show_played_cards, &show_played_cards},
      {cmd_pictures_of_cards, &pictures_of_cards},
      {cmd_option_108, &option_108},
  };
  program_mode = 4;  // annotate: no question box to close outside a deal
  for (const Toggle& t : toggles) {
    int before = *t.option;
    // A flip here is a change of sign, so an option at 0 would seem to flip correctly while
    // staying put. Going from 1 to -1 and back to 1 also catches a command handled twice, which
    // would end where it began.
    ASSERT_TRUE(before == 1 || before == -1) << t.id;
    dispatch_command(nullptr, t.id, nullptr, 0);
    EXPECT_EQ(*t.option, -before) << t.id;
    dispatch_command(nullptr, t.id, nullptr, 0);
    EXPECT_EQ(*t.option, before) << t.id;
  }
  // The deck style holds 0 or 1.
  deck_style = 1;
  dispatch_command(nullptr, cmd_deck_style, nullptr, 0);
  EXPECT_EQ(deck_style, 0);
  dispatch_command(nullptr, cmd_deck_style, nullptr, 0);
  EXPECT_EQ(deck_style, 1);
  program_mode = 0;
}

TEST(Dispatcher, UnknownIdsDoNothing) {
  apply_first_run_options();
  // None of these ids may reach an option. The two checked below must still hold their first-run
  // values, one of them on (1) and the other off (-1).
  for (int id : {0, 1027, 1028, 1035, 1062, 1146, 5000}) dispatch_command(nullptr, id, nullptr, 0);
  EXPECT_EQ(sound_on, 1);
  EXPECT_EQ(confirm_end_of_trick, -1);
}

TEST(Dispatcher, FontCommandsSetChoiceAndFace) {
  struct Case {
    int id;
    int choice;
    const char* face;
  };
  for (Case c : {Case{cmd_font_times, 1, "Times New Roman"}, Case{cmd_font_verdana, 2, "Verdana"},
                 Case{cmd_font_arial, -1, "Arial"}}) {
    dispatch_command(nullptr, c.id, nullptr, 0);
    EXPECT_EQ(font_choice, c.choice);
    EXPECT_STREQ(font_face, c.face);
  }
  // Japanese always takes the Arial command with the Japanese face.
  language_id = language_japanese;
  dispatch_command(nullptr, cmd_font_times, nullptr, 0);
  EXPECT_EQ(font_choice, -1);
  EXPECT_STREQ(font_face, japanese_face_name);
  // Leaves Japanese and sends the Arial command again, because the Japanese face would otherwise
  // stay selected for later tests.
  language_id = language_polish;
  dispatch_command(nullptr, cmd_font_arial, nullptr, 0);
}

TEST(Dispatcher, CharacterDuringTheTrickPauseOnlyEndsThePause) {
  trick_position = 1;
  // A count of 2 means that the pause is under way, so the key is used up by ending it. At 1 the
  // same key leaves the count alone, which keeps a key typed just as the pause begins from being
  // lost.
  trick_pause_count = 2;  // started and ticked once
  handle_char('x');
  EXPECT_LE(trick_pause_count, 0);
  trick_pause_count = 1;  // just started: the character is taken as input
  handle_char('x');
  EXPECT_EQ(trick_pause_count, 1);
  trick_pause_count = 0;
}

TEST(MessageFilter, AltWithTheContinueLetterBecomesThePlainKeyAndF1IsDropped) {
  continue_button_shown = 1;
  continue_letter = 'N';
  // The filter changes the message in place and its return value says whether to pass it on. The
  // key message carries a capital N and the character message a small n, so both must match the
  // continue letter.
  platform::Message alt_n{nullptr, platform::msg_sys_key_down, 'N', 0};
  EXPECT_TRUE(startup_message_filter(alt_n));
  EXPECT_EQ(alt_n.message, platform::msg_key_down);
  platform::Message alt_char{nullptr, platform::msg_sys_char, 'n', 0};
  EXPECT_TRUE(startup_message_filter(alt_char));
  EXPECT_EQ(alt_char.message, platform::msg_char);
  platform::Message alt_other{nullptr, platform::msg_sys_key_down, 'M', 0};
  EXPECT_TRUE(startup_message_filter(alt_other));
  EXPECT_EQ(alt_other.message, platform::msg_sys_key_down);

  // The letter is still N, but with the button hidden the message must keep its Alt form.
  continue_button_shown = 0;
  platform::Message no_button{nullptr, platform::msg_sys_key_down, 'N', 0};
  startup_message_filter(no_button);
  EXPECT_EQ(no_button.message, platform::msg_sys_key_down);

  // For F1 the filter returns false, which drops the message. The next key code up, F2, goes
  // through, so the rule does not reach the other function keys by mistake.
  platform::Message f1{nullptr, platform::msg_key_down, platform::key_f1, 0};
  EXPECT_FALSE(startup_message_filter(f1));
  platform::Message f2{nullptr, platform::msg_key_down, platform::key_f1 + 1, 0};
  EXPECT_TRUE(startup_message_filter(f2));
  continue_letter = 0;
}

}  // namespace
