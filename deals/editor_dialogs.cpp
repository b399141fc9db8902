// The dialogs of the rules editor ("Rules") and the play-tree editor ("LRT"):
// modeless windows over the table whose controls send the editors' commands
// by id, and which show the selected rule or node again after each one.
// Nothing in the running program opens them (open_command 1086 is never set).
#include <cstdio>
#include <cstring>
#include <string>

#include "deals/play_editors.h"
#include "deals/play_tree.h"
#include "platform/controls.h"
#include "shell/language_tables.h"
#include "table/play_window.h"
#include "table/repaint.h"

// Builds two modeless editor dialogs from lists of control specs and keeps what they show in step
// with the editors' global state. Both window procedures pass their messages to editor_proc, which
// turns a control or list choice into a command id, runs the command, refreshes the dialog and
// repaints the table. The refresh functions rewrite the controls from the selected rule or node,
// so the controls hold no state of their own. While a picking flag is set, editor_pick_card moves
// cards between the defenders and the refresh functions disable all the editing controls except
// Done.
platform::WindowHandle rules_editor_window = nullptr;
platform::WindowHandle tree_editor_window = nullptr;

namespace {

using platform::ControlKind;

platform::ControlSpec control(ControlKind kind, int id, const std::string& text, int x, int y, int width,
                              int height, bool group_start = false) {
  platform::ControlSpec c;
  c.kind = kind;
  c.id = static_cast<unsigned>(id);
  c.text = text;
  c.rect = platform::rect_of_size(x, y, width, height);
  c.group_start = group_start;
  return c;
}

// Opens a modeless editor, or fronts the one already open.
void open_editor(platform::WindowHandle& window, const platform::DialogSpec& spec, platform::DialogProc procedure) {
  // One window per editor: when it is already open the new spec is dropped and the window only
  // gets the focus, keeping its selection and any pick under way.
  if (platform::is_window(window)) {
    platform::set_focus(window);
    return;
  }
  window = platform::create_modeless_dialog(play_window, spec, procedure);
}

// Cards as suit groups: "S KQ9 H J2 D - C T95".
std::string cards_text(const int* codes, int count) {
  std::string text;
  for (int suit = 1; suit <= 4; ++suit) {
    if (suit > 1) text += ' ';
    text += suit_letters[suit];
    text += ' ';
    // The length before the suit's cards are added; if it has not grown after the rank loop, the
    // suit is void and gets a dash.
    std::size_t before = text.size();
    // Ranks form the outer loop, so cards come out from the ace down whatever their order in the
    // list.
    for (int rank = 14; rank >= 2; --rank)
      for (int i = 0; i < count; ++i) {
        // An entry above 100 is a card already used: 100 comes off and it is shown like the
        // others.
        int code = codes[i] > 100 ? codes[i] - 100 : codes[i];
        if (valid_card_code(code) && code_suit(code) == suit && code_rank(code) == rank) {
          text += script_rank_letters[rank];
          // A card listed twice is written once.
          break;
        }
      }
    if (text.size() == before) text += '-';
  }
  return text;
}

// The selected rule, or null when the index lies outside the rules in use, as it does when there
// are none; callers must test for null.
int* shown_rule() {
  return rules_editor_rule >= 0 && rules_editor_rule <= defender_rules_last ? defender_rules[rules_editor_rule]
                                                                              : nullptr;
}

// The rule's West hand dealt to West, the other defenders' cards to East.
void deal_rule_west_hand(const int* rule) {
  // A rule whose first West card is not a valid code has no hand to deal, and the table stays as
  // it is.
  if (!valid_card_code(rule[37])) return;
  // The play tree's own routine does the dealing, so the rule's thirteen cards, entries 37 to 49,
  // are lent to a temporary node.
  PlayNode holder{};
  for (int i = 0; i < 13; ++i) holder.west_hand[i] = rule[37 + i];
  apply_node_west_hand(&holder);
  if (program_mode != 1) count_suit_lengths(1, 4, 1, 4);
}

// What the two editors' procedures share: the window, the pick under way,
// the list whose entry n stands for command list_first + n, and what shows
// the dialog again and runs a command.
struct EditorDialog {
  // Points at the editor's global handle, so the shared procedure can set it on creation and clear
  // it on destruction.
  platform::WindowHandle* window;
  int* picking;
  int list_id;
  int list_first;
  void (*refresh)();
  void (*command)(int);
};

// Returns 1 for a message dealt with here and 0 for one left to the default handling.
long editor_proc(const EditorDialog& editor, platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam) {
  if (message == platform::msg_init_dialog) {
    *editor.window = dialog;
    *editor.picking = 0;
    // The refresh finds its window through the global handle, which therefore has to be stored
    // first; create_modeless_dialog may not have returned yet.
    editor.refresh();
    return 1;
  }
  if (message == platform::msg_destroy) {
    // The handle is cleared only if it still names this dialog, so a late destroy cannot erase a
    // newer window's handle.
    if (*editor.window == dialog) *editor.window = nullptr;
    *editor.picking = 0;
    return 1;
  }
  if (message != platform::msg_command) return 0;
  int item = static_cast<int>(platform::low_word(wparam));
  if (item == editor.list_id) {
    const int index = platform::list_selection(dialog, static_cast<unsigned>(editor.list_id));
    // The list also reports events other than a changed selection; these, and an empty selection,
    // are swallowed without running a command.
    if (platform::high_word(wparam) != platform::dialog_changed || index < 0) return 1;
    item = editor.list_first + index;
  }
  if (item == platform::answer_cancel) return 0;  // Escape or the frame: closes the editor
  editor.command(item);
  // Refreshing the rules editor can deal the rule's West hand, so the table is repainted only
  // afterwards.
  editor.refresh();
  if (play_window_exists()) repaint_play_window(0);
  return 1;
}

}  // namespace

