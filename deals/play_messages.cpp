// Play messages, result words and card size (filled in below).
#include "deals/play_messages.h"

char result_word[56];
char play_result_text[56];
int card_width = 71;
int card_height = 96;
int card_covered_height = 74;
int big_cards_active;

void format_trick_winner() {}
void result_incorrect() {}
void result_correct() {}
void result_incomplete() {}
void show_play_result() {}
void set_card_size() {}
