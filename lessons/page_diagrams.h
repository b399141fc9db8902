// Hand and auction diagrams inside the page text (^@ ... @ and ^! ... @).
#pragma once

namespace platform { class Canvas; }

struct DiagramPlace {
  int x = 0;        // where the diagram starts
  int y = 0;
  int measuring = 0;  // 1: lay out only, draw nothing
};

struct DiagramExtent {
  int left = 0;
  int top = 0;
  int right = 0;    // x where the text goes on
  int bottom = 0;   // y where the next line starts (0: no pending bottom)
};

// text[0..length) is the diagram's syntax between "^@" (or "^!") and "@".
DiagramExtent draw_hand_diagram(platform::Canvas& dc, const char* text, int length,
                                const DiagramPlace& place);
DiagramExtent draw_auction_diagram(platform::Canvas& dc, const char* text, int length,
                                   const DiagramPlace& place);