// ---- rules editor ------------------------------------------------------------

void open_rules_editor() {
  // Rules may have been removed since the last time, so the selection is pulled back to the last
  // rule, or to 0 when none are left.
  if (rules_editor_rule > defender_rules_last) rules_editor_rule = defender_rules_last < 0 ? 0 : defender_rules_last;
  platform::DialogSpec spec;
  spec.caption = "Rules";
  spec.width = 520;
  spec.height = 330;
  auto& c = spec.controls;
  c.push_back(control(ControlKind::drop_down_list, rules_list_id, "", 10, 10, 120, 24));
  c.push_back(control(ControlKind::static_text, rules_text_id, "", 140, 10, 370, 150));
  // The flag on West starts a new radio group; East joins it, and the next flagged button ends it.
  c.push_back(control(ControlKind::radio_button, rules_actor_west, "West", 10, 170, 70, 20, true));
  c.push_back(control(ControlKind::radio_button, rules_actor_east, "East", 80, 170, 70, 20));
  for (int i = 0; i < 5; ++i)
    c.push_back(control(ControlKind::radio_button, rules_action_pitch + i, rules_action_texts[i], 10 + 80 * i, 196,
                        78, 20, i == 0));
  // "Low", the thirteen ranks, "High".
  for (int i = 0; i < 15; ++i) {
    // Low starts at 10, the first rank at 60 and High (i = 14) at 60 + 30 * 13 = 450.
    const int x = i == 0 ? 10 : 60 + 30 * (i - 1);
    c.push_back(control(ControlKind::radio_button, rules_rank_low + i, rules_rank_texts[i], x, 222,
                        i == 0 || i == 14 ? 48 : 30, 20, i == 0));
  }
  // The order of the captions must match the command ids, which count up from rules_add_rule.
  const char* const buttons[] = {"Add rule", "Delete rule", "Add condition", "Remove condition", "West hand", "Done"};
  for (int i = 0; i < 6; ++i)
    c.push_back(control(ControlKind::push_button, rules_add_rule + i, buttons[i], 10 + 84 * i, 260, 80, 28));
  c.back().visible = false;  // Done: only while West's hand is picked
  open_editor(rules_editor_window, spec, rules_editor_proc);
}

