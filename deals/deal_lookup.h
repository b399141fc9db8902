// Opening a deal that the deal chooser names by its title and level.
#pragma once

// Finds the deal file of a chooser entry; beeps when there is none.
void find_deal_file(const char* title, int level);
