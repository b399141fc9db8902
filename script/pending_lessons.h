// Declarations the lessons code needs from the script engine until it has them.
#pragma once

extern int topic_link_opened;  // 1 after a file link opened a topic from the chapter
extern int match_editor;       // 1 while the match editor runs (never)