void refresh_rules_editor() {
  platform::WindowHandle d = rules_editor_window;
  if (!platform::is_window(d)) return;
  platform::list_clear(d, rules_list_id);
  char line[400];
  for (int r = 0; r <= defender_rules_last; ++r) {
    rules_editor_list_text(r, line, sizeof line);
    platform::list_add(d, rules_list_id, line);
  }
  const int* rule = shown_rule();
  platform::list_select(d, rules_list_id, rule ? rules_editor_rule : -1);
  if (rule)
    show_rule_text(rules_editor_rule, line, sizeof line);
  else
    line[0] = 0;
  platform::set_item_text(d, rules_text_id, line);

  // The action: its seat, its kind (pitch or a suit) and a suit card's rank.
  const int action = rule ? (rule[36] > 100 ? rule[36] - 100 : rule[36]) : 0;
  // Seat 2 is West and 4 is East; with no rule selected the last chosen seat is kept.
  if (rule) rules_editor_actor = rule[36] > 100 ? 4 : 2;
  platform::check_radio(d, rules_actor_west, rules_actor_east, rules_editor_actor == 4 ? rules_actor_east : rules_actor_west);
  // East's actions carry 100 more. 145 gives East and action 45, so suit 45 / 20 = 2 and rank 45 %
  // 20 = 5; action 1 is a pitch and yields suit 0.
  const int suit = action / 20;
  // The suit buttons follow the pitch button in suit order; 0, an id outside the group, stands for
  // no choice.
  const int kind = action == 1 ? rules_action_pitch : valid_suit(suit) ? rules_action_pitch + suit : 0;
  platform::check_radio(d, rules_action_pitch, rules_action_club, static_cast<unsigned>(kind));
  const int rank = action % 20;
  // Rank 0 is Low and 15 is High. The others sit one button after Low onwards: rank 2 gives
  // rules_rank_low + 1, rank 14 gives + 13.
  const int rank_item = !valid_suit(suit) ? 0 : rank == 0 ? rules_rank_low : rank == 15 ? rules_rank_high : rules_rank_low + rank - 1;
  platform::check_radio(d, rules_rank_low, rules_rank_high, static_cast<unsigned>(rank_item));

  const bool picking = rules_editor_picking_west_hand == 1;
  for (int id = rules_actor_west; id <= rules_actor_east; ++id) platform::enable_item(d, id, rule && !picking);
  for (int id = rules_action_pitch; id <= rules_action_club; ++id) platform::enable_item(d, id, rule && !picking);
  // Only a suit card has a rank, so these stay disabled for a pitch.
  for (int id = rules_rank_low; id <= rules_rank_high; ++id) platform::enable_item(d, id, valid_suit(suit) && !picking);
  // Index 29 is the last one allowed, which makes thirty rules at most.
  platform::enable_item(d, rules_add_rule, defender_rules_last < 29 && !picking);
  for (int id = rules_delete_rule; id <= rules_west_hand; ++id) platform::enable_item(d, id, rule && !picking);
  platform::enable_item(d, rules_list_id, !picking);
  platform::show_item(d, rules_done, picking);
  // During a pick the cards on the table are the user's unfinished hand, and dealing the stored
  // one would undo it.
  if (rule && !picking) deal_rule_west_hand(rule);
}

long rules_editor_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  static const EditorDialog rules{&rules_editor_window, &rules_editor_picking_west_hand, rules_list_id,
                                  rules_select_first, refresh_rules_editor, rules_editor_command};
  return editor_proc(rules, dialog, message, wparam);
}

// ---- play-tree editor ----------------------------------------------------------

void open_tree_editor() {
  // A fresh window starts at the root; an open one keeps its node.
  if (!platform::is_window(tree_editor_window)) tree_editor_node = play_tree_root;
  platform::DialogSpec spec;
  spec.caption = "LRT";
  spec.width = 440;
  spec.height = 300;
  auto& c = spec.controls;
  c.push_back(control(ControlKind::static_text, tree_card_id, "", 10, 10, 60, 20));
  c.push_back(control(ControlKind::static_text, tree_who_id, "", 80, 10, 120, 20));
  c.push_back(control(ControlKind::static_text, tree_level_id, "", 10, 34, 100, 20));
  c.push_back(control(ControlKind::static_text, tree_trick_id, "", 120, 34, 100, 20));
  c.push_back(control(ControlKind::static_text, tree_in_trick_id, "", 230, 34, 100, 20));
  c.push_back(control(ControlKind::drop_down_list, tree_type_list_id, "", 10, 60, 100, 24));
  c.push_back(control(ControlKind::static_text, tree_west_hand_id, "", 10, 92, 420, 20));
  c.push_back(control(ControlKind::static_text, tree_pitch_id, "", 10, 116, 420, 44));
  const char* const buttons[] = {"Start line", "Add child", "Delete branch", "Forward",
                                 "Back",       "West hand", "Pitch lists",   "Done"};
  // Four buttons to a row: i = 5 lands at x = 115, y = 206.
  for (int i = 0; i < 8; ++i)
    c.push_back(control(ControlKind::push_button, tree_start_line + i, buttons[i], 10 + 105 * (i % 4),
                        170 + 36 * (i / 4), 100, 28));
  c.back().visible = false;  // Done: only while a hand is picked
  open_editor(tree_editor_window, spec, tree_editor_proc);
}

