// Deck sheets and card drawing: the cell of each card, the sheets the build
// draws, the variants and masks, the language files, and cards drawn at the
// normal and the big size.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/canvas.h"
#include "support/test_support.h"
#include "table/decks_layout.h"
#include "table_fixture.h"

namespace {

using namespace table_fixture;
using platform::Canvas;
using platform::rgb;

constexpr platform::Colour felt = rgb(0, 162, 0);

class Cards : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::set_program_folder(SELVARIN_SOURCE_CONTENT);
    language_id = 3;
    plain_table();
    create_drawing_fonts();
    load_deck_bitmaps();
  }
};

TEST(DeckCells, ColumnsAndRowsOfTheSheet) {
  const int expected[15] = {0, 0, 1, 74, 148, 222, 295, 369, 443, 517, 590, 663, 736, 809, 882};
  for (int rank = 2; rank <= 14; ++rank) EXPECT_EQ(card_sprite_x(1, rank), expected[rank]) << rank;
  EXPECT_EQ(card_sprite_y(0), 393);
  EXPECT_EQ(card_sprite_y(1), 197);
  EXPECT_EQ(card_sprite_y(2), 295);
  EXPECT_EQ(card_sprite_y(3), 99);
  EXPECT_EQ(card_sprite_y(4), 1);
  // Every cell fits in the sheet and no two overlap.
  for (int rank = 3; rank <= 14; ++rank) EXPECT_GE(deck_sheet::cell_x(rank), deck_sheet::cell_x(rank - 1) + 71);
  EXPECT_LE(deck_sheet::cell_x(14) + 71, deck_sheet::sheet_width);
  // A cell's corner leads back to its card (the big-card face finds its
  // corner indices this way).
  for (int suit = 0; suit <= 4; ++suit) EXPECT_EQ(deck_sheet::cell_suit(card_sprite_y(suit)), suit) << suit;
  for (int rank = 2; rank <= 14; ++rank) EXPECT_EQ(deck_sheet::cell_rank(card_sprite_x(1, rank)), rank) << rank;
}

TEST(DeckFiles, LanguageSuffix) {
  EXPECT_EQ(deck_language_suffix(10), "GR");  // Polish
  EXPECT_EQ(deck_language_suffix(1), "DA");
  EXPECT_EQ(deck_language_suffix(12), "JA");
  EXPECT_EQ(deck_language_suffix(0), "EN");
  EXPECT_EQ(deck_language_suffix(13), "EN");
  EXPECT_EQ(deck_language_suffix(-4), "EN");
}

TEST_F(Cards, SheetsLoadWithTheirSizesAndPalette) {
  ASSERT_TRUE(deck_bitmaps[0][0].valid());
  ASSERT_TRUE(deck_bitmaps[1][0].valid());
  EXPECT_EQ(deck_bitmaps[0][0].width(), 956);
  EXPECT_EQ(deck_bitmaps[0][0].height(), 489);
  EXPECT_EQ(deck_bitmaps[1][0].height(), 393);
  EXPECT_EQ(deck_palette_size, 256);
  EXPECT_EQ(deck_palette[deck_sheet::key_index], rgb(49, 156, 0));
  EXPECT_EQ(deck_palette[deck_sheet::yellow_index], rgb(255, 255, 49));
  EXPECT_EQ(deck_palette[deck_sheet::grey_index], rgb(192, 192, 192));
}

// A card drawn on felt: the corner shows the felt, the face is the variant's
// colour, and the index in the corner is the suit's colour.
TEST_F(Cards, NormalCardHasTransparentCornerAndIndex) {
  struct Case {
    int variant;
    platform::Colour face;
  } cases[] = {{deck_normal, rgb(255, 255, 255)}, {deck_highlighted, rgb(255, 255, 49)}, {deck_dimmed, rgb(192, 192, 192)}};
  for (const Case& c : cases) {
    Canvas dc = Canvas::create(120, 140);
    dc.fill_rect({0, 0, 120, 140}, felt);
    draw_card_face(dc, 2, 13, c.variant, 10, 10, 96, 1);  // king of hearts
    EXPECT_EQ(dc.pixel(10, 10), felt) << c.variant;          // rounded corner
    EXPECT_EQ(dc.pixel(10 + 70, 10 + 95), felt) << c.variant;
    EXPECT_EQ(dc.pixel(10 + 35, 10 + 3), c.face) << c.variant;  // face above the picture
    // The corner index: red pixels in the top-left 12 x 30 of a heart.
    int red = 0;
    for (int y = 12; y < 40; ++y)
      for (int x = 11; x < 22; ++x)
        if (dc.pixel(x, y) == rgb(204, 0, 0)) ++red;
    EXPECT_GT(red, 20) << c.variant;
  }
  // Spades index in black.
  Canvas dc = Canvas::create(100, 120);
  dc.fill_rect({0, 0, 100, 120}, felt);
  draw_card_face(dc, 1, 14, deck_normal, 0, 0, 96, 1);
  int black = 0;
  for (int y = 2; y < 30; ++y)
    for (int x = 1; x < 12; ++x)
      if (dc.pixel(x, y) == rgb(0, 0, 0)) ++black;
  EXPECT_GT(black, 20);
}

TEST_F(Cards, OverlappedCardDrawsOnlyItsStrip) {
  Canvas dc = Canvas::create(100, 120);
  dc.fill_rect({0, 0, 100, 120}, felt);
  draw_card_face(dc, 3, 9, deck_normal, 0, 0, 30, 1);
  EXPECT_EQ(dc.pixel(30, 20), rgb(255, 255, 255));
  EXPECT_EQ(dc.pixel(30, 40), felt);
}

