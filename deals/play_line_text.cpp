// The text form of play lines and defender rules (`parse_play_line`), the
// form an authoring tool would take them in; nothing in the program calls it.
//
//   L SK S4 S8 SA* (S2 SQ* [S9 !C7, D5 H6])
//     a play tree from West's lead: cards in the order played (suit letter
//     and rank, ten as T); "( ... )" after a card is an alternative line to
//     that card; "*" ends the script after the card (Dead for a card of
//     North or South, Free for a defender's); "{ 13 cards }" is West's hand
//     on the card's node; "[ west list , east list ]" are the pitch lists of
//     a Free node, "!" marking a floating card.
//   (W P)(NS #H<2) AWDX {DQ DJ ...}
//     a defender rule: conditions "(" who kind arguments ")", who a seat
//     letter or a pair (EW, NS); kinds L is to lead, P is to play, H has the
//     card, HN hasn't it, PD played it, LD led the suit, # suit length
//     compared (<, = or >) with a digit or a seat, D must pitch, R random
//     (a digit), W is winning. "A" the action: the acting defender (W or E,
//     West when left out), then P (pitch) or a suit and a rank, "!" for the
//     highest, X for the lowest. "{ cards }" the hand the rule deals West.
// Invariant: a text that is not understood leaves no tree and no rule.
#include "deals/play_line_text.h"

#include <cctype>
#include <cstring>

#include "deals/defender_choice.h"
#include "deals/play_tree.h"
#include "script/letters.h"

namespace {

struct Text {
  const char* p;
  bool failed = false;

