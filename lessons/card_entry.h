// The entry of a deal's calls and cards as answers in a script (entry mode
// 2, which nothing sets): the entry boxes for the seat to act, the cards
// entered as answers, and the hooks that play and take-back call.
#pragma once

// 1 for a card that a seat was given because it was entered as an answer.
extern int entered_card_marks[5][15];

// Opens the card entry box (kind 99, "Enter card for %s:") or the call entry
// box (kind 1, "Enter bid for %s:") for the seat to act; only in entry mode 2.
void open_card_entry_box();
void open_call_entry_box();

// A legal call chosen in the call entry box goes into the auction; 1 when
// three passes ended it.
int enter_chosen_call();

// The card chosen in the card entry box for the seat to act: a card nobody
// holds becomes the seat's and is marked; a card of another seat is refused
// with "That is an illegal play.". 1 when the card was played.
int enter_card(int suit, int rank);

// Take-back of a card: clears its entered mark; 1 when it had one (its seat's
// suit length then stays as it is).
int clear_entered_card_mark(int suit, int rank);

// The card annotation of the entry position, kept by the annotation window,
// which is never created: storing has nothing to keep, showing nothing to show.
void store_card_annotation();
void show_card_annotation();

// After a card is played or taken back, and on command 104: does nothing.
void entry_box_hook();
