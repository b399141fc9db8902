// Small declarer-play deals built in code for the play tests: hands, a defence
// script (play tree), defender rules, and helpers that act as the table
// window's 1027 handler and as the student.
#pragma once

#include <string>
#include <vector>

#include "deals/declarer_play.h"

// "SK" -> spade king; "H9", "CT" ...
int card(const char* name);
std::string card_name(int suit, int rank);

// Hands as "AKQ.J.T98.765" (spades.hearts.diamonds.clubs), all four seats.
void set_hands(const char* south, const char* west, const char* north, const char* east);
// A script node for seat's card below parent (null: the root, West's lead).
PlayNode* add_node(PlayNode* parent, int seat, const char* card_text, int type);
// Frees the tree and rules of an earlier fixture.
void clear_fixture();

// Deal A: 3NT by South, West leads the spade king; the script has a Dead end
// (South wins the first spade) and a Free end (South ducks, West goes on).
struct DealA {
  PlayNode* lead;      // W SK
  PlayNode* north_low; // N S4 (touches S5, S6)
  PlayNode* east;      // E S8
  PlayNode* south_ace; // S SA, Dead
  PlayNode* south_low; // S S2
  PlayNode* west_free; // W SQ, Free
};
DealA load_deal_a();
// Deal B: 4H by South; the lead is the script's only card (a Free node with
// pitch lists and a floating card), and three defender rules decide.
void load_deal_b();

// The table window's start of declarer play: South shown, the others hidden,
// start_play, and the program's opening lead.
void begin_declarer_play();
// The student's card, checked as the input layer checks it: the seat to play
// holds it and follows suit when it can. Returns false when not legal.
bool student_plays(int suit, int rank);
bool student_plays(const char* card_text);
// The student's legal cards now.
std::vector<int> student_legal_cards();
// True while the student is to play (the deal is not over).
bool student_to_play();
// A text dump of the tree (card, seat, type, depth per node, in pre-order).
std::string tree_text(const PlayNode* node);
