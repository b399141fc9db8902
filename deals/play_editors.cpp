// Dormant play editors and empty hooks (linking stage).
#include "deals/play_editors.h"

int open_command;

void open_rules_editor() {}
int rules_editor_proc(int, int, int) { return 0; }
void rules_editor_command(int) {}
int show_rule_text(int, char* out, int size) {
  if (size > 0) out[0] = 0;
  return 0;
}
void open_tree_editor() {}
void refresh_tree_editor() {}
int tree_editor_proc(int, int, int) { return 0; }
void tree_editor_command(int) {}
int describe_tree_node(const PlayNode*, char* out, int size) {
  if (size > 0) out[0] = 0;
  return 0;
}
int trick_end_proc(int, int, int) { return 0; }
void return_to_lesson() {}
void after_card_hook() {}
void after_result_hook() {}
void selection_hook() {}
void annotation_hook() {}
void autoplay_after_pause_hook() {}
void startup_deal_hook() {}
void play_sound_hook() {}
void name_file_stub() {}
int open_kind_stub() { return 0; }
