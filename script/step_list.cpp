// The step list: see step_list.h.
#include "script/step_list.h"

#include <cstdint>
#include <vector>

#include "deals/byte_offset.h"
#include "platform/files.h"
#include "script/script_engine.h"
#include "script/script_state.h"
#include "script/stepping.h"
#include "table/repaint.h"

// Keeps a tree of script positions, walks it in pre-order and replays the script to a chosen node.
// Moving, searching, numbering and writing share one successor function that follows parent links,
// so they need no stack. The root owns the whole tree; the current and saved pointers only borrow
// nodes from it. Adding a node leaves its number at 0, so number_step_tree has to run before the
// tree is written.
StepNode* step_list_root = nullptr;
StepNode* current_step_node = nullptr;
StepNode* saved_step_node = nullptr;
int step_list_broken = 0;
int current_step_node_number = 0;

namespace {

const unsigned char step_tree_marker[6] = {'S', 'T', 'E', 'P', 'S', 26};

void free_node(StepNode* node) {
  if (!node) return;
  for (int i = 0; i < node->child_count; ++i) free_node(node->children[i]);
  delete node;
}

// Pre-order successor: first child, else the next sibling of the node or of
// the nearest ancestor that has one.
StepNode* successor(StepNode* node) {
  if (node->child_count > 0) return node->children[0];
  // With a root holding A and B, and C under A, the walk after C climbs to A and finds B; after B
  // it reaches the root, which has no parent, and ends.
  for (StepNode* at = node; at->parent; at = at->parent) {
    StepNode* parent = at->parent;
    for (int i = 0; i + 1 < parent->child_count; ++i)
      if (parent->children[i] == at) return parent->children[i + 1];
  }
  return nullptr;
}

// The number is a copy, so it goes stale when the tree is renumbered; number_step_tree refreshes
// it.
void set_current(StepNode* node) {
  current_step_node = node;
  current_step_node_number = node ? node->number : 0;
}

}  // namespace

StepNode* add_step_node(StepNode* parent, int step) {
  if (!parent) {
    if (step_list_root) return nullptr;
    step_list_root = new StepNode{};
    step_list_root->step = step;
    set_current(step_list_root);
    return step_list_root;
  }
  // A full parent is left unchanged; the broken mark stays until clear_step_list.
  if (parent->child_count >= step_node_children) {
    step_list_broken = 1;
    return nullptr;
  }
  StepNode* node = new StepNode{};
  node->step = step;
  node->parent = parent;
  parent->children[parent->child_count++] = node;
  // Unlike a new root, a child does not become current.
  return node;
}

void free_step_tree() {
  free_node(step_list_root);
  step_list_root = nullptr;
  saved_step_node = nullptr;
  set_current(nullptr);
}

void clear_step_list() {
  free_step_tree();
  step_list_broken = 0;
}

StepNode* next_step_node() {
  if (!current_step_node) return nullptr;
  StepNode* next = successor(current_step_node);
  if (next) set_current(next);
  return next;
}

StepNode* seek_step_list(int step) {
  for (StepNode* node = step_list_root; node; node = successor(node))
    if (node->step == step) {
      set_current(node);
      return node;
    }
  return nullptr;
}

int replay_to_step_node(StepNode* node) {
  if (!node) return 0;
  // Every deal reset of the replay clears the step list: the list is held
  // aside while the replay runs along it.
  StepNode* const root = step_list_root;
  StepNode* const saved = saved_step_node;
  const int broken = step_list_broken;
  // With the root null, a clear during the replay frees nothing of the held tree, so node stays
  // valid.
  step_list_root = nullptr;
  saved_step_node = nullptr;
  const int saved_mode = step_list_mode;
  step_list_mode = 1;
  stepping_back = 1;
  target_step = node->step;
  step_count = 0;
  quick_play = 2;
  // A negative selector replays segments 1 to n; after a reset target_segment is -1, and segment 1
  // is used.
  run_movie(-(target_segment >= 1 ? target_segment : 1));
  quick_play = 0;
  stepping_back = 0;
  step_list_mode = saved_mode;
  free_step_tree();  // anything the replay itself put there
  step_list_root = root;
  saved_step_node = saved;
  step_list_broken = broken;
  // Clearing the list also dropped the current node, so it is set again once the tree is back.
  set_current(node);
  update_nav_buttons();
  repaint_play_window(0);
  return 1;
}

int replay_to_saved_node() { return replay_to_step_node(saved_step_node); }

int number_step_tree() {
  int n = 0;
  for (StepNode* node = step_list_root; node; node = successor(node)) node->number = ++n;
  current_step_node_number = current_step_node ? current_step_node->number : 0;
  return n;
}

bool write_step_tree_file(const char* name) {
  std::vector<std::uint8_t> bytes(step_tree_marker, step_tree_marker + sizeof step_tree_marker);
  for (StepNode* node = step_list_root; node; node = successor(node)) {
    const int fields[4] = {node->number, node->step, node->parent ? node->parent->number : 0, node->child_count};
    for (int value : fields) {
      // A field that would not fit its byte is not written cut.
      if (value < 0 || value + format_byte_offset > 255) return false;
      // Bytes are gathered first, so a field out of range leaves no partial file.
      bytes.push_back(static_cast<std::uint8_t>(value + format_byte_offset));
    }
  }
  return platform::write_whole_file(name, bytes);
}
