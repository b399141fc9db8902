// Empty lesson hooks that live code calls.
#include "lessons/dormant_lessons.h"

void book_closed_hook() {}
void next_chapter() {}