// The ten's index reads whole in the strip an overlapped card shows in a
// hand: in both decks, with normal and with big cards.
TEST_F(Cards, TheTensIndexFitsInTheStripOfAnOverlappedCard) {
  for (int style : {0, 1})
    for (int big : {0, 1}) {
      deck_style = style;
      large_layout = big;
      big_cards_active = big;
      set_card_size();
      play_window_layout();
      const int step = hand_card_step();
      Canvas dc = Canvas::create(card_width + 4, card_height + 4);
      for (int suit : {1, 2}) {
        dc.fill_rect({0, 0, card_width + 4, card_height + 4}, felt);
        draw_card_face(dc, suit, 10, deck_normal, 0, 0, card_height, 1);
        if (suit == 2) dc.save_png(test_support::output_folder() / ("card_ten_" + std::to_string(style) + std::to_string(big) + ".png"));
        // The index figures: the top corner, left of the pips, right of the
        // border (a big card's pips start below its index rows, so its whole
        // corner is searched).
        int right = -1;
        const int corner_right = card_width * (big ? 40 : 21) / 100;
        for (int y = 2; y < card_height * 15 / 100; ++y)
          for (int x = 2; x < corner_right; ++x) {
            const platform::Colour c = dc.pixel(x, y);
            if (c != rgb(255, 255, 255) && c != felt) right = std::max(right, x);
          }
        ASSERT_GT(right, 2) << style << big << suit;
        EXPECT_LT(right, step - 1) << "deck " << style << (big ? " big" : " normal") << " suit " << suit;
      }
    }
  deck_style = 1;
  large_layout = big_cards_active = 0;
  set_card_size();
  play_window_layout();
}

TEST_F(Cards, BacksComeFromTheWindowsDeck) {
  deck_style = 1;
  Canvas dc = Canvas::create(120, 120);
  dc.fill_rect({0, 0, 120, 120}, felt);
  draw_card_back(dc, 0, 0, 0, 96, 1);
  EXPECT_EQ(dc.pixel(0, 0), felt);
  EXPECT_EQ(dc.pixel(35, 48) == rgb(32, 64, 176) || dc.pixel(35, 48) == rgb(112, 152, 232), true);
  Canvas side = Canvas::create(120, 120);
  side.fill_rect({0, 0, 120, 120}, felt);
  draw_card_back(side, 0, 0, 1, 71, 1);
  EXPECT_NE(side.pixel(90, 35), felt);  // 96 wide lying sideways
  EXPECT_EQ(side.pixel(50, 80), felt);  // 71 high
}

TEST_F(Cards, BigCardIsRebuiltAtItsSize) {
  big_cards_active = 1;
  set_card_size();
  ASSERT_EQ(card_width, 87);
  Canvas dc = Canvas::create(140, 160);
  dc.fill_rect({0, 0, 140, 160}, felt);
  draw_card_face(dc, 1, 12, deck_normal, 10, 10, card_height, 1);
  EXPECT_EQ(dc.pixel(10, 10), felt);                       // corner stays transparent
  EXPECT_NE(dc.pixel(10 + 86, 10 + 100), felt);             // the card reaches 87 x 120
  EXPECT_EQ(dc.pixel(10 + 88, 10 + 60), felt);
  EXPECT_EQ(dc.pixel(10 + 40, 10 + 119 + 2), felt);
  EXPECT_EQ(dc.pixel(10 + 43, 10), rgb(0, 0, 0));  // the face's outline is black
  int black = 0;  // the rank letter in the corner
  for (int y = 12; y < 36; ++y)
    for (int x = 12; x < 30; ++x)
      if (dc.pixel(x, y) == rgb(0, 0, 0)) ++black;
  EXPECT_GT(black, 20);
  big_cards_active = 0;
  set_card_size();
}

TEST_F(Cards, LanguageFileReplacesTheBuiltInSheet) {
  // A user's decks\DECK2GR.bmp (read for Polish) is a plain 956 x 393 sheet
  // whose every pixel is index 7.
  const int w = 956, h = 393;
  std::vector<std::uint8_t> bmp;
  auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) bmp.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
  auto put16 = [&](int v) { bmp.push_back(static_cast<std::uint8_t>(v)); bmp.push_back(static_cast<std::uint8_t>(v >> 8)); };
  bmp = {'B', 'M'};
  put32(14 + 40 + 1024 + w * h); put32(0); put32(14 + 40 + 1024);
  put32(40); put32(w); put32(h); put16(1); put16(8); put32(0); put32(w * h); put32(0); put32(0); put32(256); put32(0);
  for (int i = 0; i < 256; ++i) { bmp.push_back(static_cast<std::uint8_t>(i)); bmp.push_back(7); bmp.push_back(9); bmp.push_back(0); }
  bmp.insert(bmp.end(), static_cast<size_t>(w) * h, 7);
  ASSERT_TRUE(platform::write_whole_file("decks\\DECK2GR.bmp", bmp));
  language_id = 10;
  load_deck_bitmaps();
  EXPECT_EQ(deck_bitmaps[1][0].pixel(100, 100), rgb(9, 7, 7));
  // The palette stays the built-in Fancy sheet's.
  EXPECT_EQ(deck_palette[deck_sheet::key_index], rgb(49, 156, 0));
  EXPECT_EQ(deck_palette[deck_sheet::yellow_index], rgb(255, 255, 49));
  EXPECT_EQ(deck_bitmaps[0][0].height(), 489);  // no WDECKGR: the built-in sheet
  platform::delete_file("decks\\DECK2GR.bmp");
  language_id = 3;
  load_deck_bitmaps();
}

}  // namespace
