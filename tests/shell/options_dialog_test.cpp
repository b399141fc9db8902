// The options dialog: Apply sends a toggle only when its box differs from the
// option, the speed bar maps to the animation delay, a language change keeps
// the dialog open with new captions, and a colour chosen is kept on Cancel.
#include <gtest/gtest.h>

#include <string>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/test_mode.h"
#include "platform/text_encoding.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "shell/options_dialog.h"
#include "shell/settings_files.h"

namespace {

// Drives the real options dialog through a hook that show_options_dialog() runs while the dialog
// is open. Each test installs its hook first, clicks controls by number inside it, and carries
// what it saw out in captured locals or reads the option globals after the dialog has closed.
// SetUp gives every test the first-run options, default colours and English captions, since all of
// these are shared globals.
class OptionsDialog : public testing::Test {
 protected:
  void SetUp() override {
    platform::test::reset();
    apply_first_run_options();
    set_default_colours();
    language_id = language_english;
    set_language_strings();
  }
  void TearDown() override {
    platform::test::reset();
    language_id = language_polish;
    set_language_strings();
  }
};

TEST_F(OptionsDialog, ApplySendsSoundOnceAndThenNothing) {
  std::vector<int> sound_after_apply;
  platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec&) {
    platform::test::click_item(dialog, 1046);  // uncheck "Sound"
    platform::test::click_item(dialog, 1061);  // Apply
    // Read inside the hook, between the two clicks on Apply, because the value after closing could
    // not tell one toggle from three.
    sound_after_apply.push_back(sound_on);
    platform::test::click_item(dialog, 1061);  // Apply again
    sound_after_apply.push_back(sound_on);
    return platform::answer_cancel;
  });
  show_options_dialog(nullptr);
  ASSERT_EQ(sound_after_apply.size(), 2u);
  EXPECT_EQ(sound_after_apply[0], -1);
  // Off is -1, not 0. A second toggle would have turned the sound on again.
  EXPECT_EQ(sound_after_apply[1], -1);
  EXPECT_EQ(options_dialog_handle, nullptr);
}

TEST_F(OptionsDialog, SpeedBarEndsGiveFastestAndSlowest) {
  // The bar runs against the delay: position 25 gives delay 0, the fastest, and position 0 gives
  // delay 25.
  for (int position : {25, 0}) {
    platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec&) {
      platform::trackbar_set_position(dialog, 1073, position);
      platform::test::click_item(dialog, 1);  // OK
      return 1;
    });
    show_options_dialog(nullptr);
    EXPECT_EQ(animation_delay, 25 - position);
  }
}

TEST_F(OptionsDialog, AnimateCardsBoxEnablesTheSpeedBarBeforeApply) {
  // Set before the dialog opens, so that the speed bar starts disabled.
  animate_cards = 0;
  // Both start at the opposite of the expected value, so the test fails if the hook never runs.
  bool before = true, after = false;
  platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec&) {
    before = platform::item_enabled(dialog, 1073);
    platform::test::click_item(dialog, 1065);
    after = platform::item_enabled(dialog, 1073);
    return platform::answer_cancel;
  });
  show_options_dialog(nullptr);
  EXPECT_FALSE(before);
  EXPECT_TRUE(after);
  EXPECT_EQ(animate_cards, 0);  // cancelled: nothing applied
}

TEST_F(OptionsDialog, LanguageChangeRelabelsAndStaysOpen) {
  std::string title_before, title_after, sound_caption;
  platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec&) {
    title_before = platform::window_text(dialog);
    // List rows count from 0 and languages from 1, hence the minus one.
    platform::list_select(dialog, 1067, language_german - 1);
    // Apply and not OK, because the new title and captions must be read from the same dialog while
    // it is still open.
    platform::test::click_item(dialog, 1061);
    title_after = platform::window_text(dialog);
    sound_caption = platform::item_text(dialog, 1046);
    return platform::answer_cancel;
  });
  show_options_dialog(nullptr);
  EXPECT_EQ(title_before, "Options");
  EXPECT_EQ(title_after, "Optionen");
  EXPECT_EQ(sound_caption, "Ton");
  EXPECT_EQ(language_id, language_german);
  // The switch reaches the shared seat names as well as the dialog's captions.
  EXPECT_STREQ(seat_names[1], "Süd"_cp1252.c_str());
}

TEST_F(OptionsDialog, ColourChosenIsKeptOnCancel) {
  // Stands in for the colour chooser: it writes the chosen colour through the reference and
  // returns true for a choice made.
  platform::test::set_colour_hook([](Colour& c) {
    c = platform::rgb(5, 6, 7);
    return true;
  });
  platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec&) {
    platform::test::click_item(dialog, 1053);  // "Deal"
    return platform::answer_cancel;
  });
  show_options_dialog(nullptr);
  EXPECT_EQ(deal_colour, platform::rgb(5, 6, 7));
  // The brush holds its own copy of the colour, so both must change together.
  EXPECT_EQ(deal_brush.colour, platform::rgb(5, 6, 7));
}

}  // namespace

namespace {

// Room a control needs around its caption: the box or circle of check boxes
// and radio buttons, the bevel of push buttons.
int caption_margin(platform::ControlKind kind) {
  // The result is added to the measured text width and compared with the control's width, so it
  // must be in the same units.
  switch (kind) {
    case platform::ControlKind::check_box:
    case platform::ControlKind::radio_button: return 22;
    case platform::ControlKind::push_button: return 8;
    default: return 0;
  }
}

}  // namespace

TEST_F(OptionsDialog, EveryCaptionFitsItsControlInEveryLanguage) {
  for (int language = 1; language <= language_count; ++language) {
    // Set before the dialog is shown, so that it opens with this language's captions.
    language_id = language;
    set_language_strings();
    // Collected rather than checked one by one, so that a failure names every caption too wide in
    // that language.
    std::vector<std::string> clipped;
    platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec& spec) {
      EXPECT_TRUE(spec.font.valid()) << "the dialog is laid out for a font of its own";
      // Used only to measure text, never drawn on, so its small size does not matter.
      platform::Canvas canvas = platform::Canvas::create(8, 8);
      canvas.select_font(spec.font);
      for (const platform::ControlSpec& c : spec.controls) {
        // Hidden controls show nothing that could be cut off, and drop-down lists are left out of
        // the check.
        if (!platform::item_visible(dialog, c.id) || c.kind == platform::ControlKind::drop_down_list) continue;
        const std::string text = platform::item_text(dialog, c.id);
        // A check box whose text is 80 wide needs 80 + 22 = 102. A control exactly 102 wide
        // passes; one of 101 is reported.
        const int need = canvas.text_extent(text).width + caption_margin(c.kind);
        if (need > c.rect.width()) clipped.push_back(text + " needs " + std::to_string(need));
      }
      return platform::answer_cancel;
    });
    show_options_dialog(nullptr);
    EXPECT_TRUE(clipped.empty()) << "language " << language << ": " << testing::PrintToString(clipped);
  }
}
