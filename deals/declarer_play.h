// The declarer play loop: starting play, the student's card (commit_card),
// the program's card (program_plays, message 1028), play_card with its
// completion of a trick, the selection helpers and the end of the deal.
// Invariant: no card is committed while a complete trick waits (trick_position
// 5); every card, whoever plays it, goes through play_card.
#pragma once

#include "deals/deal_model.h"
#include "deals/defender_choice.h"
#include "deals/play_tree.h"
#include "deals/take_back.h"
#include "deals/trick_search.h"

// [seat] suit of the seat's last committed card (1 at start).
extern int remembered_suit[5];
// [seat][suit] play index 4 x (trick - 1) + position at which the seat first
// failed to follow the suit; 0 while it has not.
extern int show_out_index[5][5];
// 1 while the opening lead is being played (the table keeps its layout).
extern int opening_lead_in_flight;

void start_play();
void commit_card();
// Selects the card (suit, rank) for the seat to play when that seat holds it,
// and with commit 1 plays it (commit_card). 1 when the card was taken.
int select_card_for_seat(int suit, int rank, int commit);
void program_plays();
void play_card();
void select_default_suit();
int first_card_of_selected_suit();
void select_highest_card();
void select_lowest_card();
void program_turn_check();
void finish_declarer_play();
// Claim (command 1048) in a declarer-play deal: ends a waiting trick, disables
// next and run to end, counts exactly whether North-South can still make the
// contract from the last card played, marks it made or defeated and ends the
// deal with its result word and result box.
void claim_declarer_play();
