// Stub definitions for script/pending_lessons.h.
#include "script/pending_lessons.h"

int topic_link_opened = 0;
int match_editor = 0;
