// Cards and decks: loading the two deck sheets with their dimmed and
// highlighted variants and masks, the cell of each card, and drawing a card at
// the normal size (mask AND, picture OR) or at the big-card size, where the
// face is rebuilt so that its corner indices stay sharp.
//
// Invariant: in every loaded picture the transparent key has been turned
// black and its mask is white exactly there; the variants differ from the
// normal picture only in the face colour.
#include "table/cards.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "deals/deal_model.h"
#include "platform/files.h"
#include "shell/languages.h"
#include "shell/options.h"
#include "table/decks_layout.h"
#include "table/play_window.h"
#include "table/table_geometry.h"
#include "table/table_fonts.h"

platform::Bitmap deck_bitmaps[2][3];
platform::Bitmap deck_masks[2][3];
std::array<platform::Colour, 256> deck_palette{};
int deck_palette_size = 0;

namespace {

constexpr platform::Colour key_colour =
    platform::rgb(deck_sheet::key_red, deck_sheet::key_green, deck_sheet::key_blue);
constexpr const char* deck_names[2] = {"WDECK", "DECK2"};

platform::Bitmap read_deck_resource(int deck) {
  std::vector<std::uint8_t> bytes;
  if (!platform::load_resource(deck_names[deck], bytes)) return {};
  return platform::load_bmp(bytes);
}

platform::Bitmap read_deck_picture(int deck) {
  std::string file = std::string("decks\\") + deck_names[deck] + deck_language_suffix(language_id) + ".bmp";
  std::vector<std::uint8_t> bytes;
  platform::Bitmap picture;
  if (platform::read_whole_file(file, bytes)) picture = platform::load_bmp(bytes);
  if (!picture.valid()) picture = read_deck_resource(deck);
  return picture;
}

// The deck palette: the colour table of the built-in Fancy sheet, whatever
// file stands in for it in this language.
void build_deck_palette() {
  platform::Bitmap sheet = read_deck_resource(1);
  if (!sheet.valid()) return;
  deck_palette = sheet.palette();
  deck_palette_size = sheet.palette_used();
  if (deck_palette_size == 0) {
    int bits = sheet.source_bits();
    deck_palette_size = bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
  }
}

// Recolours the face of a picture that is not indexed, by colour.
void recolour_by_colour(platform::Bitmap& picture, platform::Colour to) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) == platform::rgb(255, 255, 255)) picture.set_pixel(x, y, to);
}

}  // namespace

std::string deck_language_suffix(int language) {
  static const char* suffixes[12] = {"DA", "DU", "EN", "FR", "GE", "IT", "SP", "NO", "SW", "GR", "RO", "JA"};
  return (language >= 1 && language <= 12) ? suffixes[language - 1] : "EN";
}

void recolour_bitmap_index(platform::Bitmap& picture, int index) {
  if (!picture.valid() || !picture.indexed()) return;
  for (int y = 0; y < picture.height(); ++y) {
    std::uint8_t* row = picture.index_row(y);
    for (int x = 0; x < picture.width(); ++x)
      if (row[x] == deck_sheet::face_index) row[x] = static_cast<std::uint8_t>(index);
  }
}

platform::Bitmap make_mask(platform::Bitmap& picture, platform::Colour key) {
  if (!picture.valid()) return {};
  platform::Bitmap mask;
  if (picture.indexed()) {
    int key_index = -1;
    for (int i = 0; i < 256; ++i)
      if (picture.palette()[i] == key) {
        key_index = i;
        break;
      }
    if (key_index < 0) key_index = deck_sheet::key_index;
    mask = platform::make_mask_from_index(picture, key_index);
    // Pixels of the key (index) become black; keep the palette entry black
    // and move nothing else.
    picture.palette()[key_index] = platform::rgb(0, 0, 0);
  } else {
    mask = platform::make_mask_from_colour(picture, key);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (picture.pixel(x, y) == key) picture.set_pixel(x, y, platform::rgb(0, 0, 0));
  }
  return mask;
}

platform::Bitmap make_mask_and_clear(platform::Bitmap& picture, platform::Colour key) { return make_mask(picture, key); }

