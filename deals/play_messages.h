// The table's short play texts in the current language: the trick-winner text
// and the result word of a declarer-play deal (result_word), the play result of
// a movie board (play_result_text), and the card-size metrics.
// Invariant: both buffers always hold a NUL-terminated text that fits them;
// texts are Windows-1252 bytes.
#pragma once

extern char result_word[56];
extern char play_result_text[56];
extern int card_width;            // 71, or 87 with large cards
extern int card_height;           // 96, or 120
extern int card_covered_height;   // 74, or 91

// Trick-winner text of current_trick ("%s wins trick %i." in English).
void format_trick_winner();
void result_incorrect();
void result_correct();
void result_incomplete();
// Play result of a movie or match board, shown through the end-of-trick pause.
void show_play_result();
void set_card_size();
