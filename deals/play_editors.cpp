// Authoring tools and hooks of declarer play that nothing in the running
// program reaches. The editors' commands and the texts they show (also a
// readable dump of a deal's rules and tree); their dialogs are in
// editor_dialogs.cpp.
#include "deals/play_editors.h"

#include <cstdio>
#include <cstring>

#include "deals/declarer_play.h"
#include "deals/defender_choice.h"
#include "lessons/book.h"
#include "lessons/link_follower.h"
#include "platform/controls.h"
#include "script/match_record.h"
#include "script/token_state.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "shell/command_ids.h"
#include "shell/languages.h"
#include "table/card_flight.h"
#include "table/toolbar.h"

// Turns defender rules and play-tree nodes into readable text and edits both through numeric
// commands. A rule is a flat row of integers and a play line is a tree of nodes. Each editor
// remembers its selected rule or node, and later commands act on that selection. West's hand and
// the pitch lists take two steps: one command starts the pick, and Done reads the cards from the
// table. Moving through the tree also plays or takes back cards, so the table follows the selected
// node. Claimed tricks and the return to a lesson are handled apart from the editors.
int open_command;

namespace {

const char* const who_names[] = {"", "South", "West", "North", "East"};
const char* const suit_names[] = {"", "Spade", "Heart", "Diamond", "Club"};
const char* const type_names[] = {"Bound", "Dead", "Free"};

// Seats are stored as 200 plus the seat number, so 203 gives who_names[3], North. The pairs have
// codes of their own, and any other value gives "?" instead of indexing the table out of range.
const char* who_name(int who) {
  if (who == 205) return "E/W";
  if (who == 206) return "N/S";
  if (who >= 201 && who <= 204) return who_names[who - 200];
  return "?";
}
const char* suit_name(int suit) { return suit >= 1 && suit <= 4 ? suit_names[suit] : "?"; }
// Low (0) and High (15) have no letter and would give "?", so show_rule_text deals with them
// before it asks for one.
char rank_char(int rank) { return rank >= 2 && rank <= 14 ? script_rank_letters[rank] : '?'; }

struct Text {
  char* out;
  int size;
  int length;
  void add(const char* s) {
    int n = std::snprintf(out + length, size > length ? static_cast<std::size_t>(size - length) : 0, "%s", s);
    // snprintf returns the length the whole string needed, not what fitted, so the sum is clamped
    // to the last usable position. With size 10 and length 6, adding 8 characters writes 3 and
    // sets length to 9, where the terminating zero stands.
    if (n > 0) length = length + n < size ? length + n : (size > 0 ? size - 1 : 0);
  }
};

}  // namespace

