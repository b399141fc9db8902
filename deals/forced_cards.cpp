// Automatic play of forced cards.
// Invariant: a card is played only when the seat to act owns it and it is
// forced (the only card of the led suit at positions 2-4, or the last card at
// trick 13), and never the dummy's first card.
#include "deals/forced_cards.h"

#include "deals/deal_model.h"
#include "deals/declarer_play.h"
#include "deals/opener.h"
#include "script/token_state.h"
#include "shell/options.h"
#include "table/table_input.h"

void auto_play_forced_card() {
  if (current_trick == 1 && seat_to_act == partner_of(declarer)) return;
  if (autoplay_singletons != 1) return;
  if (script_autoplay != 1) {
    if (contract_made || contract_defeated || program_mode != 1 || movie_shown) return;
    if (valid_seat(seat_to_act) && seat_visibility[seat_to_act] == 1) return;
  }
  if (!valid_seat(seat_to_act)) return;
  int first_suit = 0, last_suit = -1;
  if (current_trick == 13 && trick_position >= 1 && trick_position <= 4) {
    first_suit = 1;
    last_suit = 4;
  } else if (current_trick >= 1 && current_trick <= 12 && trick_position >= 2 && trick_position <= 4) {
    const int led = led_suit[current_trick];
    if (valid_suit(led) && suit_length[seat_to_act][led] == 1) first_suit = last_suit = led;
  }
  for (int suit = first_suit; suit <= last_suit; ++suit)
    for (int rank = 14; rank >= 2; --rank)
      if (card_owner[suit][rank] == seat_to_act) {
        selected_rank = rank;
        selected_suit = suit;
        seat_to_play = seat_to_act;
        card_click_state = 0;
        commit_card();
        return;
      }
}
