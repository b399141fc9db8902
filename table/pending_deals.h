// Table-window state and entry points that the deal subsystem uses, declared
// here until the table window's own headers hold them.
#pragma once

extern int rating_state;
void repaint_play_window(int now);