// Walks the row of one rule: v[0] is the number of conditions less one, the conditions follow from
// index 1, and v[36] is the action. A rule number outside 0 to 29 leaves an empty text and returns
// 0.
int show_rule_text(int rule, char* out, int size) {
  Text text{out, size, 0};
  if (size > 0) out[0] = 0;
  if (rule < 0 || rule > 29) return 0;
  const int* v = defender_rules[rule];
  int i = 1;
  char line[120];
  // The loop includes v[0] itself because that value is one less than the count. The test on i
  // keeps the who and kind that are read below index 36, where the action starts.
  for (int c = 0; c <= v[0] && i + 1 < 36; ++c) {
    const char* lead = c == 0 ? "If" : "AND";
    int who = v[i], kind = v[i + 1];
    const int* a = v + i + 2;
    switch (kind) {
      case 1: std::snprintf(line, sizeof line, "%s %s is to lead\n", lead, who_name(who)); break;
      case 2: std::snprintf(line, sizeof line, "%s %s has the %s %c\n", lead, who_name(who), suit_name(a[0]), rank_char(a[1])); break;
      case 3: {
        const char* op = a[1] == 1 ? "<" : (a[1] == 2 ? "=" : ">");
        // Values above 10 name a seat whose length in the same suit is compared: 13 is North.
        // Values up to 10 are a plain number of cards.
        if (a[2] > 10)
          std::snprintf(line, sizeof line, "%s %s %s %s %s %s\n", lead, who_name(who), suit_name(a[0]), op,
                        a[2] - 10 >= 1 && a[2] - 10 <= 4 ? who_names[a[2] - 10] : "?", suit_name(a[0]));
        else
          std::snprintf(line, sizeof line, "%s %s %s %s %i\n", lead, who_name(who), suit_name(a[0]), op, a[2]);
        break;
      }
      case 4: std::snprintf(line, sizeof line, "%s %s is to play\n", lead, who_name(who)); break;
      case 5: std::snprintf(line, sizeof line, "%s %s hasn't the %s %c\n", lead, who_name(who), suit_name(a[0]), rank_char(a[1])); break;
      case 6: std::snprintf(line, sizeof line, "%s %s led a %s\n", lead, who_name(who), suit_name(a[0])); break;
      case 7: std::snprintf(line, sizeof line, "%s %s much pitch\n", lead, who_name(who)); break;
      case 8: std::snprintf(line, sizeof line, "%s %s played the %s %c\n", lead, who_name(who), suit_name(a[0]), rank_char(a[1])); break;
      case 9: std::snprintf(line, sizeof line, "%s Random %i\n", lead, a[0]); break;
      case 10: std::snprintf(line, sizeof line, "%s %s is winning\n", lead, who_name(who)); break;
      default: std::snprintf(line, sizeof line, "%s ?\n", lead); break;
    }
    // Conditions differ in length, so the next one is found only by adding this kind's argument
    // count to the two fixed fields. A new kind must be known to that function too, or every later
    // condition is read from the wrong place.
    i += 2 + rule_condition_argument_count(kind);
    text.add(line);
  }
  // An action is 1 for a pitch, else suit * 20 + rank, with 100 added for East. For example, 172
  // is East with 72, which is suit 3 and rank 12, the diamond queen. The tests for pitch, Low and
  // High must come before the general card case.
  int action = v[36] > 100 ? v[36] - 100 : v[36];
  const char* actor = v[36] > 100 ? "East" : "West";
  if (action == 1) {
    std::snprintf(line, sizeof line, "%s: Pitch\n", actor);
  } else if (action % 20 == 0 && action > 0) {
    std::snprintf(line, sizeof line, "%s: %s Low\n", actor, suit_name(action / 20));
  } else if (action % 20 == 15) {
    std::snprintf(line, sizeof line, "%s: %s High\n", actor, suit_name(action / 20));
  } else if (action > 0) {
    std::snprintf(line, sizeof line, "%s: %s %c\n", actor, suit_name(action / 20), rank_char(action % 20));
  } else {
    line[0] = 0;
  }
  text.add(line);
  return text.length;
}

// A null node gives an empty text and 0. A node type outside 0 to 2 is shown as "Bound", and a
// missing suit or rank as "-".
int describe_tree_node(const PlayNode* node, char* out, int size) {
  if (size > 0) out[0] = 0;
  if (!node) return 0;
  Text text{out, size, 0};
  char line[120];
  int type = node->node_type >= 0 && node->node_type <= 2 ? node->node_type : 0;
  std::snprintf(line, sizeof line, "%c%c\nWho: %s\nLevel: %i\nTrick: %i\nIn trick: %i\n%s\n",
                node->suit >= 1 && node->suit <= 4 ? suit_letters[node->suit] : '-',
                node->rank >= 2 && node->rank <= 14 ? script_rank_letters[node->rank] : '-',
                node->seat >= 1 && node->seat <= 4 ? who_names[node->seat] : "?", node->depth,
                trick_of_play(node->depth), position_of_play(node->depth), type_names[type]);
  text.add(line);
  return text.length;
}

int trick_end_proc(int, int, int) { return 0; }

