// Stand-in definition until the script engine defines it.
#include "script/pending_tableinput.h"

int match_editor = 0;
