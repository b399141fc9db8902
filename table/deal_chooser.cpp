// The selection-screen set-up and the dormant deal chooser (see deal_chooser.h).
#include "table/deal_chooser.h"

int skill_level = 3;
int deal_index = 0;
int deal_sort = 0;
platform::WindowHandle user_id_box = nullptr;

void enter_deal_chooser() {}
void switch_to_play_window() {}
void start_deal_number(int) {}
void close_user_id_box() {}
