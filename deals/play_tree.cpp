// The play tree (linking stage).
#include "deals/play_tree.h"

PlayNode* current_node;
int current_child = -2;
int script_end_depth = 99;
int script_end_latch = 99;
int keep_script_nodes;

PlayNode* new_play_node() { return nullptr; }
int find_matching_child(PlayNode*, int, int, int) { return -1; }
void grow_play_tree(PlayNode*) {}
void apply_node_west_hand(PlayNode*) {}
void free_play_tree(PlayNode*) {}
void set_current_depth(PlayNode*) {}
void node_west_hand_from_table(PlayNode*) {}
int play_tree_node_count(const PlayNode*) { return 0; }