void refresh_tree_editor() {
  platform::WindowHandle d = tree_editor_window;
  if (!platform::is_window(d)) return;
  // Without a selected node the root is shown; that can be null too, hence the node tests below.
  const PlayNode* node = tree_editor_node ? tree_editor_node : play_tree_root;
  // The node's description, a field a line: card, who, level, trick, in trick.
  char text[300];
  describe_tree_node(node, text, sizeof text);
  char* line = text;
  // Cuts the text at each line break and fills consecutive control ids; if lines run out, the
  // remaining controls are emptied.
  for (int id = tree_card_id; id <= tree_in_trick_id; ++id) {
    char* end = line ? std::strchr(line, '\n') : nullptr;
    if (end) *end = 0;
    platform::set_item_text(d, static_cast<unsigned>(id), line ? line : "");
    line = end ? end + 1 : nullptr;
  }
  platform::list_clear(d, tree_type_list_id);
  for (const char* type : {"Bound", "Dead", "Free"}) platform::list_add(d, tree_type_list_id, type);
  platform::list_select(d, tree_type_list_id, node && node->node_type >= 0 && node->node_type <= 2 ? node->node_type : -1);
  platform::set_item_text(d, tree_west_hand_id, node ? "West: " + cards_text(node->west_hand, 13) : "");
  // Pitch lists use entries 1 to 13, so reading starts one past the array's start, unlike the West
  // hand.
  platform::set_item_text(d, tree_pitch_id,
                          node ? "West pitches: " + cards_text(node->pitch_west + 1, 13) +
                                     "\nEast pitches: " + cards_text(node->pitch_east + 1, 13)
                               : "");

  const bool picking = tree_editor_picking != 0;
  // A root of rank 0 holds no card yet, and only then can a line be started.
  const bool started = play_tree_root && play_tree_root->rank != 0;
  platform::enable_item(d, tree_start_line, !started && !picking);
  // last_child is an index, -1 for none, so a node takes up to six children; no child goes below
  // depth 52, the number of cards in a deal.
  platform::enable_item(d, tree_add_child, node && node->last_child < 5 && node->depth < 52 && !picking);
  platform::enable_item(d, tree_delete_branch, node && node != play_tree_root && !picking);
  platform::enable_item(d, tree_to_child, node && node->last_child >= 0 && !picking);
  platform::enable_item(d, tree_to_parent, node && node->parent && !picking);
  platform::enable_item(d, tree_west_hand, node && !picking);
  platform::enable_item(d, tree_pitch_lists, node && !picking);
  platform::enable_item(d, tree_type_list_id, node && !picking);
  platform::show_item(d, tree_done, picking);
}

long tree_editor_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  static const EditorDialog tree{&tree_editor_window, &tree_editor_picking, tree_type_list_id, tree_type_bound,
                                 refresh_tree_editor, tree_editor_command};
  return editor_proc(tree, dialog, message, wparam);
}

// ---- picking a hand from the table -----------------------------------------------

int editor_pick_card(int suit, int rank) {
  // A flag counts only while its window exists.
  const bool picking = (rules_editor_picking_west_hand == 1 && platform::is_window(rules_editor_window)) ||
                       (tree_editor_picking != 0 && platform::is_window(tree_editor_window));
  if (!picking || !valid_suit(suit) || !valid_rank(rank)) return 0;
  int& owner = card_owner[suit][rank];
  // Only the defenders' cards move. Each call moves one card, so an exchange takes two and the
  // hands are uneven in between.
  if (owner != 2 && owner != 4) return 0;
  owner = owner == 2 ? 4 : 2;
  // The lengths derive from card_owner and must be recounted after the change.
  count_suit_lengths(1, 4, 1, 4);
  if (play_window_exists()) repaint_play_window(0);
  return 1;
}
