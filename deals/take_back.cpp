// Take-back of cards and calls (linking stage).
#include "deals/take_back.h"

void undo_card() {}
void undo_call() {}
