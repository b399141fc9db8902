// Cards and decks (being built).
#include "table/cards.h"

#include "table/decks_layout.h"

platform::Bitmap deck_bitmaps[2][3];
platform::Bitmap deck_masks[2][3];
std::array<platform::Colour, 256> deck_palette{};
int deck_palette_size = 0;

void load_deck_bitmaps() {}
int card_sprite_x(int suit, int rank) { return suit == 0 ? deck_sheet::back_x : deck_sheet::cell_x(rank); }
int card_sprite_y(int suit) { return deck_sheet::cell_y(suit); }
void draw_card(platform::Canvas&, const platform::Bitmap&, const platform::Bitmap&, int, int, int, int, int, int,
               int) {}
void draw_card_face(platform::Canvas&, int, int, int, int, int, int, int) {}
void draw_card_back(platform::Canvas&, int, int, int, int, int) {}
platform::Bitmap make_mask(platform::Bitmap& picture, platform::Colour key) {
  return platform::make_mask_from_colour(picture, key);
}
platform::Bitmap make_mask_and_clear(platform::Bitmap& picture, platform::Colour key) {
  return make_mask(picture, key);
}
void recolour_bitmap_index(platform::Bitmap&, int) {}
std::string deck_language_suffix(int language) {
  static const char* suffixes[12] = {"DA", "DU", "EN", "FR", "GE", "IT", "SP", "NO", "SW", "GR", "RO", "JA"};
  return (language >= 1 && language <= 12) ? suffixes[language - 1] : "EN";
}
