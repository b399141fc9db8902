// Which lines the message box shows, from the pause, the trick and the
// result state (the box itself is drawn with the other table boxes).
#include "table/message_box.h"

#include <cstring>

#include "deals/deal_model.h"
#include "deals/play_messages.h"
#include "script/match_record.h"
#include "shell/languages.h"
#include "table/play_window.h"

// Turns the play state into up to three text lines for the box. message_box_lines reads the shared
// pause, trick and result variables afresh on each call and changes none of them, and
// rating_verdict supplies the first line of the rating box.
platform::Rect message_box_rect;

namespace {

// strnlen stops at the array's size, so a text that fills its array without a terminator is not
// read past the end.
std::string text_of(const char* text, std::size_t size) { return std::string(text, strnlen(text, size)); }

}  // namespace

const char* rating_verdict() {
  const bool made = contract_made == 1;
  switch (language_id) {
    case language_dutch: return made ? "Goed gespeeld !" : "Probeer opnieuw";
    case language_swedish: return made ? "Korrekt" : "Felaktigt spelat";
    case language_italian: return made ? "Bene!" : "Non corretta";
    default: return made ? "Correct" : "Incorrect";
  }
}

int message_box_lines(std::string lines[3]) {
  const bool complete = trick_position == 5;
  const bool result = rating_state < 0;
  if (trick_pause_count == 0 || !(complete || result)) return 0;
  if (rating_state == -2) {
    lines[0] = rating_verdict();
    lines[1] = text_of(result_word, sizeof result_word);
    return 2;
  }
  // k fixes the number of lines before any is written. A complete trick 5 with a result and a
  // board line outside mode 1 gives 1 + 2 = 3; the same in mode 1 gives 2, which leaves the board
  // line out.
  int k = (complete && current_trick > 0) ? 1 : 0;
  if (result) k += (board_result_line[0] != '\0' && program_mode != 1) ? 2 : 1;
  if (k == 0) return 0;
  int n = 0;
  if (complete && (k > 1 || !result)) lines[n++] = text_of(result_word, sizeof result_word);
  if (result && n < k) lines[n++] = text_of(play_result_text, sizeof play_result_text);
  if (n < k) lines[n++] = text_of(board_result_line, sizeof board_result_line);
  return n;
}
