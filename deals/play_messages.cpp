// Play messages, result words and card size, in the language of the run.
// Invariant: every text is formatted with program-made arguments only and cut
// to its buffer; languages without their own words use the English ones.
#include "deals/play_messages.h"

#include <cstdio>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "script/later_tokens.h"
#include "script/token_state.h"
#include "shell/languages.h"
#include "table/play_window.h"
#include "table/repaint.h"

// Builds the short messages of card play in the language of the run and sets the card size. The
// trick winner and the verdict on a play share result_word, so each call replaces the text before
// it. The line about tricks taken or claimed goes to play_result_text, and show_play_result also
// starts a timer and repaints the table. Each text is chosen by language_id, with English as the
// default case.
char result_word[56];
char play_result_text[56];
int card_width = 71;
int card_height = 96;
int card_covered_height = 74;

namespace {

// Each format must take the name first and the trick number second, because format_trick_winner
// passes them in that order to whichever is returned.
const char* trick_winner_format(int language) {
  switch (language) {
    case language_danish: return "%s tager stik %i";
    case language_dutch: return "%s wint slag %i";
    case language_french: return "%s fait levée %i"_cp1252;
    case language_german: return "%s gewinnt Stich %i";
    case language_italian: return "%s vince la presa %i";
    case language_spanish: return "%s gana la baza %i";
    case language_norwegian: return "%s vinner stikk %i.";
    case language_swedish: return "%s vinner stick %i";
    default: return "%s wins trick %i.";
  }
}

// One language's words for the three outcomes; the result_ functions below each copy one of them.
struct ResultWords {
  const char* made;
  const char* defeated;
  const char* incomplete;
};

ResultWords result_words(int language) {
  switch (language) {
    case language_danish: return {"Correct", "Ukorrekt", "Afbrudt"};
    case language_dutch: return {"Correct", "Fout", "Onvolledig"};
    case language_french: return {"Correct", "Incorrecte", "Incomplète"_cp1252};
    case language_german: return {"Richtig", "Falsch", "Unvollständig"_cp1252};
    case language_italian: return {"Bene!", "Non corretta", "Non giocata"};
    case language_spanish: return {"Correct", "Incorrecto", "Incompleto"};
    case language_norwegian: return {"Correct", "Ukorrekt", "Ufullstendig"};
    case language_swedish: return {"Correct", "Felaktigt spelat", "Oavslutad"};
    default: return {"Correct", "Incorrect", "Incomplete"};
  }
}

void set_result_word(const char* text) { std::snprintf(result_word, sizeof result_word, "%s", text); }

}  // namespace

void format_trick_winner() {
  // Any number outside 1 to 13 falls back to 13, so a current_trick of 14 after the last trick
  // still names the winner of trick 13.
  const int trick = current_trick >= 1 && current_trick <= 13 ? current_trick : 13;
  const int winner = trick_winner[trick];
  // Without a valid winner the name is empty, which keeps seat_names from being read out of range.
  const char* name = valid_seat(winner) ? seat_names[winner] : "";
  std::snprintf(result_word, sizeof result_word, trick_winner_format(language_id), name, trick);
}

void result_incorrect() { set_result_word(result_words(language_id).defeated); }
void result_correct() { set_result_word(result_words(language_id).made); }
void result_incomplete() { set_result_word(result_words(language_id).incomplete); }

// Picks one of three texts: passed out, tricks taken when all thirteen have been played, or tricks
// claimed when play stopped earlier.
void show_play_result() {
  int n = claimed_tricks;
  const int index = current_board - first_board;
  // With these settings the count comes from the board's stored result instead of the claim. The
  // index counts from first_board, so board 20 of a set starting at 17 reads entry 3; the range
  // tests guard the table.
  if (((hand_layout_loaded == 1 && entry_active == 0) || match_editor == 1) && index >= 0 && index < 64 &&
      (current_room == 0 || current_room == 1))
    n = board_tricks_made[current_room][index];
  rating_state = -1;
  const int language = language_id;
  char text[sizeof play_result_text];
  // Even a contract at the one level needs 6 + 1 = 7 tricks, so a smaller number means there was
  // no contract.
  if (tricks_needed < 7) {
    std::snprintf(text, sizeof text, "%s", language == language_italian ? "Tutti Passano" : "Passed out");
  } else if (current_trick == 14 || (current_trick == 13 && trick_position == 5)) {
    // Replaces the count chosen above with the tricks of declarer's side: seats 1 and 3 are South
    // and North.
    n = declarer == 1 || declarer == 3 ? ns_tricks : ew_tricks;
    switch (language) {
      case language_italian: std::snprintf(text, sizeof text, "%i prese realizzate", n); break;
      case language_dutch: std::snprintf(text, sizeof text, "%i slagen gewonnen", n); break;
      case language_danish: std::snprintf(text, sizeof text, "%i stik i alt", n); break;
      case language_swedish: std::snprintf(text, sizeof text, "Spelföraren tog %i stick"_cp1252, n); break;
      default:
        // English has its own singular; this default also serves the languages without a case in
        // this switch, such as German.
        if (n == 1)
          std::snprintf(text, sizeof text, "1 Trick taken");
        else
          std::snprintf(text, sizeof text, "%i Tricks taken", n);
    }
  } else {
    // Play ended early, so n is the claim or the board's stored result. The set of languages
    // differs from the switch above: German has its own words here.
    switch (language) {
      case language_dutch: std::snprintf(text, sizeof text, "Zuid claimt %i slagen", n); break;
      case language_italian: std::snprintf(text, sizeof text, "%i prese reclamate", n); break;
      case language_swedish: std::snprintf(text, sizeof text, "Anspråk: %i stick"_cp1252, n); break;
      case language_danish: std::snprintf(text, sizeof text, "Gør krav på %i stik "_cp1252, n); break;
      case language_german: std::snprintf(text, sizeof text, "%i Stiche beansprucht", n); break;
      default:
        if (n == 1)
          std::snprintf(text, sizeof text, "1 Trick claimed");
        else
          std::snprintf(text, sizeof text, "%i Tricks claimed", n);
    }
  }
  // Without a play window the text is dropped and play_result_text keeps its old content.
  if (play_window) {
    trick_pause_count = 1;
    platform::set_timer(play_window, trick_pause_timer, 400);
    // The text must be stored before the repaint is asked for, or the old line could be drawn.
    std::snprintf(play_result_text, sizeof play_result_text, "%s", text);
    repaint_table(0);
  }
}

void set_card_size() {
  if (big_cards_active) {
    // 71 * 1.25 is 88.75, cut to 88, less 1 gives 87; the height becomes 120 and the covered
    // height 91.
    card_width = static_cast<int>(71 * 1.25) - 1;
    card_height = static_cast<int>(96 * 1.25);
    card_covered_height = card_height - 29;
  } else {
    // The same values as the starting ones above, so switching big cards off restores them
    // exactly; change both places together.
    card_width = 71;
    card_height = 96;
    card_covered_height = 74;
  }
}
