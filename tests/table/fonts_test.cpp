// The fonts of the table window: sizes by face choice, layout and language.
#include "deals/install_dialog.h"
#include "platform/controls.h"
#include "platform/test_mode.h"
#include "table_fixture.h"

namespace {

// Expected spec heights for one face. The signs count, because the checks compare the stored
// height exactly.
struct FaceCase {
  int choice;
  const char* face;
  int button, page, big_letter, suits;
};

// The font settings and the fonts themselves are globals, so a test changes a setting first and
// then calls the create function that reads it. A test that depends on the face picks it through
// use_face, since SetUp resets only language and layout.
class Fonts : public ::testing::Test {
 protected:
  void SetUp() override {
    language_id = 3;
    large_layout = 0;
  }
  // The settings go back before the two create calls, so the rebuilt fonts are the Arial ones and
  // no later test sees this test's sizes.
  void TearDown() override {
    language_id = 3;
    large_layout = 0;
    font_choice = -1;
    std::snprintf(font_face, sizeof font_face, "Arial");
    create_table_window_fonts();
    create_drawing_fonts();
  }
  // Changes the settings only; existing fonts keep their old face until a create function runs.
  static void use_face(int choice, const char* face) {
    font_choice = choice;
    std::snprintf(font_face, sizeof font_face, "%s", face);
  }
};

TEST_F(Fonts, PageAndWindowFontsByFace) {
  const FaceCase cases[] = {
      {-1, "Arial", -19, -18, 48, -26},
      {1, "Times New Roman", -21, -20, 48, -26},
      {2, "Verdana", -16, -15, 42, -21},  // 3 px smaller page text, 6 px smaller big letter
  };
  for (const FaceCase& c : cases) {
    use_face(c.choice, c.face);
    create_table_window_fonts();
    EXPECT_EQ(button_font.spec().height, c.button) << c.face;
    EXPECT_EQ(page_text_font.spec().height, c.page) << c.face;
    // Choice 1 starts from weight 400 and the others from 500, so bold is 700 for Times New Roman
    // and 800 for the other two.
    EXPECT_EQ(page_text_bold_font.spec().weight, (c.choice == 1 ? 400 : 500) + 300) << c.face;
    EXPECT_EQ(big_letter_font.spec().height, c.big_letter) << c.face;
    EXPECT_EQ(page_suit_glyph_font.spec().height, c.suits) << c.face;
    EXPECT_EQ(heading_font.spec().height, 27) << c.face;
    EXPECT_EQ(page_text_font.spec().face, c.face);
  }
}

TEST_F(Fonts, LargeLayoutPageTextIsLarger) {
  use_face(-1, "Arial");
  large_layout = 1;
  create_table_window_fonts();
  // Integer arithmetic: 18 * 14 / 10 is 25, plus 2 gives -27; the suit symbols go from 26 to 36,
  // plus 2, so -38.
  EXPECT_EQ(page_text_font.spec().height, -(18 * 14 / 10 + 2));
  EXPECT_EQ(page_suit_glyph_font.spec().height, -(26 * 14 / 10 + 2));
  use_face(1, "Times New Roman");
  create_table_window_fonts();
  // Times New Roman adds 4 instead of 2: 28 + 4 gives -32.
  EXPECT_EQ(page_text_font.spec().height, -(20 * 14 / 10 + 4));
}

TEST_F(Fonts, DrawingFontsAndCharacterSets) {
  create_drawing_fonts();
  EXPECT_EQ(bold_table_font.spec().height, -26);
  EXPECT_EQ(big_card_rank_font.spec().height, -25);
  EXPECT_EQ(big_card_rank_turned_font.spec().escapement, 1800);
  EXPECT_EQ(large_bold_font_1.spec().height, -36);
  EXPECT_EQ(large_bold_font_2.spec().height, -50);
  EXPECT_EQ(list_font.spec().height, -20);
  EXPECT_EQ(title_font.spec().height, -18);
  EXPECT_EQ(trick_text_font.spec().weight, 600);
  EXPECT_EQ(small_suit_glyph_font.spec().height, -16);
  EXPECT_EQ(cell_suit_glyph_font.spec().height, -24);
  EXPECT_EQ(box_suit_glyph_font.spec().height, -31);
  EXPECT_EQ(big_card_suit_font.spec().height, -29);
  EXPECT_EQ(large_suit_font_1.spec().height, -46);
  EXPECT_EQ(large_suit_font_2.spec().height, -69);
  EXPECT_EQ(box_suit_glyph_font.spec().charset, platform::charset_symbol);
  EXPECT_EQ(list_font.spec().charset, platform::charset_ansi);

  // Language 10 changes only the character set, 11 also shrinks both heights, and 6 shrinks the
  // bold font alone.
  struct Case {
    int language, charset, bold, list;
  } cases[] = {{10, platform::charset_east_europe, -26, -20},
               {11, platform::charset_greek, -23, -16},
               {6, platform::charset_ansi, -23, -20}};
  for (const Case& c : cases) {
    language_id = c.language;
    // Both calls are needed: the list and bold fonts come from the first, the page text font from
    // the second.
    create_drawing_fonts();
    create_table_window_fonts();
    EXPECT_EQ(list_font.spec().charset, c.charset) << c.language;
    EXPECT_EQ(page_text_font.spec().charset, c.charset) << c.language;
    EXPECT_EQ(bold_table_font.spec().height, c.bold) << c.language;
    EXPECT_EQ(list_font.spec().height, c.list) << c.language;
  }
}

// Fonts that nothing draws with: each is made in its own mode only, and the
// open install dialog's controls 107 to 120 take the dialog font.
TEST_F(Fonts, FontsOfWindowsThatNothingOpens) {
  platform::set_screen_size_for_tests(1024, 768);
  create_table_window_fonts();
  // The cast drops the fraction: a caption of 32 would make 800 * 0.0458333 = 36.67, hence 36.
  EXPECT_EQ(screen_height_font.spec().height,
            static_cast<int>(0.0458333 * (768 + platform::system_metric(platform::metric_caption_height))));
  platform::set_screen_size_for_tests(0, 0);

  create_main_fonts();
  // Checked before language 6 is set, because the next call fills these fonts. The language then
  // stays 6 until TearDown.
  EXPECT_FALSE(main_fonts_italian[0].valid());
  language_id = 6;
  create_main_fonts();
  EXPECT_EQ(main_fonts_italian[0].spec().height, 17);
  EXPECT_EQ(main_fonts_italian[1].spec().height, 19);

  // TearDown does not restore the mode, so the test does it itself.
  const int saved_mode = program_mode;
  program_mode = 2;
  create_play_fonts();
  EXPECT_FALSE(panel_quiz_fonts[0].valid());
  program_mode = 6;
  create_play_fonts();
  EXPECT_EQ(panel_quiz_fonts[0].spec().height, 44);
  EXPECT_EQ(panel_quiz_fonts[1].spec().height, 22);
  program_mode = saved_mode;

  use_face(2, "Verdana");
  create_play_fonts();
  EXPECT_EQ(dialog_control_font.spec().height, 17);
  // Carries the button's font out of the hook, as the dialog is gone by the time it is checked.
  platform::Font seen;
  platform::test::set_dialog_hook([&](platform::WindowHandle dialog, const platform::DialogSpec&) {
    EXPECT_EQ(install_dialog, dialog);
    // 110 lies within the range that takes the font and 121 just past its end. Both buttons must
    // exist before set_dialog_fonts runs.
    platform::WindowHandle list = platform::create_push_button(dialog, 110, "Level", 0, 0, 40, 20);
    platform::WindowHandle outside = platform::create_push_button(dialog, 121, "Other", 0, 30, 40, 20);
    set_dialog_fonts();
    seen = platform::control_font(list);
    EXPECT_FALSE(platform::control_font(outside).valid());
    return platform::answer_cancel;
  });
  open_install_dialog();
  platform::test::reset();
  EXPECT_EQ(install_dialog, nullptr);
  ASSERT_TRUE(seen.valid());
  EXPECT_EQ(seen.spec().height, 17);
}

// The codes fall by one per suit, 0xAB minus the suit number, from 0xAA for spades to 0xA7 for
// clubs; suit 0 gives a blank.
TEST(SuitGlyphs, SymbolBytes) {
  EXPECT_EQ(suit_glyph(1), '\xAA');
  EXPECT_EQ(suit_glyph(2), '\xA9');
  EXPECT_EQ(suit_glyph(3), '\xA8');
  EXPECT_EQ(suit_glyph(4), '\xA7');
  EXPECT_EQ(suit_glyph(0), ' ');
}

}  // namespace