int take_claimed_tricks(const char* text) {
  // Room for five characters and the terminating zero, so the number built below is at most 99999
  // and cannot overflow.
  char typed[6];
  std::snprintf(typed, sizeof typed, "%s", text ? text : "");
  int i = 0;
  while (typed[i] == ' ') ++i;
  if (typed[i] < '0' || typed[i] > '9') return 0;
  int tricks = 0;
  // Reading stops at the first character that is not a digit, so "  12" gives 12 and "7 x" gives
  // 7.
  for (; typed[i] >= '0' && typed[i] <= '9'; ++i) tricks = tricks * 10 + typed[i] - '0';
  if (tricks > 13) return 0;
  // The match arrays count boards from zero: with first_board 17, board 20 is index 3. The result
  // is stored before score_board is called for that index.
  const int b = current_board - first_board;
  if (match_editor == 1 && current_room >= 0 && current_room <= 1 && b >= 0 && b < match_board_limit) {
    board_tricks_made[current_room][b] = tricks;
    score_board(b);
  } else {
    claimed_tricks = tricks;
  }
  return 1;
}

// A text that is refused only beeps and leaves the dialog open for another try. The dialog ends
// with 1 after a claim was taken and with 0 on cancel.
long trick_end_claim_proc(platform::WindowHandle dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  if (message == platform::msg_init_dialog) {
    platform::set_item_text(dialog, trick_end_claim_id, "");
    return 1;
  }
  if (message != platform::msg_command) return 0;
  const unsigned id = platform::low_word(wparam);
  if (id == trick_end_ok_id) {
    if (take_claimed_tricks(platform::item_text(dialog, trick_end_claim_id).c_str())) {
      platform::end_dialog(dialog, 1);
    } else {
      platform::beep();
    }
    return 1;
  }
  if (id == platform::answer_cancel) {
    platform::end_dialog(dialog, 0);
    return 1;
  }
  return 0;
}
void return_to_lesson() {
  // The lesson's step was saved when its link opened the deal.
  const int chapter = current_chapter;
  const bool from_link = pending_link_text[0] != 0 && book_open == 1 && chapter >= 0 && chapter < chapter_count;
  if (from_link) {
    // The chapter's own start step is kept while the saved step stands in for it during the open
    // and the replay, then put back. It must be read before the table entry is overwritten.
    // Clearing pending_link_text at the end makes a second call skip this branch.
    const int own_start = chapter_start_step[chapter];
    const int step = chapter_step;
    chapter_start_step[chapter] = step;
    open_chapter(0);
    replay_chapter_to(0, step, -1);
    lesson_replay = 0;
    quick_play = 0;
    chapter_start_step[chapter] = own_start;
    pending_link_text[0] = 0;
  }
  enable_toolbar_command(cmd_return_to_lesson, 0);
}

void after_card_hook() {}
void after_result_hook() {}
void selection_hook() {}
void annotation_hook() {}
void autoplay_after_pause_hook() {}
void startup_deal_hook() {}
void play_sound_hook() {}
void name_file_stub() {}
int open_kind_stub() { return 0; }

// ---- the rules editor's commands

int rules_editor_rule = 0;
int rules_editor_actor = 2;
int rules_editor_picking_west_hand = 0;

namespace {

// Returns null when no rule is selected, as with an empty list, where defender_rules_last is -1.
// Every command but adding and selecting a rule then does nothing.
int* selected_rule() {
  return rules_editor_rule >= 0 && rules_editor_rule <= defender_rules_last ? defender_rules[rules_editor_rule]
                                                                              : nullptr;
}

// Where the conditions of a rule end (the index after the last one).
int conditions_end(const int* rule) {
  int at = 1;
  for (int c = 0; c <= rule[0] && at + 1 < 36; ++c) at += 2 + rule_condition_argument_count(rule[at + 1]);
  return at;
}

// The action's seat offset (East + 100) kept when the card changes.
void set_action(int* rule, int code) { rule[36] = (rules_editor_actor == 4 ? 100 : 0) + code; }

// Removes East's offset. West's largest code is 4 * 20 + 15 = 95, so a value above 100 can only be
// East's.
int action_code(const int* rule) { return rule[36] > 100 ? rule[36] - 100 : rule[36]; }

}  // namespace

void rules_editor_list_text(int rule, char* out, int size) { std::snprintf(out, static_cast<std::size_t>(size), "Rule %i", rule + 1); }

