// The step list: a tree of the positions of a lesson, meant for an editor
// that records them, and the routines that move along it and replay the
// script to one of them. Nothing in this system fills it: the opener only
// clears it, and step_list_broken stays 0.
#pragma once

inline constexpr int step_node_children = 8;

struct StepNode {
  int step = 0;    // the step count of the position
  int number = 0;  // pre-order number given by number_step_tree, from 1
  StepNode* parent = nullptr;
  int child_count = 0;
  StepNode* children[step_node_children] = {};
};

extern StepNode* step_list_root;      // null: the list is empty
extern StepNode* current_step_node;   // where the list stands
extern StepNode* saved_step_node;     // the position replay_to_saved_node returns to
extern int step_list_broken;          // 1 when a node could not be added
extern int current_step_node_number;  // the current node's number; 0 without a list

// A node for the step below parent (the root when parent is null and the
// list is empty); null when the parent has no room left.
StepNode* add_step_node(StepNode* parent, int step);
// Empties the list (the opener calls it for every script).
void clear_step_list();
void free_step_tree();
// The node after the current one in pre-order, which becomes current; null
// (and the current node kept) at the end of the list.
StepNode* next_step_node();
// The first node in pre-order with that step, which becomes current; null
// when there is none.
StepNode* seek_step_list(int step);
// Replays the script from its start to the node's step in step-list mode,
// as a step back does; 0 for no node.
int replay_to_step_node(StepNode* node);
int replay_to_saved_node();
// Numbers the nodes in pre-order from 1; returns how many there are.
int number_step_tree();
// Writes "<name>" in the user's data folder: a six-byte marker, then per node
// in pre-order its number, step, parent's number (0 for the root) and child
// count, each one byte shifted by the format offset. Numbers are given first.
// False when a field does not fit a byte or the file could not be written.
bool write_step_tree_file(const char* name);
