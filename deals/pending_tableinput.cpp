// Stand-in definitions until the deal subsystem defines them.
#include "deals/pending_tableinput.h"

int movie_button_allowed = 0;
int deal_set_level = 0;
