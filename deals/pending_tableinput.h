// Content-opener state that the toolbar reads, declared here until the deal
// subsystem's own headers hold it.
#pragma once

extern int movie_button_allowed;  // 1 when the open deal allows the movie button
extern int deal_set_level;        // level of a deal chosen through the level index; 0 none
