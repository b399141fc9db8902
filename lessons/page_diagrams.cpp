// Hand and auction diagrams of the page text (to come): they take no room yet.
#include "lessons/page_diagrams.h"

DiagramExtent draw_hand_diagram(platform::Canvas&, const char*, int, const DiagramPlace& place) {
  return DiagramExtent{place.x, place.y, place.x, 0};
}

DiagramExtent draw_auction_diagram(platform::Canvas&, const char*, int, const DiagramPlace& place) {
  return DiagramExtent{place.x, place.y, place.x, 0};
}
