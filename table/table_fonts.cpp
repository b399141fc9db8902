// The fonts of the table window. Heights follow the Windows rule (negative =
// character height, positive = cell height) and every product is truncated
// toward zero; a negative height grows with its magnitude.
#include "table/table_fonts.h"

#include <vector>

#include "deals/deal_model.h"
#include "deals/install_dialog.h"
#include "platform/controls.h"
#include "platform/screen.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "table/play_window.h"

// Turns the size table, the language, the face choice and the layout flags into the global fonts
// that drawing code and dialogs use. Each batch function reads those settings at the moment it
// runs and assigns new Font objects, so a changed setting shows only after its batch has run
// again. Nearly every font passes through make_font, directly or by way of symbol for suit glyphs.
// The batches share no intermediate sizes, but set_dialog_fonts hands out a font that
// create_play_fonts makes, so it has to run after it. delete_table_fonts empties everything while
// leaving the size settings, so the batches can be run again.
int font_sizes[6] = {26, 0, 20, 14, 18, 16};
// The font size unit stays at its initial value: the window it would be taken
// from does not exist.
int font_unit = 20;

platform::Font bold_table_font, big_card_rank_font, big_card_rank_turned_font, large_bold_font_1,
    large_bold_font_2, list_font, list_font_italian, title_font, trick_text_font, small_suit_glyph_font,
    cell_suit_glyph_font, box_suit_glyph_font, big_card_suit_font, big_card_suit_turned_font,
    large_suit_font_1, large_suit_font_2;
platform::Font button_font, page_text_font, page_text_underlined_font, page_text_italic_font,
    page_text_bold_font, heading_font, big_letter_font, page_suit_glyph_font, prompt_font, ui_font,
    text_font, symbol_font;
platform::Font dialog_control_font, screen_height_font, main_fonts_italian[2], panel_quiz_fonts[2];

namespace {

// Language 15 writes with the Arabic character set; the language list does
// not name it.
constexpr int language_arabic = 15;

// Fonts that the batches make for windows and dialogs that never exist.
std::vector<platform::Font> unused_drawing_fonts, unused_page_fonts, main_fonts, play_fonts;

// The escapement counts tenths of a degree: 1800 turns text upside down and 2700 turns it by 270
// degrees.
platform::Font make_font(int height, int weight, const char* face, int charset, int escapement = 0,
                         bool italic = false, bool underline = false) {
  platform::FontSpec spec;
  spec.height = height;
  spec.weight = weight;
  spec.face = face;
  spec.charset = charset;
  spec.escapement = escapement;
  spec.italic = italic;
  spec.underline = underline;
  return platform::Font(spec);
}

// The symbol character set is fixed here rather than taken from table_charset, because suit bytes
// must select the same glyphs in every language.
platform::Font symbol(int height, int escapement = 0) {
  return make_font(height, 400, "Symbol", platform::charset_symbol, escapement);
}

// A height scaled away from zero in magnitude, truncated.
int scaled(int height, double factor) { return static_cast<int>(height * factor); }

}  // namespace

// A suit outside 1 to 4 gives a blank, so a caller may pass 0 for no suit without reading past the
// table.
char suit_glyph(int suit) {
  static const char glyphs[5] = {' ', '\xAA', '\xA9', '\xA8', '\xA7'};
  return (suit >= 1 && suit <= 4) ? glyphs[suit] : ' ';
}

// Languages without a case of their own, Italian among them, fall to the ANSI set.
int table_charset() {
  switch (language_id) {
    case language_polish: return platform::charset_east_europe;
    case language_greek: return platform::charset_greek;
    case language_japanese: return platform::charset_shiftjis;
    case language_arabic: return platform::charset_arabic;
    default: return platform::charset_ansi;
  }
}

// Depends on the language alone. The face choice enters only in create_table_window_fonts and
// create_play_fonts, so drawing fonts keep this face whatever the user picks.
const char* table_face() {
  if (language_id == language_japanese) return "MS Gothic";
  return "Arial";
}

