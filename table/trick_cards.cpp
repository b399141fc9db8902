// Trick cards: the cards of the current trick at their trick positions. The
// hovered quitted trick's box and the trick texts are not drawn yet.
#include "table/trick_cards.h"

#include <algorithm>

#include "deals/declarer_play.h"
#include "deals/deal_model.h"
#include "script/token_state.h"
#include "shell/options.h"
#include "table/card_flight.h"
#include "table/cards.h"
#include "table/table_geometry.h"

platform::Rect previous_trick_box_rect;

int whole_trick_flying() {
  return (flight_type == flight_trick_to_quitted || flight_type == flight_trick_to_quitted_sideways ||
          flight_type == flight_quitted_to_trick || flight_type == flight_quitted_to_trick_sideways)
             ? 1
             : 0;
}

namespace {

void draw_current_trick(platform::Canvas& dc) {
  if (pictures_of_cards != 1) return;
  if (current_trick < 1 || current_trick > 13 || opening_lead_in_flight == 1 || whole_trick_flying()) return;
  int last = std::min(trick_position - 1, 4);
  if (flight_to_trick == 1) last -= 1;  // the card still flying from its hand
  if (last < 1) return;
  const TrickPlay& leader = trick_table[current_trick][last];
  const bool texts_wanted = annotate_cards == 1 || yw_flag == 1;
  for (int p = 1; p <= last; ++p) {
    const TrickPlay& t = trick_table[current_trick][p];
    if (!valid_seat(t.player) || !valid_suit(t.suit) || !valid_rank(t.rank)) continue;
    int position = seat_to_screen(t.player);
    bool winning = texts_wanted && t.suit == leader.winner_suit && t.rank == leader.winner_rank;
    draw_card_face(dc, t.suit, t.rank, winning ? deck_highlighted : deck_normal, trick_card_position(position, 0),
                   trick_card_position(position, 1), card_height, 1);
  }
}

}  // namespace

void draw_trick_text(platform::Canvas& dc, int past, platform::WindowHandle) {
  if (past == 0) draw_current_trick(dc);
}
