// The question's cards laid out by hand and suit as "Card Window" children of
// the question box. Nothing calls the layout, and the class is never
// registered, so in the running program no card window is ever made.
#pragma once

#include <vector>

#include "platform/geometry.h"

inline constexpr const char* card_window_class = "Card Window";

struct CardPlace {
  int card;             // suit x 20 + rank
  int hand;             // 0 first, 1 second hand of the question
  platform::Rect rect;  // in the box's client area
};

// Where the cards of the question in slot go in a width x height area: one
// column per hand that holds cards, in it one row per suit (spades, hearts,
// diamonds, clubs) a quarter of the height, the cards of a suit side by side
// at a thirteenth of the column's width.
std::vector<CardPlace> card_layout(int slot, int width, int height);

// Makes a card window (id: the card code) for each place inside the question
// box; returns how many were made (none while the class is not registered or
// there is no box). Earlier card windows of the box go first.
int lay_out_question_cards();
