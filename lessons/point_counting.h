// High-card and distribution points of the current question's hand, or of the
// counted seat's cards on the table (played cards included).
#pragma once

// Index 1..4 spades..clubs, 0 the total; after a count the total the question
// does not ask for is 0.
extern int suit_hcp[5];
extern int suit_distribution_points[5];

// what: 0 total, 1 high-card points, 2 distribution points.
enum : int { count_total = 0, count_high_cards = 1, count_distribution = 2 };

// The count for the current question over one suit (1..4) or, for any other
// suit value, all four; count_seat 0 becomes South first.
int count_points(int suit, int what);
// Cards of the counted hand in a suit (1..4), as count_points sees them.
int counted_suit_length(int suit);
// Fills the per-suit tables and their totals for the current question.
void count_points_by_suit();
// The number a point answer must equal: all suits, the question's point kind.
int question_points();
// Distribution points of a suit of n cards by method 0, 1 or 2.
int distribution_points(int n, int method);