void rules_editor_command(int item) {
  int* rule = selected_rule();
  if (item == rules_add_rule) {
    if (defender_rules_last >= 29) return;
    ++defender_rules_last;
    int* added = defender_rules[defender_rules_last];
    // The whole row is cleared first, so rule[0] is 0, which means one condition. The 200 written
    // at index 37 ends the West hand at once, leaving it empty.
    std::memset(added, 0, sizeof defender_rules[0]);
    // One condition to start with: West is to play; the action a pitch.
    added[1] = 202;
    added[2] = 4;
    added[36] = 1;
    added[37] = 200;
    rules_editor_rule = defender_rules_last;
  } else if (item == rules_delete_rule && rule) {
    // Later rules move down one row and the selection keeps its index, so it now shows the rule
    // that followed. Deleting the only rule leaves both the last index and the selection at -1,
    // and the next add starts again at 0.
    for (int r = rules_editor_rule; r < defender_rules_last; ++r)
      std::memcpy(defender_rules[r], defender_rules[r + 1], sizeof defender_rules[0]);
    --defender_rules_last;
    if (rules_editor_rule > defender_rules_last) rules_editor_rule = defender_rules_last;
  } else if (item == rules_add_condition && rule) {
    const int at = conditions_end(rule);
    // The new condition needs two places below the action at 36. At 34 it fills 34 and 35; at 35
    // it would overwrite the action, so nothing is added.
    if (at + 2 > 36) return;
    rule[at] = 202;
    rule[at + 1] = 4;
    rule[0] += 1;
  } else if (item == rules_remove_condition && rule && rule[0] > 0) {
    // Steps over all conditions but the last and clears from there up to the action, which stays
    // along with the hand. With rule[0] at 2, two conditions are skipped and the third goes. The
    // first condition can't be removed.
    int at = 1;
    for (int c = 0; c < rule[0]; ++c) at += 2 + rule_condition_argument_count(rule[at + 1]);
    for (int i = at; i < 36; ++i) rule[i] = 0;
    rule[0] -= 1;
  } else if ((item == rules_actor_west || item == rules_actor_east) && rule) {
    rules_editor_actor = item == rules_actor_east ? 4 : 2;
    set_action(rule, action_code(rule));
  } else if (item == rules_action_pitch && rule) {
    set_action(rule, 1);
  } else if (item >= rules_action_spade && item <= rules_action_club && rule) {
    const int rank = action_code(rule) % 20;
    set_action(rule, (item - rules_action_spade + 1) * 20 + rank);
  } else if (item >= rules_rank_low && item <= rules_rank_high && rule) {
    // A pitch is code 1, so its suit comes out as 0 and the rank commands leave it alone.
    const int suit = action_code(rule) / 20;
    if (suit < 1 || suit > 4) return;
    // Low is 0, the ranks 2 to A, High 15.
    const int rank = item == rules_rank_low ? 0 : item == rules_rank_high ? 15 : item - rules_rank_low + 1;
    set_action(rule, suit * 20 + rank);
  } else if (item == rules_west_hand && rule) {
    rules_editor_picking_west_hand = 1;
  } else if (item == rules_done && rule && rules_editor_picking_west_hand) {
    // The rule's West hand is West's cards as they now lie on the table.
    rules_editor_picking_west_hand = 0;
    // The hand occupies indexes 37 to 49, and 200 ends it only when it is shorter than 13 cards.
    // Five cards fill 37 to 41 and the 200 goes to 42. Owners of 2 and -2 both count as West here.
    int n = 0;
    for (int suit = 1; suit <= 4; ++suit)
      for (int r = 2; r <= 14; ++r)
        if ((card_owner[suit][r] == 2 || card_owner[suit][r] == -2) && n < 13) rule[37 + n++] = card_code(suit, r);
    if (n < 13) rule[37 + n] = 200;
  } else if (item >= rules_select_first && item <= rules_select_first + 29) {
    if (item - rules_select_first <= defender_rules_last) rules_editor_rule = item - rules_select_first;
  }
}

// ---- the play-tree editor's commands

PlayNode* tree_editor_node = nullptr;
int tree_editor_picking = 0;

