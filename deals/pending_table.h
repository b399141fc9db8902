// Content-opener state that the table window reads, declared here until the
// deal subsystem's own headers hold it.
#pragma once

extern int movie_shown;    // 1 while the "Show bridge movie" view runs
extern int movie_allowed;  // 1 when the open file allows the movie view
