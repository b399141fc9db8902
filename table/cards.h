// Cards and decks: the two deck sheets "WDECK" (deck 0, the Windows deck,
// with the row of backs) and "DECK2" (deck 1, Fancy), each in three variants
// (normal, dimmed face, highlighted face) with their transparency masks, the
// deck palette, and draw_card, which draws one card at the normal size or at
// the big-card size with its corner indices redrawn sharp.
//
// Invariant: masks and variants are made once per load, never per paint; a
// normal-size card is two block copies (mask AND, picture OR).
#pragma once

#include <array>
#include <string>

#include "deals/play_messages.h"
#include "platform/canvas.h"

// card_width, card_height and card_covered_height (71 x 96, covered 74; or
// 87 x 120, covered 91, with big cards active) come from set_card_size.

// Deck variants.
enum : int { deck_normal = 0, deck_dimmed = 1, deck_highlighted = 2 };
// [deck 0 WDECK, 1 DECK2][variant]
extern platform::Bitmap deck_bitmaps[2][3];
extern platform::Bitmap deck_masks[2][3];
extern std::array<platform::Colour, 256> deck_palette;
extern int deck_palette_size;

// Loads both decks with their variants, masks and the palette. The file
// "decks\<name><suffix>.bmp" of the language comes first, the resource of the
// deck's name second.
void load_deck_bitmaps();
// Cell of a card (suit 1-4, rank 2-14; suit 0 the backs).
int card_sprite_x(int suit, int rank);
int card_sprite_y(int suit);
// Draws a card or its top part (height the visible strip) at (x, y); a
// sideways card passes width = card height and height = card width. With
// may_enlarge and big cards active, the card is drawn at the big size.
void draw_card(platform::Canvas& dc, const platform::Bitmap& picture, const platform::Bitmap& mask,
               int x, int y, int width, int height, int src_x, int src_y, int may_enlarge);
// Convenience: a card face of the chosen deck and variant, or a back, drawn
// down to `height`; `width` (0 for the whole card) limits it to the strip
// left visible by the card laid over it.
void draw_card_face(platform::Canvas& dc, int suit, int rank, int variant, int x, int y, int height,
                    int may_enlarge, int width = 0);
void draw_card_back(platform::Canvas& dc, int x, int y, int sideways, int height, int may_enlarge, int width = 0);
// A mask (white where the key colour is) and the key pixels turned black.
platform::Bitmap make_mask(platform::Bitmap& picture, platform::Colour key);
platform::Bitmap make_mask_and_clear(platform::Bitmap& picture, platform::Colour key);
// Replaces every face-white index byte (118) of an 8-bit picture by index.
void recolour_bitmap_index(platform::Bitmap& picture, int index);
// The language suffix of the deck files ("EN" for any id outside 1-12).
std::string deck_language_suffix(int language);
