// Table-window entry points the script engine uses, declared here until the
// table window's own headers hold them.
#pragma once

#include "table/card_flight.h"
#include "table/table_dormant.h"
#include "table/toolbar.h"

// Caption of the table window.
void set_table_window_title(const char* text);
// Timer 2 of the table window (the script's pause); 0 ms kills it.
void set_script_pause_timer(int milliseconds);
