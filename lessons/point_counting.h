// High-card and distribution points of a question's hand, and Tell me's reveal.
#pragma once

extern int suit_hcp[5];                  // 0 total, 1..4 spades..clubs
extern int suit_distribution_points[5];

int count_points(int suit, int what);
void count_points_by_suit();
int question_points();
void reveal_answer();
void set_answer_hand(int i);