void create_drawing_fonts() {
  const int s0 = font_sizes[0], s2 = font_sizes[2], s3 = font_sizes[3], s4 = font_sizes[4];
  const char* face = table_face();
  const int cs = table_charset();
  const bool greek = language_id == language_greek;
  const bool italian = language_id == language_italian;

  bold_table_font = make_font((italian || greek) ? scaled(-s0, 0.9) : -s0, 700, face, cs);
  big_card_rank_font = make_font(1 - s0, 700, face, cs);
  big_card_rank_turned_font = make_font(1 - s0, 700, face, cs, 1800);
  // Equals -s0 scaled by 1.4: with s0 = 26, -26 becomes -36.4 and is cut to -36. The second large
  // font scales that cut value again, giving -50.
  int large1 = scaled(1 - s0 - 1, 1.4);
  large_bold_font_1 = make_font(large1, 700, face, cs);
  large_bold_font_2 = make_font(scaled(large1, 1.4), 700, face, cs);
  int list_height = greek ? scaled(-s2, 0.8) : -s2;
  list_font = make_font(list_height, 700, face, cs);
  // Made in every language, not just Italian: 20 gives -18. Greek keeps its already reduced -16,
  // so the two reductions never add up.
  list_font_italian = make_font(greek ? list_height : scaled(list_height, 0.9), 700, face, cs);
  title_font = make_font(-s4, 700, face, cs);
  trick_text_font = make_font(-s3, 600, face, cs);
  small_suit_glyph_font = symbol(scaled(s3, -1.2));
  cell_suit_glyph_font = symbol(scaled(s2, -1.2));
  int box = scaled(s0, -1.2);
  box_suit_glyph_font = symbol(box);
  // Adding 2 to a negative height makes the glyph smaller: s0 = 26 gives a box of -31 and a card
  // suit of -29. The large suits take the 2 off again and so grow from the box height: -46, then
  // -69.
  int big_suit = box + 2;
  big_card_suit_font = symbol(big_suit);
  big_card_suit_turned_font = symbol(big_suit, 1800);
  int large_suit1 = scaled(big_suit - 2, 1.5);
  large_suit_font_1 = symbol(large_suit1);
  large_suit_font_2 = symbol(scaled(large_suit1, 1.5));

  unused_drawing_fonts = {make_font(-19, 400, face, cs), make_font(-16, 400, face, cs),
                          make_font(scaled(-(s3 + 1), 1.2), 400, face, cs),
                          make_font(-s3, 400, face, cs, 0, false, true), make_font(-s3, 800, face, cs, 2700)};
}

void create_table_window_fonts() {
  const double L = line_unit;
  const int fc = font_choice;
  const bool times = fc == 1;
  const bool verdana = fc == 2;
  const int cs = table_charset();
  const char* face = language_id == language_japanese ? table_face() : font_face;
  if (!face || !*face) face = "Arial";
  const double greek = language_id == language_greek ? 0.8 : 1.0;
  const int weight = times ? 400 : 500;

  // The face choice number itself makes the text larger, and Verdana, a wide face, gets 6 back.
  // With a line unit of 20 and no Greek reduction, choice 0 gives -19 and Verdana -19 - 2 + 6 =
  // -15.
  int button = static_cast<int>((-0.95 * L - fc + (verdana ? 6 : 0)) * greek);
  int page = static_cast<int>((-0.9 * L - fc + (verdana ? 6 : 0)) * greek);
  int suits = static_cast<int>((1 - 1.25 * L + (verdana ? 5 : 0)) * greek);
  // The button height is left alone, so only page text and its suit glyphs grow.
  if (large_layout == 1) {
    // 1.4 times higher plus 2 pixels (2 more for the faces named).
    page = -(static_cast<int>(-page * 1.4) + 2 + (times ? 2 : 0));
    // Works on the positive magnitude and negates at the end, so the added pixels enlarge the
    // glyph. From -24 with face choice 0: 33.6 is cut to 33, plus 2 gives -35. Times and Verdana
    // both add 4 more here, whereas page text adds 2 more for Times only.
    suits = -(static_cast<int>(-suits * 1.4) + 2 + ((times || verdana) ? 4 : 0));
  }
  int page_weight = weight;
  int big_letter = static_cast<int>(2.2 * L) - (verdana ? 6 : 0);
  // Runs after the large layout step, so Japanese page text stays at -17 in either layout, while
  // the suit glyphs keep their scaled height.
  if (language_id == language_japanese) {
    page = -17;
    page_weight = 600;
    big_letter = -38;
    prompt_font = make_font(16, 400, face, cs);
  }

  button_font = make_font(button, weight, face, cs);
  page_text_font = make_font(page, page_weight, face, cs);
  page_text_underlined_font = make_font(page, page_weight, face, cs, 0, false, true);
  page_text_italic_font = make_font(page, page_weight, face, cs, 0, true, false);
  // Built on the face's base weight, not page_weight, so the Japanese 600 does not raise it: 700
  // for Times, 800 otherwise.
  page_text_bold_font = make_font(page, weight + 300, face, cs);
  heading_font = make_font(27, weight, face, cs);
  big_letter_font = make_font(big_letter, 800, face, cs);
  page_suit_glyph_font = symbol(suits);
  // These three repeat fonts made just above, so they must be assigned after them; earlier, they
  // would take the previous batch's fonts.
  ui_font = button_font;
  text_font = page_text_font;
  symbol_font = page_suit_glyph_font;

  unused_page_fonts = {make_font(page, weight, face, cs, 0, true), make_font(page, 800, face, cs),
                       make_font(static_cast<int>(page * 0.75), weight, face, cs), make_font(-10, 200, face, cs),
                       make_font(static_cast<int>(27 * 0.8), weight, face, cs)};
  screen_height_font = make_font(
      static_cast<int>(0.0458333 * (platform::screen_height() + platform::system_metric(platform::metric_caption_height))),
      weight, face, cs);
}

