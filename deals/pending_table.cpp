// Stand-in definitions until the content opener provides them.
#include "deals/pending_table.h"

int movie_shown;
int movie_allowed;