void load_deck_bitmaps() {
  for (int deck : {1, 0}) {
    for (int v = 0; v < 3; ++v) {
      deck_bitmaps[deck][v] = platform::Bitmap();
      deck_masks[deck][v] = platform::Bitmap();
    }
    platform::Bitmap normal = read_deck_picture(deck);
    if (!normal.valid()) continue;
    if (deck == 1) build_deck_palette();
    platform::Bitmap dimmed = normal.clone();
    platform::Bitmap highlighted = normal.clone();
    if (normal.indexed()) {
      recolour_bitmap_index(highlighted, deck_sheet::yellow_index);
      recolour_bitmap_index(dimmed, deck_sheet::grey_index);
    } else {
      recolour_by_colour(highlighted, platform::rgb(255, 255, 64));
      recolour_by_colour(dimmed, platform::rgb(191, 191, 191));
    }
    deck_masks[deck][deck_normal] = make_mask(normal, key_colour);
    deck_masks[deck][deck_dimmed] = make_mask(dimmed, key_colour);
    deck_masks[deck][deck_highlighted] = make_mask(highlighted, key_colour);
    deck_bitmaps[deck][deck_normal] = normal;
    deck_bitmaps[deck][deck_dimmed] = dimmed;
    deck_bitmaps[deck][deck_highlighted] = highlighted;
  }
}

int card_sprite_x(int suit, int rank) { return suit == 0 ? deck_sheet::back_x : deck_sheet::cell_x(rank); }
int card_sprite_y(int suit) { return deck_sheet::cell_y(suit); }

namespace {

// Which variant a picture is (normal when it is none of the loaded ones).
int variant_of(const platform::Bitmap& picture) {
  for (int d = 0; d < 2; ++d)
    for (int v = 0; v < 3; ++v)
      if (deck_bitmaps[d][v].valid() && deck_bitmaps[d][v].impl_ == picture.impl_) return v;
  return deck_normal;
}

// The rank letters of the big-card corner: the language's letters, the
// fixed ones for Italian, "10" for the ten and "kn" for the Swedish jack.
std::string corner_rank_text(int rank) {
  if (rank == 10) return "10";
  if (rank == 11 && language_id == language_swedish) return "kn";
  char letter = language_id == language_italian ? script_rank_letters[rank] : rank_letters[rank];
  return std::string(1, letter);
}

// The ten's "10" in the upright corner, from x + 2: narrowed when the rank
// font would make it wider than the strip an overlapped card shows in a hand,
// so that the next card never covers its "0".
void draw_big_ten_index(platform::Canvas& dc, int x, int y) {
  struct Narrowed {
    std::shared_ptr<platform::FontImpl> of;
    int room = 0;
    platform::Font font;
  };
  static Narrowed narrowed;
  const int room = hand_card_step() - 4;
  dc.select_font(big_card_rank_font);
  const int natural = dc.text_extent("10").width;
  if (natural > room && room > 0) {
    if (narrowed.of != big_card_rank_font.impl_ || narrowed.room != room) {
      platform::FontSpec spec = big_card_rank_font.spec();
      spec.width = std::max(1, dc.text_metrics().average_char_width * room / natural);
      narrowed = {big_card_rank_font.impl_, room, platform::Font(spec)};
    }
    dc.select_font(narrowed.font);
  }
  dc.text_out(x + 2, y + 2, "10");
  dc.select_font(big_card_rank_font);
}

void draw_big_face(platform::Canvas& dc, int x, int y, int width, int height, int src_x, int src_y, int variant) {
  const int bw = card_width, bh = card_height;
  const platform::Rect visible{x, y, x + std::min(width, bw), y + height};
  dc.set_clip(visible);
  platform::Colour face = variant == deck_highlighted ? platform::rgb(255, 255, 0)
                          : variant == deck_dimmed    ? platform::rgb(192, 192, 192)
                                                      : platform::rgb(255, 255, 255);
  dc.select_pen(platform::solid_pen(1, platform::rgb(0, 0, 0)));
  dc.select_brush(platform::solid_brush(face));
  dc.round_rect({x, y, x + bw, y + bh}, 8, 8);
  const int rank = deck_sheet::cell_rank(src_x);
  const int suit = deck_sheet::cell_suit(src_y);
  // The middle of the cell, without its corner indices, unscaled; the court
  // pictures and the ace reach nearer the corners than the pips do.
  int m = rank == 14 ? 15 : (rank >= 11 ? 12 : 14);
  int mid_w = deck_sheet::cell_width - 2 * m;
  const platform::Bitmap& middle = deck_bitmaps[0][variant];
  if (visible.right > x + (bw - mid_w) / 2 && visible.bottom > y + (bh - 86) / 2)
    dc.copy_bitmap(x + (bw - mid_w) / 2, y + (bh - 86) / 2, mid_w, 86, middle, src_x + m, src_y + 5);
  // The corner indices, upright at the top left and turned at the bottom right.
  dc.set_background_mode(platform::BackgroundMode::transparent);
  dc.set_text_colour((suit == 2 || suit == 3) ? platform::rgb(255, 0, 0) : platform::rgb(0, 0, 0));
  std::string text = corner_rank_text(rank);
  char glyph[2] = {suit_glyph(suit), 0};
  dc.select_font(big_card_rank_font);
  if (rank == 10) {
    draw_big_ten_index(dc, x, y);
  } else if (text.size() == 2) {
    dc.text_out(x + 2, y + 2, text.substr(0, 1));
    dc.text_out(x + 13, y + 2, text.substr(1, 1));
  } else {
    int nudge = (text[0] == 'I' || text[0] == 'J' || text[0] == '1') ? 3 : (text[0] == 'M' || text[0] == 'W' ? 0 : 2);
    dc.text_out(x + 2 + nudge, y + 2, text);
  }
  dc.select_font(big_card_suit_font);
  dc.text_out(x + 3, y + 2 + 14 + 8, glyph);
  // Turned half a turn: the text reaches up and to the left from its point.
  // A card covered by the next shows nothing of this corner.
  if (visible.right < x + bw - 24 || visible.bottom < y + bh - 54) {
    dc.clear_clip();
    return;
  }
  dc.select_font(big_card_rank_turned_font);
  if (text.size() == 2) {
    dc.text_out(x + bw - 2, y + bh - 2, text.substr(0, 1));
    dc.text_out(x + bw - 13, y + bh - 2, text.substr(1, 1));
  } else {
    dc.text_out(x + bw - 4, y + bh - 2, text);
  }
  dc.select_font(big_card_suit_turned_font);
  dc.text_out(x + bw - 3, y + bh - 2 - 14 - 8, glyph);
  dc.clear_clip();
}

}  // namespace

