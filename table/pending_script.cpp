// Stand-in definitions until the table window provides them.
#include "table/pending_script.h"

void set_table_window_title(const char*) {}
void set_script_pause_timer(int) {}