void create_main_fonts() {
  font_unit = 20;
  const double u = font_unit;
  const int cs = table_charset();
  main_fonts = {make_font(static_cast<int>(1.1 * u), 400, "Arial", cs),
                make_font(static_cast<int>(2.2 * u), 400, "Arial", cs),
                make_font(static_cast<int>(1.54 * u), 400, "Arial", cs),
                make_font(static_cast<int>(1.2 * u), 400, "Arial", cs),
                make_font(static_cast<int>(2.4 * u), 400, "Arial", cs), symbol(static_cast<int>(1.3 * u))};
  // Emptied first, so that a change away from Italian does not leave the old pair behind.
  main_fonts_italian[0] = main_fonts_italian[1] = platform::Font();
  if (language_id == language_italian) {
    main_fonts_italian[0] = make_font(static_cast<int>(0.85 * u), 400, "Arial", cs);
    main_fonts_italian[1] = make_font(static_cast<int>(0.95 * u), 400, "Arial", cs);
  }
}

void create_play_fonts() {
  const int fc = font_choice;
  const int cs = table_charset();
  // Verdana starts from a smaller base: choices 0, 1 and 2 give 18, 19 and 17.
  dialog_control_font = make_font((font_choice == 2 ? 15 : 18) + fc, 500, "Arial", cs);
  play_fonts = {make_font(30, 700, "Arial", cs), make_font(15, 700, "Arial", cs)};
  panel_quiz_fonts[0] = panel_quiz_fonts[1] = platform::Font();
  // The mode is tested only when the batch runs; entering mode 6 later makes no fonts until the
  // next call.
  if (program_mode == 6) {
    panel_quiz_fonts[0] = make_font(44, 500, "Arial", cs);
    panel_quiz_fonts[1] = make_font(22, 500, "Arial", cs);
  }
}

// The count window, the auction box window and the other side windows that
// these batches are for are never created: they make nothing.
void create_table_fonts() {}
void create_auction_fonts() {}
void create_seat_fonts() {}
void create_count_fonts() {}
void create_extra_fonts() {}
// Controls 107 to 120 of the install dialog, while it is open, take the dialog font.
void set_dialog_fonts() {
  // Without an open dialog there is nothing to do. Ids in the range that have no control are
  // skipped one by one.
  if (install_dialog == nullptr) return;
  for (unsigned id = 107; id <= 120; ++id)
    if (platform::WindowHandle control = platform::child_by_id(install_dialog, id))
      platform::set_control_font(control, dialog_control_font);
}

// The dialog step follows the play batch because that batch replaces dialog_control_font; the
// other way round, the controls would get the font being replaced.
void rebuild_fonts_for_face() {
  create_main_fonts();
  create_play_fonts();
  set_dialog_fonts();
  create_table_window_fonts();
  create_drawing_fonts();
  create_auction_fonts();
}

// The repeated fonts ui_font, text_font and symbol_font are emptied along with their sources. A
// font added to any batch must be added here too, or it outlives this call.
void delete_table_fonts() {
  for (platform::Font* f :
       {&bold_table_font, &big_card_rank_font, &big_card_rank_turned_font, &large_bold_font_1, &large_bold_font_2,
        &list_font, &list_font_italian, &title_font, &trick_text_font, &small_suit_glyph_font,
        &cell_suit_glyph_font, &box_suit_glyph_font, &big_card_suit_font, &big_card_suit_turned_font,
        &large_suit_font_1, &large_suit_font_2, &button_font, &page_text_font, &page_text_underlined_font,
        &page_text_italic_font, &page_text_bold_font, &heading_font, &big_letter_font, &page_suit_glyph_font,
        &prompt_font, &ui_font, &text_font, &symbol_font, &dialog_control_font, &screen_height_font,
        &main_fonts_italian[0], &main_fonts_italian[1], &panel_quiz_fonts[0], &panel_quiz_fonts[1]})
    *f = platform::Font();
  unused_drawing_fonts.clear();
  unused_page_fonts.clear();
  main_fonts.clear();
  play_fonts.clear();
}
