// The listed search as a reference for the trick search's quick mode.
#pragma once

constexpr int reference_gave_up = -100;

// The result of the listed search from the last played card (trick,
// position), or reference_gave_up after `limit` positions.
int reference_search(int trick, int position, bool quick, long limit);
