// Point counting and the answer reveal (to come).
#include "lessons/point_counting.h"

int suit_hcp[5];
int suit_distribution_points[5];

int count_points(int, int) { return 0; }
void count_points_by_suit() {}
int question_points() { return 0; }
void reveal_answer() {}
void set_answer_hand(int) {}
