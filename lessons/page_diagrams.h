// Hand and auction diagrams inside the page text (^@ ... @ and ^! ... @),
// drawn at the painter's current position. The text goes on at the
// diagram's right edge and the next line starts at its bottom.
// Invariant: with `measuring` set nothing is drawn, and the extent is the
// same as the drawn diagram's.
#pragma once

#include "platform/geometry.h"

namespace platform { class Canvas; }

struct DiagramPlace {
  int x = 0;          // where the diagram starts
  int y = 0;
  int measuring = 0;  // 1: lay out only, draw nothing
  int in_box = 0;     // 1 inside a box (either pass)
  int box_top = -1;   // inside a box: its top once fixed, else -1
  int page_right = 800;
  int unit = 20;      // the page's line unit while it is painted
  platform::Colour text_colour = platform::rgb(0, 0, 0);
  platform::Colour highlight = platform::rgb(255, 255, 255);
  platform::Colour background = platform::rgb(255, 255, 255);
  // The panel quiz's panes squeeze hand diagrams: the hands' places to this
  // share of their distance from the left edge, South this many rows below
  // North.
  double squeeze = 1.0;
  int south_rows = 6;
};

struct DiagramExtent {
  int left = 0;
  int top = 0;
  int right = 0;    // x where the text goes on
  int bottom = 0;   // y where the next line starts (0: no pending bottom)
  // Hand diagrams: where each hand (1..4) was placed, -1 when not shown.
  int hand_x[5] = {-1, -1, -1, -1, -1};
  int hand_y[5] = {-1, -1, -1, -1, -1};
  // Auction diagrams: the last row counted (0 the headings).
  int last_row = 0;
};

// text[0..length) is the diagram's syntax between "^@" (or "^!") and "@".
DiagramExtent draw_hand_diagram(platform::Canvas& dc, const char* text, int length,
                                const DiagramPlace& place);
DiagramExtent draw_auction_diagram(platform::Canvas& dc, const char* text, int length,
                                   const DiagramPlace& place);

// The words of the auction diagram in the current language.
struct AuctionWords {
  const char* notrump;
  const char* pass;
  const char* double_call;
  const char* redouble;
};
AuctionWords auction_diagram_words(int language);
// The heading of a seat's column: the seat name of the language (Japanese
// its own, in Shift-JIS); empty for no seat.
const char* diagram_seat_heading(int seat);
