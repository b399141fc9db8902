// The play tree of a declarer-play deal: the walk along the defence script as
// cards are played, touching-card matching, growth past the script's end, the
// West re-deal a node asks for, and freeing (whole, or only what play grew).
// Invariant: a node has at most 6 children, depth grows by one from parent to
// child, and every node added during play carries `grown` = 1, so pruning
// frees exactly those and never a node read from the deal file.
#pragma once

#include "deals/deal_model.h"

// Node of the last card played (the root before and right after the lead).
extern PlayNode* current_node;
// -1: current_node is the reference; 0 or more: the next card is
// current_node's child in that slot; -2 before the first deal of the run.
extern int current_child;
// Play index at which the script ended on the line being played; 99 none.
extern int script_end_depth;
extern int script_end_latch;
// 1: free_play_tree frees only the part grown beyond the script's end.
extern int keep_script_nodes;

// A node with every field cleared (no children, last_child -1), or null when
// memory runs out. Nodes are freed with free_play_tree.
PlayNode* new_play_node();
// Slot of the child of node whose card is (rank, suit) or touches it for seat
// (cards strictly between are played or seat's own); -1 none.
int find_matching_child(PlayNode* node, int seat, int rank, int suit);
// Whether a child of node was read from the deal file (not grown in play).
bool has_script_child(const PlayNode* node);
// Adds a child for the coming card when play is beyond the script's end
// (never beside children of the script).
void grow_play_tree(PlayNode* node);
// Re-deals the unplayed West and East cards so that West holds node's west_hand.
void apply_node_west_hand(PlayNode* node);
// Frees a subtree; with keep_script_nodes 1 only its grown nodes. Freeing the
// root whole sets play_tree_root (and current_node when it went) to null.
void free_play_tree(PlayNode* node);
// Frees the whole tree of the file that was open, script nodes included.
void free_play_tree_for_new_file();
inline constexpr int trick_of_play(int index) { return (index - 1) / 4 + 1; }
inline constexpr int position_of_play(int index) { return index % 4 == 0 ? 4 : index % 4; }
// Sets current_led_suit for the defender logic.
void set_current_depth(PlayNode* node);
// Writes West's cards (held or played) into node's west_hand, suit by suit.
void node_west_hand_from_table(PlayNode* node);
// The seat of a card below `parent` by the cards of the tree: West leads (no
// parent); after a trick's fourth card the trick's winner; else the next seat.
int next_card_seat(const PlayNode* parent);
// Unhooks node from its parent (the siblings keep slots 0..last_child) and
// frees it with everything below it.
void cut_play_node(PlayNode* node);
// Number of nodes below and including node (0 for null).
int play_tree_node_count(const PlayNode* node);
