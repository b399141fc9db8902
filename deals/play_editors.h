// Authoring tools and hooks of declarer play that nothing in the running
// program reaches: the rules editor, the play-tree editor, the end-of-trick
// dialog for play without a table window, return to lesson, and empty hooks.
// Invariant: no control, key, token or message opens an editor; opening a
// deal file never does (open_command 1086 is never set).
#pragma once

#include <cstdint>

#include "deals/deal_model.h"
#include "platform/window.h"

// Command of the open that would start the editors; nothing sets 1086.
extern int open_command;

// Rules editor "Rules": a modeless dialog over the table window, opened by
// the opener for open_command 1086 (never set); a second open fronts it.
void open_rules_editor();
long rules_editor_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
void rules_editor_command(int item);
// The dialog while it is open, else null.
extern platform::WindowHandle rules_editor_window;
// Shows the selected rule in the dialog: the list, its text, its action and
// rank, the buttons that apply; deals the rule's West hand to West and the
// other defenders' cards to East.
void refresh_rules_editor();
// The rules editor's controls: the acting seat, the action and its rank, and
// the buttons; each id is a command of rules_editor_command.
inline constexpr int rules_add_rule = 101, rules_delete_rule = 102, rules_add_condition = 103,
                     rules_remove_condition = 104, rules_west_hand = 105, rules_done = 106,
                     rules_actor_west = 110, rules_actor_east = 111, rules_action_pitch = 120,
                     rules_action_spade = 121, rules_action_club = 124, rules_rank_low = 130,
                     rules_rank_high = 144, rules_select_first = 150;
// The dialog's rule list ("Rule %i") and the selected rule's text.
inline constexpr int rules_list_id = 107, rules_text_id = 108;
// The captions of the action and rank controls, in their order.
inline constexpr const char* rules_action_texts[] = {"Pitch", "Spade", "Heart", "Diamond", "Club"};
inline constexpr const char* rules_rank_texts[] = {"Low", "2", "3", "4", "5", "6", "7", "8",
                                                   "9", "T", "J", "Q", "K", "A", "High"};
// The rule shown (0-based), the acting defender (2 West, 4 East), and 1 while
// the rule's West hand is being picked from the table (ended by Done).
extern int rules_editor_rule;
extern int rules_editor_actor;
extern int rules_editor_picking_west_hand;
// "Rule %i" of the rule list (1-based).
void rules_editor_list_text(int rule, char* out, int size);
// The text of rule r ("If ..." / "AND ..." lines, one per condition, each
// ended by '\n') into out (size bytes); returns the text's length.
int show_rule_text(int rule, char* out, int size);
// Play-tree editor "LRT": a modeless dialog over the table window, opened
// with the rules editor; a second open fronts it.
void open_tree_editor();
// Shows the editor's node in the dialog.
void refresh_tree_editor();
long tree_editor_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
extern platform::WindowHandle tree_editor_window;
void tree_editor_command(int item);
// The play-tree editor's buttons and lists; each id is a command of
// tree_editor_command. Stepping forward moves the editor's node to its first
// child and plays the path's cards that are due (play_card); stepping back
// moves to the parent and takes back the cards below it (undo_card).
inline constexpr int tree_start_line = 201, tree_add_child = 202, tree_delete_branch = 203, tree_to_child = 204,
                     tree_to_parent = 205, tree_west_hand = 206, tree_pitch_lists = 207, tree_done = 208,
                     tree_type_bound = 210, tree_type_dead = 211, tree_type_free = 212;
// The dialog's fields: the card, "Who: %s", "Level: %i", "Trick: %i",
// "In trick: %i", the type list, West's hand and the pitch lists.
inline constexpr int tree_card_id = 220, tree_who_id = 221, tree_level_id = 222, tree_trick_id = 223,
                     tree_in_trick_id = 224, tree_type_list_id = 225, tree_west_hand_id = 226,
                     tree_pitch_id = 227;
// The node the editor shows (the root when none), and the table pick under
// way (tree_west_hand or tree_pitch_lists, ended by Done; 0 none).
extern PlayNode* tree_editor_node;
extern int tree_editor_picking;
// While an editor picks a hand from the table: a defender's unplayed card
// moves to the other defender; returns 1 when it did (0: no pick under way,
// or not a defender's card).
int editor_pick_card(int suit, int rank);
// The tree editor's view of a node: card, who, level, trick, position, type.
int describe_tree_node(const PlayNode* node, char* out, int size);
// "TrickEnd" dialog: handles no message.
int trick_end_proc(int message, int item, int code);
// Its claim prompt, whose item handlers nothing installs: the edit box takes
// at most five characters; OK takes the number of tricks claimed.
inline constexpr unsigned trick_end_claim_id = 230, trick_end_ok_id = 231;
long trick_end_claim_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);
// The tricks claimed from up to five characters of text: into the board's
// result and its swing while a match is edited, else into claimed_tricks.
// Returns 0 (nothing taken) when the text holds no number of 0 to 13.
int take_claimed_tricks(const char* text);
// Command 1108 (no control sends it).
void return_to_lesson();

// Empty hooks.
void after_card_hook();
void after_result_hook();
void selection_hook();
void annotation_hook();
void autoplay_after_pause_hook();
void startup_deal_hook();
void play_sound_hook();
void name_file_stub();
int open_kind_stub();