namespace {

void start_line() {
  // A tree without a card starts with West's lead; without an auction the
  // contract is all thirteen tricks at notrump.
  if (!play_tree_root) play_tree_root = new_play_node();
  if (!play_tree_root) return;
  play_tree_root->seat = 2;
  play_tree_root->depth = 1;
  node_west_hand_from_table(play_tree_root);
  if (pass_count != 3) {
    tricks_needed = 13;
    trump = 0;
  }
  tree_editor_node = play_tree_root;
}

// Cards on the table so far (a complete trick counts its four).
int cards_played() {
  if (current_trick < 1) return 0;
  const int position = trick_position > 5 ? 5 : trick_position;
  return 4 * (current_trick - 1) + position - 1;
}

// Plays the cards of the path from the root down to node that are due, each
// by its node's seat while that seat still holds it.
void play_path_to(PlayNode* node) {
  PlayNode* path[53];
  int n = 0;
  for (PlayNode* at = node; at && n < 53; at = at->parent) path[n++] = at;
  while (n > 0) {
    PlayNode* at = path[--n];
    // This comes before the check below, which passes over every card while trick_position is
    // still 5.
    if (trick_position == 5) stop_trick_end_blink();
    if (cards_played() != at->depth - 1 || trick_position < 1 || trick_position > 4) continue;
    if (!valid_suit(at->suit) || !valid_rank(at->rank) || !valid_seat(at->seat)) return;
    if (card_owner[at->suit][at->rank] != at->seat) return;
    // play_card takes no arguments: the card reaches it through the trick table and the seat
    // through seat_to_play, so both must be set first.
    trick_table[current_trick][trick_position].suit = at->suit;
    trick_table[current_trick][trick_position].rank = at->rank;
    seat_to_play = at->seat;
    play_card();
  }
}

// Takes back cards until the table shows no card below node.
void take_back_to(const PlayNode* node) {
  for (int played = cards_played(); played > node->depth;) {
    undo_card();
    const int now = cards_played();
    if (now >= played) return;  // nothing more can be taken back
    played = now;
  }
}

}  // namespace

// Without a root only the start command works. Once the root has a card, the start command matches
// no branch and changes nothing.
void tree_editor_command(int item) {
  if (!play_tree_root || (play_tree_root->rank == 0 && item == tree_start_line)) {
    if (item == tree_start_line) start_line();
    return;
  }
  PlayNode* node = tree_editor_node ? tree_editor_node : play_tree_root;
  if (item == tree_add_child) {
    // last_child is the index of the last child and is below 0 when there is none. A node holds up
    // to six children, and depth 52 is the last card of a deal.
    if (node->last_child >= 5 || node->depth >= 52) return;
    PlayNode* child = new_play_node();
    if (!child) return;
    child->seat = next_card_seat(node);
    child->depth = node->depth + 1;
    child->parent = node;
    child->child_index = node->last_child + 1;
    node_west_hand_from_table(child);
    node->children[child->child_index] = child;
    node->last_child = child->child_index;
    tree_editor_node = child;
  } else if (item == tree_delete_branch && node != play_tree_root) {
    // The selection moves to the parent before the cut, so it does not point into the branch being
    // removed.
    tree_editor_node = node->parent;
    cut_play_node(node);
  } else if (item >= tree_type_bound && item <= tree_type_free) {
    node->node_type = item - tree_type_bound;
  } else if (item == tree_west_hand || item == tree_pitch_lists) {
    tree_editor_picking = item;
  } else if (item == tree_done && tree_editor_picking) {
    if (tree_editor_picking == tree_west_hand) {
      node_west_hand_from_table(node);
    } else {
      // The pitch lists: West's and East's cards still in their hands.
      int w = 1, e = 1;
      for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank) {
          if (card_owner[suit][rank] == 2 && w <= 13) node->pitch_west[w++] = card_code(suit, rank);
          if (card_owner[suit][rank] == 4 && e <= 13) node->pitch_east[e++] = card_code(suit, rank);
        }
    }
    tree_editor_picking = 0;
  } else if (item == tree_to_parent && node->parent) {
    tree_editor_node = node->parent;
    take_back_to(tree_editor_node);
  } else if (item == tree_to_child && node->last_child >= 0) {
    // Goes to the first child only; alternative lines at higher indexes are not reached by this
    // command. The selection moves even if the table can't follow.
    tree_editor_node = node->children[0];
    play_path_to(tree_editor_node);
  }
}