  void blanks() {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
  }
  bool take(char c) {
    blanks();
    if (std::toupper(static_cast<unsigned char>(*p)) != c) return false;
    ++p;
    return true;
  }
  // A card: a suit letter and a rank.
  int card() {
    blanks();
    const int suit = suit_of_letter(p[0]);
    const int rank = suit ? rank_of_letter(p[1]) : 0;
    if (!rank) {
      failed = true;
      return 0;
    }
    p += 2;
    return card_code(suit, rank);
  }
  // Cards up to `close`, at most `limit` of them.
  int cards(char close, int* out, int limit, bool floating_marks) {
    int n = 0;
    while (!failed) {
      blanks();
      if (*p == close || *p == ',' || !*p) break;
      const bool floating = floating_marks && *p == '!';
      if (floating) ++p;
      const int code = card();
      if (failed || n >= limit) {
        failed = true;
        break;
      }
      out[n++] = floating ? code + 100 : code;
    }
    return n;
  }
};

PlayNode* add_card(PlayNode* parent, int code, Text& text) {
  if ((parent && (parent->last_child >= 5 || parent->depth >= 52)) || (!parent && play_tree_root)) {
    text.failed = true;
    return nullptr;
  }
  PlayNode* node = new_play_node();
  if (!node) {
    text.failed = true;
    return nullptr;
  }
  node->suit = code_suit(code);
  node->rank = code_rank(code);
  node->seat = next_card_seat(parent);
  node->depth = parent ? parent->depth + 1 : 1;
  node_west_hand_from_table(node);
  if (parent) {
    node->parent = parent;
    node->child_index = parent->last_child + 1;
    parent->children[node->child_index] = node;
    parent->last_child = node->child_index;
  } else {
    play_tree_root = node;
  }
  return node;
}

// A line of cards below `parent` up to ')' or the end of the text.
void parse_line(Text& text, PlayNode* parent) {
  PlayNode* last = nullptr;
  PlayNode* above = parent;  // the parent of `last`
  while (!text.failed) {
    text.blanks();
    const char c = *text.p;
    if (!c || c == ')') return;
    if (c == '(' || c == '*' || c == '{' || c == '[') {
      ++text.p;
      if (!last) {
        text.failed = true;
        return;
      }
      if (c == '(') {
        parse_line(text, above);
        if (!text.take(')')) text.failed = true;
      } else if (c == '*') {
        last->node_type = last->seat == 1 || last->seat == 3 ? node_dead : node_free;
      } else if (c == '{') {
        int hand[13] = {};
        if (text.cards('}', hand, 13, false) != 13 || !text.take('}')) text.failed = true;
        std::memcpy(last->west_hand, hand, sizeof hand);
      } else {
        int west[13] = {}, east[13] = {};
        text.cards(',', west, 13, true);
        if (!text.take(',')) text.failed = true;
        text.cards(']', east, 13, true);
        if (!text.take(']')) text.failed = true;
        for (int i = 0; i < 13; ++i) {
          last->pitch_west[i + 1] = west[i];
          last->pitch_east[i + 1] = east[i];
        }
      }
      continue;
    }
    const int code = text.card();
    if (text.failed) return;
    above = last ? last : parent;
    last = add_card(above, code, text);
  }
}

// One condition after its "(": who, kind, arguments and ")".
bool parse_condition(Text& text, int* rule, int& at) {
  text.blanks();
  const int first = seat_of_letter(text.p[0]);
  if (!first) return false;
  ++text.p;
  int who = 200 + first;
  // A partner's letter makes a pair, unless it is the kind W of a lone seat.
  const int second = seat_of_letter(text.p[0]);
  if (second && second == (first + 1) % 4 + 1 && text.p[1] && text.p[1] != ')') {
    who = first == 2 || first == 4 ? 205 : 206;
    ++text.p;
  }
  text.blanks();
  auto starts = [&](const char* word) {
    const std::size_t n = std::strlen(word);
    for (std::size_t i = 0; i < n; ++i)
      if (std::toupper(static_cast<unsigned char>(text.p[i])) != word[i]) return false;
    text.p += n;
    return true;
  };
  // Two-letter kinds before the one-letter kinds they begin with.
  static const struct {
    const char* word;
    int kind;
  } kinds[] = {{"HN", 5}, {"H", 2}, {"PD", 8}, {"LD", 6}, {"L", 1}, {"P", 4}, {"D", 7}, {"W", 10}, {"R", 9}, {"#", 3}};
  int kind = 0, args[3] = {};
  for (const auto& k : kinds) {
    if (starts(k.word)) {
      kind = k.kind;
      break;
    }
  }
  if (kind == 9) {
    text.blanks();
    if (!std::isdigit(static_cast<unsigned char>(*text.p))) return false;
    args[0] = *text.p++ - '0';
  } else if (kind == 3) {
    text.blanks();
    if (!text.p[0] || !text.p[1] || !text.p[2]) return false;
    args[0] = suit_of_letter(*text.p++);
    args[1] = *text.p == '<' ? 1 : *text.p == '=' ? 2 : *text.p == '>' ? 3 : 0;
    ++text.p;
    const char v = *text.p++;
    args[2] = std::isdigit(static_cast<unsigned char>(v)) ? v - '0' : seat_of_letter(v) ? 10 + seat_of_letter(v) : -1;
    if (!args[0] || !args[1] || args[2] < 0) return false;
  } else if (kind == 0) {
    return false;
  }
  if (kind == 2 || kind == 5 || kind == 8) {
    const int code = text.card();
    if (text.failed) return false;
    args[0] = code_suit(code);
    args[1] = code_rank(code);
  }
  if (kind == 6) {
    text.blanks();
    args[0] = suit_of_letter(*text.p);
    if (!args[0]) return false;
    ++text.p;
  }
  const int n = rule_condition_argument_count(kind);
  if (at + 2 + n > 36 || !text.take(')')) return false;
  rule[at++] = who;
  rule[at++] = kind;
  for (int i = 0; i < n; ++i) rule[at++] = args[i];
  return true;
}

// The action after its "A".
bool parse_action(Text& text, int* rule) {
  text.blanks();
  int actor_offset = 0;
  if (std::toupper(static_cast<unsigned char>(*text.p)) == 'E') actor_offset = 100, ++text.p;
  else if (std::toupper(static_cast<unsigned char>(*text.p)) == 'W') ++text.p;
  text.blanks();
  if (std::toupper(static_cast<unsigned char>(*text.p)) == 'P') {
    ++text.p;
    rule[36] = actor_offset + 1;
    return true;
  }
  const int suit = suit_of_letter(*text.p);
  if (!suit) return false;
  const char r = text.p[1];
  const int rank = r == '!' ? 15 : (r == 'X' || r == 'x') ? 0 : rank_of_letter(r);
  if (rank == 0 && r != 'X' && r != 'x') return false;
  text.p += 2;
  rule[36] = actor_offset + suit * 20 + rank;
  return true;
}

int parse_rule(Text& text) {
  if (defender_rules_last >= 29) return 0;
  int rule[50] = {};
  rule[37] = 200;
  int at = 1, conditions = 0;
  bool action = false;
  while (true) {
    text.blanks();
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(*text.p)));
    if (!c) break;
    ++text.p;
    if (c == '(' && parse_condition(text, rule, at)) {
      ++conditions;
    } else if (c == 'A' && !action && parse_action(text, rule)) {
      action = true;
    } else if (c == '{') {
      int hand[13] = {};
      const int n = text.cards('}', hand, 13, false);
      if (text.failed || !text.take('}')) return 0;
      for (int i = 0; i < n; ++i) rule[37 + i] = hand[i];
      if (n < 13) rule[37 + n] = 200;
    } else {
      return 0;
    }
  }
  if (conditions == 0) return 0;
  rule[0] = conditions - 1;
  ++defender_rules_last;
  std::memcpy(defender_rules[defender_rules_last], rule, sizeof rule);
  return 1;
}

}  // namespace

int parse_play_line(const char* source) {
  if (!source) return 0;
  Text text{source};
  text.blanks();
  if (std::toupper(static_cast<unsigned char>(*text.p)) != 'L') return parse_rule(text);
  ++text.p;
  const int saved_keep = keep_script_nodes;
  keep_script_nodes = 0;
  free_play_tree(play_tree_root);
  play_tree_root = nullptr;
  parse_line(text, nullptr);
  text.blanks();
  if (text.failed || *text.p || !play_tree_root) {
    free_play_tree(play_tree_root);
    play_tree_root = nullptr;
    keep_script_nodes = saved_keep;
    return 0;
  }
  keep_script_nodes = saved_keep;
  return 1;
}