void draw_card(platform::Canvas& dc, const platform::Bitmap& picture, const platform::Bitmap& mask, int x, int y,
               int width, int height, int src_x, int src_y, int may_enlarge) {
  if (!picture.valid() || !mask.valid() || width <= 0 || height <= 0) return;
  if (!(big_cards_active && may_enlarge)) {
    dc.copy_bitmap_masked(x, y, width, height, picture, mask, src_x, src_y);
    return;
  }
  // Big cards: width and height are in big-card pixels; the source is the
  // 71 x 96 cell (96 x 71 lying sideways), of which the visible part is taken.
  // A width below the card's is the strip left visible by the next card.
  bool sideways = width == card_height && height <= card_width;
  int full_w = sideways ? card_height : card_width;
  int full_h = sideways ? card_width : card_height;
  int cell_w = sideways ? deck_sheet::cell_height : deck_sheet::cell_width;
  int cell_h = sideways ? deck_sheet::cell_width : deck_sheet::cell_height;
  int shown_h = std::min(height, full_h);
  int src_h = shown_h * cell_h / full_h;
  if (src_h < 1) src_h = 1;
  platform::Rect dest{x, y, x + full_w, y + shown_h};
  platform::Rect source{src_x, src_y, src_x + cell_w, src_y + src_h};
  if (sideways || src_y >= deck_sheet::back_y) {
    dc.set_clip({x, y, x + std::min(width, full_w), y + shown_h});
    dc.stretch_bitmap(dest, mask, source, platform::RasterOp::and_op);
    dc.stretch_bitmap(dest, picture, source, platform::RasterOp::or_op);
    dc.clear_clip();
    return;
  }
  // A face is rebuilt over the stretched mask, so that its corner indices stay sharp.
  dc.set_clip({x, y, x + std::min(width, full_w), y + shown_h});
  dc.stretch_bitmap(dest, mask, source, platform::RasterOp::and_op);
  dc.clear_clip();
  draw_big_face(dc, x, y, width, shown_h, src_x, src_y, variant_of(picture));
}

void draw_card_face(platform::Canvas& dc, int suit, int rank, int variant, int x, int y, int height,
                    int may_enlarge, int width) {
  int deck = deck_style == 0 ? 0 : 1;
  if (variant < 0 || variant > 2) variant = deck_normal;
  bool big = big_cards_active && may_enlarge;
  int w = big ? card_width : deck_sheet::cell_width;
  if (width > 0 && width < w) w = width;
  int full_h = big ? card_height : deck_sheet::cell_height;
  draw_card(dc, deck_bitmaps[deck][variant], deck_masks[deck][variant], x, y, w, std::min(height, full_h),
            card_sprite_x(suit, rank), card_sprite_y(suit), may_enlarge);
}

void draw_card_back(platform::Canvas& dc, int x, int y, int sideways, int height, int may_enlarge, int width) {
  bool big = big_cards_active && may_enlarge;
  int w = big ? card_width : deck_sheet::cell_width;
  int h = big ? card_height : deck_sheet::cell_height;
  if (sideways) std::swap(w, h);
  if (width > 0 && width < w && !sideways) w = width;
  draw_card(dc, deck_bitmaps[0][deck_normal], deck_masks[0][deck_normal], x, y, w, std::min(height, h),
            sideways ? deck_sheet::sideways_back_x : deck_sheet::back_x, deck_sheet::back_y, may_enlarge);
}
