// The text form of play lines and defender rules (see play_line_text.cpp for
// the form); nothing in the program calls it.
#pragma once

// A text starting with L builds the play tree (replacing any tree); any other
// text appends one defender rule (at most 30). 1 when the text was
// understood; otherwise 0, and no tree or rule is left of it.
int parse_play_line(const char* text);
