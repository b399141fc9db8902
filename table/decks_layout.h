// The layout of a deck sheet: where each card's cell lies, the sheet sizes and
// the palette indices the recolouring and the transparency rely on. The table
// painter and the deck-sheet maker both use these, so the sheets and the
// drawing code always agree to the pixel.
#pragma once

namespace deck_sheet {

inline constexpr int cell_width = 71;
inline constexpr int cell_height = 96;
inline constexpr int row_pitch = 98;
inline constexpr int sheet_width = 956;
inline constexpr int wdeck_height = 489;  // four suit rows and the row of backs
inline constexpr int deck2_height = 393;  // four suit rows only

// Palette indices of every sheet.
inline constexpr int key_index = 29;      // transparent, RGB(49,156,0)
inline constexpr int yellow_index = 116;  // RGB(255,255,49): highlighted face
inline constexpr int face_index = 118;    // the white of the card face
inline constexpr int grey_index = 121;    // RGB(192,192,192): dimmed face
inline constexpr int key_red = 49, key_green = 156, key_blue = 0;

// Left edge of a rank's cell (rank 2-14). The columns are 73 or 74 pixels
// apart, so that the thirteen cells fill the 956-pixel row with a gap between
// each two: 1, 74, 148, 222, 295, 369, 443, 517, 590, 663, 736, 809, 882.
inline constexpr int cell_x(int rank) {
  return (rank - 2) * 73 + 1 + (rank >= 4) + (rank >= 5) + (rank >= 7) + (rank >= 8) + (rank >= 9);
}

// Row of a suit (0 the backs, 1 spades, 2 hearts, 3 diamonds, 4 clubs): the
// sheet's rows are clubs, diamonds, spades, hearts, backs.
inline constexpr int suit_row(int suit) {
  constexpr int rows[5] = {4, 2, 3, 1, 0};
  return (suit >= 0 && suit <= 4) ? rows[suit] : 4;
}
inline constexpr int cell_y(int suit) { return suit_row(suit) * row_pitch + 1; }

// The inverses: the rank of the cell that starts at or left of x (2 left of
// every cell), and the suit of the row that starts at or above y (0 the backs).
inline constexpr int cell_rank(int x) {
  int rank = 2;
  while (rank < 14 && cell_x(rank + 1) <= x) ++rank;
  return rank;
}
inline constexpr int cell_suit(int y) {
  constexpr int suits[5] = {4, 3, 1, 2, 0};
  int row = (y - 1) / row_pitch;
  return suits[row < 0 ? 0 : (row > 4 ? 4 : row)];
}

// The upright back is the first cell of the back row; the back lying
// sideways (96 x 71) starts at the second column.
inline constexpr int back_x = 1;
inline constexpr int sideways_back_x = 74;
inline constexpr int back_y = 4 * row_pitch + 1;

}  // namespace deck_sheet
