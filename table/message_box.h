// The lines of the blinking message box: the trick-winner text of a complete
// trick, the play result of a board, the board's match result, or the
// rating box of a declarer-play deal's end with its verdict.
#pragma once

#include <string>

#include "platform/geometry.h"

// The message box as last painted; empty when it was not drawn.
extern platform::Rect message_box_rect;

// The lines the box shows now (0 when it is not shown; the rating box always
// has two: the verdict and the rating word).
int message_box_lines(std::string lines[3]);
// "Correct" or "Incorrect" in the language, by contract_made.
const char* rating_verdict();
