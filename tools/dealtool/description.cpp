// Reading and writing the plain description of a declarer-play deal.
// Invariant: whatever parse_description accepts is a deal the deal-file reader
// reads back whole: 52 cards in four hands of 13, a contract, a tree whose
// seats and depths follow the play, valid rules and a legal auction order.
#include "description.h"

#include <cctype>
#include <cstring>
#include <map>
#include <sstream>

#include "deals/byte_offset.h"
#include "deals/call_rules.h"
#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "deals/content_path.h"
#include "script/script_buffers.h"

namespace dealtool {

namespace {

// The position of a character plus 2 is its rank, so '2' is 2, 'T' is 10 and 'A' is 14. Both
// rank_of and the printing code depend on this order.
const char* const rank_chars = "23456789TJQKA";

// A deal file stores each byte with the format offset added.
constexpr int largest_text_byte = 255 - format_byte_offset;
// The format offset is added to each byte on writing, so a character above 255 minus that offset
// would no longer fit in a byte. The cast matters where char is signed: without it a high
// character would compare as negative and pass.
bool fits_a_byte(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) > largest_text_byte) return false;
  return true;
}
// The position plus 1 is the suit number: spades 1, hearts 2, diamonds 3, clubs 4. Zero is left
// free to mean no suit or, as a strain, no trump.
const char* const suit_chars = "SHDC";

std::string upper(std::string s) {
  // The cast to unsigned char is required because toupper is undefined for negative values other
  // than EOF.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> words_of(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

int suit_of(char c) {
  const char* p = std::strchr(suit_chars, std::toupper(static_cast<unsigned char>(c)));
  // strchr also finds the terminating zero when asked for a zero character, so the test of *p
  // keeps such a character from counting as a fifth suit.
  return p && *p ? static_cast<int>(p - suit_chars) + 1 : 0;
}

int rank_of(const std::string& r) {
  // The two-character spelling is handled first, since the lookup below takes a single character.
  // A lone '1' is not in the table and gives 0, the value for an unknown rank.
  if (r == "10") return 10;
  if (r.size() != 1) return 0;
  const char* p = std::strchr(rank_chars, std::toupper(static_cast<unsigned char>(r[0])));
  return p && *p ? static_cast<int>(p - rank_chars) + 2 : 0;
}

// "HA", "S10", "CT"; with allow_any, "S" alone or "Sx" is any card of the suit (rank 0).
int card_of(const std::string& word, bool allow_any = false) {
  // A word needs a suit and a rank, except that with allow_any a bare suit letter will do. Callers
  // test for a negative result, because rank 0 is a valid answer for an open card of a suit.
  if (word.size() < 2 && !(allow_any && word.size() == 1)) return -1;
  const int suit = suit_of(word[0]);
  if (!suit) return -1;
  const std::string rest = word.substr(1);
  if (allow_any && (rest.empty() || rest == "x" || rest == "X")) return card_code(suit, 0);
  const int rank = rank_of(rest);
  return rank ? card_code(suit, rank) : -1;
}

std::string card_text(int code) {
  if (!valid_card_code(code)) return "?";
  // Ten is written as T, a spelling card_of accepts, so printed cards can be parsed again.
  return std::string(1, suit_chars[code_suit(code) - 1]) + rank_chars[code_rank(code) - 2];
}

// Seats are numbered in playing order, South 1, West 2, North 3, East 4, and 0 means no seat.
// Callers use the result both as a truth value and as an owner number in card_owner.
int seat_of(const std::string& w) {
  const std::string s = upper(w);
  if (s == "S" || s == "SOUTH") return 1;
  if (s == "W" || s == "WEST") return 2;
  if (s == "N" || s == "NORTH") return 3;
  if (s == "E" || s == "EAST") return 4;
  return 0;
}

const char* seat_word(int seat) {
  static const char* const words[] = {"?", "south", "west", "north", "east"};
  return valid_seat(seat) ? words[seat] : "?";
}

// The four suit holdings of a hand: "AJ987 K54 A52 A3", '-' for a void.
bool parse_hand(const std::vector<std::string>& w, std::size_t from, int seat, std::string& error) {
  // The holdings start at index from and must end the line, so a missing or surplus word is an
  // error. A void therefore has to be written as '-', or the later suits would move up one place.
  if (w.size() != from + 4) {
    error = "a hand is four suit holdings (spades hearts diamonds clubs), '-' for a void";
    return false;
  }
  for (int suit = 1; suit <= 4; ++suit) {
    const std::string& holding = w[from + static_cast<std::size_t>(suit) - 1];
    if (holding == "-") continue;
    for (std::size_t i = 0; i < holding.size(); ++i) {
      std::string r(1, holding[i]);
      // Ten may be spelt 10 inside a holding: the 1 and the 0 are taken together and i skips the
      // second character. Thus "A105" gives ranks 14, 10 and 5.
      if (holding[i] == '1' && i + 1 < holding.size() && holding[i + 1] == '0') {
        r = "10";
        ++i;
      }
      const int rank = rank_of(r);
      if (!rank) {
        error = "unknown rank '" + r + "'";
        return false;
      }
      // Both callers zero card_owner before reading hands, so a nonzero entry means the card was
      // already dealt, to this hand or another.
      if (card_owner[suit][rank]) {
        error = "the card " + card_text(card_code(suit, rank)) + " is given twice";
        return false;
      }
      card_owner[suit][rank] = seat;
    }
  }
  return true;
}

std::string hand_text(int seat) {
  std::string out;
  for (int suit = 1; suit <= 4; ++suit) {
    std::string holding;
    // Ranks are walked from ace down to give the usual order of a holding. A negative owner marks
    // a card its seat has already played, and it still belongs to the printed hand.
    for (int rank = 14; rank >= 2; --rank)
      if (card_owner[suit][rank] == seat || card_owner[suit][rank] == -seat) holding += rank_chars[rank - 2];
    out += (suit > 1 ? " " : "") + (holding.empty() ? std::string("-") : holding);
  }
  return out;
}

// Winner so far of a trick's cards (leader first).
int trick_winner_index(const std::vector<int>& cards, int strain) {
  // Returns a position counted from the leader, not a seat. A later card wins by being higher in
  // the suit of the best card so far, or by being the first trump; other discards lose. With
  // spades as trump, HA HK S2 S5 gives 3. A strain of 0 matches no suit, which is how no trump
  // works.
  int best = 0;
  for (std::size_t i = 1; i < cards.size(); ++i) {
    const int s = code_suit(cards[i]), b = code_suit(cards[static_cast<std::size_t>(best)]);
    if ((s == b && code_rank(cards[i]) > code_rank(cards[static_cast<std::size_t>(best)])) ||
        (s == strain && b != strain))
      best = static_cast<int>(i);
  }
  return best;
}

// Fills the hand in ascending suit and rank order. describe_deal compares hands position by
// position against this result, so the order matters as well as the cards. Slots beyond the cards
// found keep what the caller put there.
void west_hand_from_owners(int* hand) {
  int n = 0;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      if (card_owner[suit][rank] == 2 && n < 13) hand[n++] = card_code(suit, rank);
}

// Holds what must survive from one statement to the next while parse_description feeds it. Most
// results go straight into the global deal state; text points at the caller's lesson buffer, which
// must outlive the parser.
struct Parser {
  std::vector<int>* text = nullptr;
  std::string error;
  std::vector<PlayNode*> last_line;  // nodes of the last "line", root first
  std::vector<std::string> pending_lines;
  std::vector<std::string> pending_rules;
  std::vector<std::pair<std::string, int>> pending_after;  // pitch / west lines after a line

  // Returns false so that a parsing method can record its message and leave in one statement.
  // parse_description puts the line number in front.
  bool fail(const std::string& message) {
    error = message;
    return false;
  }

  // Walks the tree from the root along the given cards, reusing nodes that match and adding those
  // that do not, while following the play to know whose turn it is. It needs the hands and trump
  // to be set already.
  bool parse_line_of_play(const std::vector<std::string>& w) {
    // line CK C2 C4 CA SA [bound|dead|free]
    int type = node_bound;
    std::size_t end = w.size();
    const std::string last = upper(w.back());
    if (last == "BOUND" || last == "DEAD" || last == "FREE") {
      type = last == "DEAD" ? node_dead : last == "FREE" ? node_free : node_bound;
      --end;
    }
    if (end < 2) return fail("a line of play needs at least the opening lead");
    const int strain = trump == 5 ? 0 : trump;
    last_line.clear();
    PlayNode* node = nullptr;
    // West has the opening lead because South is always the declarer in these deals.
    int seat = 2;
    std::vector<int> trick;
    for (std::size_t i = 1; i < end; ++i) {
      const int code = card_of(w[i]);
      if (code < 0) return fail("unknown card '" + w[i] + "'");
      const int depth = static_cast<int>(i);
      if (depth > 52) return fail("a line of play has at most 52 cards");
      if (depth == 1) {
        // The first line creates the root; later lines must name the same lead. West's hand is
        // taken from the dealt cards here and then copied from parent to child as nodes are added.
        if (!play_tree_root) {
          play_tree_root = new PlayNode{};
          play_tree_root->rank = code_rank(code);
          play_tree_root->suit = code_suit(code);
          play_tree_root->seat = 2;
          play_tree_root->depth = 1;
          play_tree_root->last_child = -1;
          west_hand_from_owners(play_tree_root->west_hand);
        } else if (card_code(play_tree_root->suit, play_tree_root->rank) != code) {
          return fail("every line starts with the same opening lead");
        }
        node = play_tree_root;
      } else {
        int slot = -1;
        // last_child is the index of the last child in use, -1 for a leaf, so this loop does
        // nothing on a new node. Finding the card here is what makes two lines share their common
        // beginning.
        for (int s = 0; s <= node->last_child; ++s)
          if (card_code(node->children[s]->suit, node->children[s]->rank) == code) slot = s;
        if (slot < 0) {
          // Index 5 is the sixth child, so the limit must be tested before the increment below.
          if (node->last_child >= 5) return fail("a card has at most six alternatives below it");
          PlayNode* child = new PlayNode{};
          slot = ++node->last_child;
          child->rank = code_rank(code);
          child->suit = code_suit(code);
          // A node found again needs no update of its seat or depth: the same cards from the root
          // lead to the same turn.
          child->seat = seat;
          child->child_index = slot;
          child->depth = depth;
          child->last_child = -1;
          child->parent = node;
          // A new node starts with its parent's West hand, so a hand set higher up carries down to
          // branches added afterwards.
          std::memcpy(child->west_hand, node->west_hand, sizeof child->west_hand);
          node->children[slot] = child;
        }
        node = node->children[slot];
      }
      // last_line does not yet contain the current node, so this compares the card with its
      // predecessors on the path alone.
      for (const PlayNode* before : last_line)
        if (card_code(before->suit, before->rank) == code) return fail("the card " + w[i] + " is played twice");
      const int owner = card_owner[code_suit(code)][code_rank(code)];
      // A line that re-deals the defenders may give a defender the other's card.
      const bool defenders = (seat == 2 || seat == 4) && (owner == 2 || owner == 4);
      // Declarer and dummy must play cards they were dealt. West and East may play each other's
      // cards, but a card dealt to North or South is refused for them.
      if (owner != seat && !defenders)
        return fail("the card " + w[i] + " is not " + seat_word(seat) + "'s");
      last_line.push_back(node);
      trick.push_back(code);
      if (trick.size() == 4) {
        int leader = seat;
        // seat has just played the fourth card, so three steps back give the leader, and the
        // winner's position is then counted forward. For CK C2 C4 CA led by West, seat is 1 and
        // the leader 2; position 3 leads back to South, who starts the next trick.
        for (int k = 0; k < 3; ++k) leader = leader == 1 ? 4 : leader - 1;
        int winner = leader;
        for (int k = 0; k < trick_winner_index(trick, strain); ++k) winner = next_seat(winner);
        seat = winner;
        trick.clear();
      } else {
        seat = next_seat(seat);
      }
    }
    // The ending is stored on the last node alone. A later line that stops at the same node
    // replaces it.
    node->node_type = type;
    return true;
  }

  bool parse_pitch(const std::vector<std::string>& w) {
    // pitch west D9 !H9 ...
    if (last_line.empty() || last_line.back()->node_type != node_free)
      return fail("a pitch list follows a line of play that ends 'free'");
    const int seat = seat_of(w.size() > 1 ? w[1] : "");
    if (seat != 2 && seat != 4) return fail("a pitch list is West's or East's");
    int* list = seat == 2 ? last_line.back()->pitch_west : last_line.back()->pitch_east;
    // Fifteen words are the keyword, the seat and thirteen cards.
    if (w.size() > 15) return fail("a pitch list holds at most 13 cards");
    for (std::size_t i = 2; i < w.size(); ++i) {
      const bool floating = w[i][0] == '!';
      const int code = card_of(floating ? w[i].substr(1) : w[i]);
      if (code < 0) return fail("unknown card '" + w[i] + "'");
      // Cards go into slots 1 to 13, since i starts at 2 and slot 0 is left alone. Adding 100
      // marks a floating card; describe_deal recognises it by a value above 100.
      list[i - 1] = floating ? 100 + code : code;
    }
    return true;
  }

  bool parse_west(const std::vector<std::string>& w) {
    // west <hand>: West's cards on the last line's nodes (from its first new node on).
    if (last_line.empty()) return fail("'west' follows a line of play");
    int owners[5][15];
    std::memcpy(owners, card_owner, sizeof owners);
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 2; rank <= 14; ++rank)
        if (card_owner[suit][rank] == 2) card_owner[suit][rank] = 4;
    std::vector<int> hand;
    for (std::size_t i = 1; i < w.size(); ++i) {
      const int code = card_of(w[i]);
      if (code < 0 || !(owners[code_suit(code)][code_rank(code)] == 2 || owners[code_suit(code)][code_rank(code)] == 4)) {
        std::memcpy(card_owner, owners, sizeof owners);
        return fail("West's hand is made of the defenders' cards ('" + w[i] + "')");
      }
      hand.push_back(code);
    }
    std::memcpy(card_owner, owners, sizeof owners);
    if (hand.size() != 13) return fail("West's hand on a line is thirteen cards");
    for (PlayNode* node : last_line)
      if (node != play_tree_root) std::copy(hand.begin(), hand.end(), node->west_hand);
    return true;
  }

  bool parse_rule(const std::string& line) {
    // rule <who> <kind> [args] ; ... => <action> [west <cards>]
    if (defender_rules_last >= 29) return fail("at most 30 rules");
    const std::size_t arrow = line.find("=>");
    if (arrow == std::string::npos) return fail("a rule is 'rule <conditions> => <action>'");
    // Slot 0 holds the index of the last condition, 1 to 35 the conditions, 36 the action and 37
    // to 49 the West hand, ended by 200 if shorter than thirteen. "W lead; E has HA => low S"
    // becomes 1 in slot 0, then 202 1 204 2 2 14, with 20 in slot 36 and 200 in slot 37.
    int rule[50] = {};
    rule[37] = 200;
    std::string conditions = line.substr(line.find_first_not_of(' ', 4));
    // The arrow is searched for again because the keyword has been cut off and the earlier
    // position no longer fits this string.
    conditions = conditions.substr(0, conditions.find("=>"));
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(conditions);
    // Blank parts are dropped, so a trailing ';' does not count as a condition.
    while (std::getline(in, part, ';'))
      if (!words_of(part).empty()) parts.push_back(part);
    int at = 1;
    rule[0] = static_cast<int>(parts.size()) - 1;
    for (const std::string& p : parts) {
      const std::vector<std::string> w = words_of(p);
      const std::string who_word = upper(w[0]);
      // Single seats become 201 to 204, and the two sides take the next values, 205 and 206.
      int who = who_word == "EW" ? 205 : who_word == "NS" ? 206 : seat_of(who_word) ? 200 + seat_of(who_word) : 0;
      if (!who) return fail("unknown who '" + w[0] + "' (S W N E EW NS)");
      if (w.size() < 2) return fail("a condition needs a kind");
      const std::string kind = upper(w[1]);
      std::vector<int> args;
      int k = 0;
      if (kind == "LEAD") {
        k = 1;
      } else if (kind == "HAS" || kind == "HASNT" || kind == "PLAYED") {
        k = kind == "HAS" ? 2 : kind == "HASNT" ? 5 : 8;
        const int code = w.size() > 2 ? card_of(w[2]) : -1;
        if (code < 0) return fail("'" + kind + "' needs a card");
        args = {code_suit(code), code_rank(code)};
      } else if (kind == "LEN") {
        k = 3;
        if (w.size() != 5) return fail("'len' is: len <suit> <|=|> <number or seat>");
        const int suit = suit_of(w[2][0]);
        const int op = w[3] == "<" ? 1 : w[3] == "=" ? 2 : w[3] == ">" ? 3 : 0;
        // A seat is stored as 10 plus its number, so W becomes 12, and describe_deal prints a
        // value above 10 as a seat letter.
        int value = seat_of(w[4]) ? 10 + seat_of(w[4]) : std::atoi(w[4].c_str());
        if (!suit || !op || value < 0 || value > 14) return fail("bad 'len' condition");
        args = {suit, op, value};
      } else if (kind == "PLAY") {
        k = 4;
      } else if (kind == "LED") {
        k = 6;
        const int suit = w.size() > 2 ? suit_of(w[2][0]) : 0;
        if (!suit) return fail("'led' needs a suit");
        args = {suit};
      } else if (kind == "PITCH") {
        k = 7;
      } else if (kind == "RANDOM") {
        k = 9;
        // A missing number becomes -1, which ends the test below before w[2] is touched. The digit
        // check is needed because atoi would read "5x" as 5.
        const int n = w.size() < 3 ? -1 : std::atoi(w[2].c_str());
        if (n < 0 || n > 10 || w[2].find_first_not_of("0123456789") != std::string::npos)
          return fail("'random' needs a number 0-10");
        args = {n};
      } else if (kind == "WINNING") {
        k = 10;
      } else {
        return fail("unknown condition '" + w[1] + "'");
      }
      // The condition's last slot will be at + 1 plus the number of arguments. Stopping at 35
      // keeps conditions out of the action's slot.
      if (at + 1 + static_cast<int>(args.size()) > 35) return fail("too many conditions in one rule");
      rule[at++] = who;
      rule[at++] = k;
      for (int a : args) rule[at++] = a;
    }
    const std::vector<std::string> action = words_of(line.substr(arrow + 2));
    if (action.empty()) return fail("a rule needs an action");
    const std::string a = upper(action[0]);
    std::size_t next = 1;
    if (a == "NONE") {
      rule[36] = 0;
    } else if (a == "PITCH") {
      rule[36] = 1;
    } else if (a == "LOW" || a == "HIGH") {
      const int suit = action.size() > 1 ? suit_of(action[1][0]) : 0;
      if (!suit) return fail("'low' and 'high' need a suit");
      // Low and high use card-like codes with ranks no real card has, 0 and 15: low spades is 20
      // and high spades is 35. describe_deal tells them apart by that rank.
      rule[36] = suit * 20 + (a == "HIGH" ? 15 : 0);
      next = 2;
    } else {
      const int code = card_of(action[0]);
      if (code < 0) return fail("unknown action '" + action[0] + "'");
      rule[36] = code;
    }
    if (next < action.size()) {
      if (upper(action[next]) != "WEST") return fail("after the action only 'west <cards>' may follow");
      int n = 0;
      for (std::size_t i = next + 1; i < action.size(); ++i) {
        // Open cards such as "Sx" are allowed here, unlike in the action, and are stored with rank
        // 0.
        const int code = card_of(action[i], true);
        if (code < 0 || n >= 13) return fail("bad card in the rule's West hand");
        rule[37 + n++] = code;
      }
      // A full hand ends at slot 49, the last of the array, so it has no room for the end mark and
      // needs none.
      if (n < 13) rule[37 + n] = 200;
    }
    // The rule is built in a local array and counted only now, so a rejected one leaves the table
    // unchanged.
    ++defender_rules_last;
    std::memcpy(defender_rules[defender_rules_last], rule, sizeof rule);
    return true;
  }

  bool parse_auction(const std::vector<std::string>& w) {
    // auction <dealer> 1S P 4S P P P
    const int first = w.size() > 1 ? seat_of(w[1]) : 0;
    if (!first) return fail("the auction starts with the dealer (S W N E)");
    // The dealer decides the starting column, and the cells before it in row 1 stay empty.
    int column = seat_column(first);
    int row = 1;
    for (std::size_t i = 2; i < w.size(); ++i) {
      const std::string c = upper(w[i]);
      AuctionCall call{0, 0};
      // Calls without a bid have level 0 and a number: 1 pass, 2 double, 3 redouble. Bids carry
      // their level and strain, with 5 for no trump, whereas trump holds 0 for it.
      if (c == "P" || c == "PASS") call = {0, 1};
      else if (c == "X") call = {0, 2};
      else if (c == "XX") call = {0, 3};
      else if (c.size() >= 2 && c[0] >= '1' && c[0] <= '7') {
        const std::string s = c.substr(1);
        const int strain = s == "NT" || s == "N" ? 5 : s.size() == 1 ? suit_of(s[0]) : 0;
        if (!strain) return fail("unknown call '" + w[i] + "'");
        call = {c[0] - '0', strain};
      } else {
        return fail("unknown call '" + w[i] + "'");
      }
      // The row is tested before the cell is written, so a fifth round may be filled completely. A
      // dealer in column 3 leaves room for 18 calls, not 20.
      if (row > 5) return fail("a deal file holds five rounds of the auction");
      auction_grid[row][column] = call;
      if (++column > 4) {
        column = 1;
        ++row;
      }
    }
    return true;
  }

  // Translates one text line into codes for the lesson buffer: bracketed commands become control
  // numbers with card codes between them, and the rest is copied as character bytes.
  bool parse_text(const std::string& rest) {
    // Text with [played CA SA], [back CA], [westhand <13>], [mark NS H] and
    // @HA card mentions; each "text" line ends with a line break.
    for (std::size_t i = 0; i < rest.size(); ++i) {
      const char c = rest[i];
      if (c == '[') {
        const std::size_t close = rest.find(']', i);
        if (close == std::string::npos) return fail("'[' without ']'");
        const std::vector<std::string> w = words_of(rest.substr(i + 1, close - i - 1));
        // Moves to the closing bracket, so the loop's own increment continues just after it. An
        // empty pair of brackets produces nothing.
        i = close;
        if (w.empty()) continue;
        const std::string kind = upper(w[0]);
        if (kind == "PLAYED" || kind == "BACK") {
          const int command = kind == "PLAYED" ? 18 : 19;
          // The same number opens and closes the card list, so its length need not be stored.
          text->push_back(command);
          for (std::size_t k = 1; k < w.size(); ++k) {
            const int code = card_of(w[k]);
            if (code < 0) return fail("unknown card '" + w[k] + "'");
            text->push_back(code);
          }
          text->push_back(command);
        } else if (kind == "WESTHAND") {
          if (w.size() != 14) return fail("[westhand] lists thirteen cards");
          text->push_back(1);
          for (std::size_t k = 1; k < w.size(); ++k) {
            const int code = card_of(w[k]);
            if (code < 0) return fail("unknown card '" + w[k] + "'");
            text->push_back(code);
          }
          text->push_back(1);  // the byte after the hand is ignored
        } else if (kind == "MARK") {
          const std::string who = w.size() > 1 ? upper(w[1]) : "";
          const int value = who == "NS" ? 5 : who == "EW" ? 6 : seat_of(who);
          const int suit = w.size() > 2 ? suit_of(w[2][0]) : 0;
          if (!value || !suit) return fail("[mark <seat or NS/EW> <suit>]");
          // Seats are 1 to 4, NS 5 and EW 6, and both values are raised by 60. "[mark NS H]" gives
          // 20 65 62 1.
          text->insert(text->end(), {20, 60 + value, 60 + suit, 1});
        } else {
          return fail("unknown text command '[" + w[0] + "'");
        }
      } else if (c == '@' && i + 2 < rest.size() + 0 && suit_of(rest[i + 1])) {
        static const int symbol_of_suit[5] = {0, 6, 3, 4, 5};
        text->push_back(symbol_of_suit[suit_of(rest[i + 1])]);
        text->push_back(rest[i + 2] == 'T' ? '1' : rest[i + 2]);
        i += 2;
      } else {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte > largest_text_byte)
          return fail("the character byte " + std::to_string(byte) + " does not fit a deal file (bytes 1 to " +
                      std::to_string(largest_text_byte) + ")");
        text->push_back(byte);
      }
    }
    // The break is added for every statement, so an empty "text" line yields a blank line in the
    // lesson.
    text->push_back(16);
    return true;
  }
};

}  // namespace

// Fills the global deal state and lesson_text from the source. The hands and contract are read in
// a first pass and the other statements in a second, in their original order. On failure error
// names the reason, and the globals hold whatever had been read by then.
bool parse_description(const std::string& source, std::vector<int>& lesson_text, std::string& error) {
  reset_deal_state();
  std::memset(card_owner, 0, sizeof card_owner);
  for (int row = 1; row <= 20; ++row)
    for (int column = 1; column <= 4; ++column) auction_grid[row][column] = {0, 0};
  free_whole_tree(play_tree_root);
  // parse_line_of_play creates a root when this is null, so the pointer must not keep the freed
  // tree.
  play_tree_root = nullptr;
  defender_rules_last = -1;
  // Zero also serves as the sign that no contract was read: a valid one gives 7 to 13.
  tricks_needed = 0;
  trump = 0;
  std::strcpy(deal_book_code, "");
  lesson_text.clear();
  Parser p;
  p.text = &lesson_text;
  std::istringstream in(source);
  std::string line;
  int number = 0;
  // Hands and the contract first, whatever their place in the text: lines of
  // play need them.
  std::vector<std::pair<int, std::string>> later;
  while (std::getline(in, line)) {
    ++number;
    // Removed before the raw copy is made, or files with CRLF line ends would carry the carriage
    // return into the lesson text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string raw = line;
    const std::size_t hash = line.find('#');
    const bool is_text = words_of(line).size() > 0 && upper(words_of(line)[0]) == "TEXT";
    // Text lines keep their '#', which is why the keyword has to be looked at before comments are
    // cut.
    if (hash != std::string::npos && !is_text) line = line.substr(0, hash);
    const std::vector<std::string> w = words_of(line);
    if (w.empty()) continue;
    const std::string key = upper(w[0]);
    bool ok = true;
    if (key == "CODE") {
      if (w.size() != 2 || w[1].size() > 4) ok = p.fail("the code is one word of at most four characters");
      else if (!fits_a_byte(w[1]))
        ok = p.fail("a character of the code does not fit a deal file");
      else std::snprintf(deal_book_code, sizeof deal_book_code, "%.4s", upper(w[1]).c_str());
    } else if (key == "CONTRACT") {
      const std::string c = w.size() == 2 ? upper(w[1]) : "";
      const int level = c.empty() ? 0 : c[0] - '0';
      const std::string s = c.size() > 1 ? c.substr(1) : "";
      const int strain = s == "NT" || s == "N" ? 0 : s.size() == 1 ? suit_of(s[0]) : -1;
      if (level < 1 || level > 7 || strain < 0) ok = p.fail("the contract is a level and a strain: 4S, 3NT");
      // "4S" gives 10 tricks and trump 1; "3NT" gives 9 tricks and trump 0.
      tricks_needed = 6 + level;
      trump = strain;
    } else if (seat_of(key) && key.size() > 1) {
      ok = parse_hand(w, 1, seat_of(key), p.error);
    } else if (key == "LINE" || key == "PITCH" || key == "WEST" || key == "RULE" || key == "AUCTION" || key == "TEXT") {
      // The line number is kept with the statement so that an error in the second pass still
      // points to the right place.
      later.push_back({number, key == "TEXT" ? raw : line});
    } else {
      ok = p.fail("unknown keyword '" + w[0] + "'");
    }
    if (!ok) {
      error = "line " + std::to_string(number) + ": " + p.error;
      return false;
    }
  }
  if (!tricks_needed) {
    error = "no contract";
    return false;
  }
  // The lengths must be counted from card_owner before the hands are checked. As parse_hand
  // refuses duplicates, four hands of thirteen mean the whole pack is dealt.
  count_suit_lengths(1, 4, 1, 4);
  for (int seat = 1; seat <= 4; ++seat)
    if (cards_held(seat) != 13) {
      error = std::string("the ") + seat_word(seat) + " hand has " + std::to_string(cards_held(seat)) + " cards";
      return false;
    }
  for (const auto& [at, text] : later) {
    const std::vector<std::string> w = words_of(text);
    const std::string key = upper(w[0]);
    bool ok = true;
    if (key == "LINE") ok = p.parse_line_of_play(w);
    else if (key == "PITCH") ok = p.parse_pitch(w);
    else if (key == "WEST") ok = p.parse_west(w);
    else if (key == "RULE") ok = p.parse_rule(text.substr(text.find_first_of("rR")));
    else if (key == "AUCTION") ok = p.parse_auction(w);
    else if (key == "TEXT") {
      // Skips the four letters of the keyword and the blanks after it; spaces at the start of a
      // lesson line are therefore lost.
      const std::size_t start = text.find_first_not_of(" \t", text.find_first_of("tT") + 4);
      ok = p.parse_text(start == std::string::npos ? "" : text.substr(start));
    }
    if (!ok) {
      error = "line " + std::to_string(at) + ": " + p.error;
      return false;
    }
  }
  if (!play_tree_root) {
    error = "no line of play: a declarer-play deal needs at least West's opening lead";
    return false;
  }
  // The auction, when given, must be one the reader keeps whole and must end
  // in the contract, declared by South.
  int last_level = 0, last_rank = 0;
  for (int row = 1; row <= 5; ++row)
    for (int column = 1; column <= 4; ++column) {
      const AuctionCall call = auction_grid[row][column];
      if (call.level <= 0) continue;
      // The stored strains run downwards from spades 1 to clubs 4, so they are turned round to
      // rank clubs 1, spades 4 and no trump 5. As level * 10 + rank, 1S is 14, 1NT 15 and 2C 21,
      // which makes each higher bid a larger number.
      const int rank = call.call == 5 || call.call == 0 ? 5 : 5 - call.call;
      if (call.level * 10 + rank <= last_level * 10 + last_rank) {
        error = "the auction has a bid that is not higher than the one before it";
        return false;
      }
      last_level = call.level;
      last_rank = rank;
    }
  // A description without an auction leaves last_level at 0 and skips these checks.
  if (last_level) {
    const int contract_rank = trump == 0 ? 5 : 5 - trump;
    if (last_level != tricks_needed - 6 || last_rank != contract_rank) {
      error = "the auction's last bid is not the contract";
      return false;
    }
    // The auction grid uses 5 for no trump while trump uses 0, hence the conversion.
    if (find_declarer(1, trump == 0 ? 5 : trump) != 1) {
      error = "in this auction North, not South, would declare the contract";
      return false;
    }
  }
  return true;
}

// Takes the code from the first four bytes by undoing the format offset, then drops the blanks
// that pad a shorter code. Fewer than four bytes give a shorter code.
void code_from_header(const std::vector<unsigned char>& bytes) {
  std::string code;
  for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i) code += static_cast<char>(bytes[i] - format_byte_offset);
  while (!code.empty() && code.back() == ' ') code.pop_back();
  std::snprintf(deal_book_code, sizeof deal_book_code, "%s", code.c_str());
}

// Prints the deal held in the global state in the syntax of the description. The stored lesson
// text follows as '#' lines, which the parser ignores.
std::string describe_deal() {
  std::ostringstream out;
  out << "code " << (deal_book_code[0] ? deal_book_code : "?") << "\n";
  // Both 0 and 5 print as no trump, because trump and the recorded calls may use either.
  static const char* const strains[6] = {"NT", "S", "H", "D", "C", "NT"};
  out << "contract " << tricks_needed - 6 << (trump >= 0 && trump <= 5 ? strains[trump] : "?") << "\n";
  for (int seat : {3, 2, 4, 1}) out << seat_word(seat) << " " << hand_text(seat) << "\n";
  if (call_count > 0) {
    out << "auction " << seat_word(dealer);
    for (int i = 0; i < call_count; ++i) {
      // Values 1 to 3 are pass, double and redouble; a bid is its level times ten plus the strain,
      // so 41 prints as 4S.
      const int code = call_list[i];
      if (code == 1) out << " P";
      else if (code == 2) out << " X";
      else if (code == 3) out << " XX";
      else out << " " << code / 10 << strains[code % 10 == 0 ? 0 : code % 10];
    }
    out << "\n";
  }
  // Every root-to-leaf path is one line of play.
  std::vector<const PlayNode*> path;
  // The lambda receives itself as an argument because it cannot refer to its own name while being
  // defined. Each call pushes its node and pops it before returning, so path is always the way
  // from the root.
  auto walk = [&](auto&& self, const PlayNode* node) -> void {
    path.push_back(node);
    // Lines are printed at leaves, with their shared beginning repeated; parse_line_of_play merges
    // them again. The ending type of a node with children does not appear.
    if (node->last_child < 0) {
      out << "line";
      for (const PlayNode* n : path) out << " " << (n->rank ? card_text(card_code(n->suit, n->rank)) : "?");
      out << (node->node_type == node_dead ? " dead" : node->node_type == node_free ? " free" : "") << "\n";
      int west_default[13] = {};
      west_hand_from_owners(west_default);
      if (std::memcmp(node->west_hand, west_default, sizeof west_default) != 0 && node != play_tree_root) {
        out << "west";
        for (int card : node->west_hand) out << " " << card_text(card);
        out << "\n";
      }
      if (node->node_type == node_free) {
        for (int seat : {2, 4}) {
          const int* list = seat == 2 ? node->pitch_west : node->pitch_east;
          std::string cards;
          // Slots 1 to 13 match parse_pitch, and empty slots are passed over.
          for (int i = 1; i < 14; ++i)
            if (list[i]) cards += " " + (list[i] > 100 ? "!" + card_text(list[i] - 100) : card_text(list[i]));
          if (!cards.empty()) out << "pitch " << seat_word(seat) << cards << "\n";
        }
      }
    } else {
      for (int slot = 0; slot <= node->last_child; ++slot) self(self, node->children[slot]);
    }
    path.pop_back();
  };
  if (play_tree_root) walk(walk, play_tree_root);
  for (int r = 0; r <= defender_rules_last; ++r) {
    const int* rule = defender_rules[r];
    out << "rule";
    int at = 1;
    // Slot 0 is the index of the last condition, so the loop runs up to and including it. The
    // limit on at stops a condition from starting in slot 35 or beyond, where its kind would come
    // from the action.
    for (int c = 0; c <= rule[0] && at < 35; ++c) {
      const int who = rule[at], kind = rule[at + 1];
      at += 2;
      out << (c ? " ;" : "") << " "
          << (who == 205 ? "EW" : who == 206 ? "NS" : std::string(1, "?SWNE"[valid_seat(who - 200) ? who - 200 : 0]));
      switch (kind) {
        case 1: out << " lead"; break;
        case 2: case 5: case 8:
          out << (kind == 2 ? " has " : kind == 5 ? " hasnt " : " played ") << card_text(card_code(rule[at], rule[at + 1]));
          at += 2;
          break;
        case 3:
          out << " len " << suit_chars[rule[at] - 1] << " " << "?<=>"[rule[at + 1]] << " ";
          if (rule[at + 2] > 10) out << "?SWNE"[rule[at + 2] - 10];
          else out << rule[at + 2];
          at += 3;
          break;
        case 4: out << " play"; break;
        case 6: out << " led " << suit_chars[rule[at] - 1]; at += 1; break;
        case 7: out << " pitch"; break;
        case 9: out << " random " << rule[at]; at += 1; break;
        case 10: out << " winning"; break;
        default: out << " ?"; break;
      }
    }
    // An action above 100 is printed without the extra 100, so 135 appears as high S.
    int action = rule[36] > 100 ? rule[36] - 100 : rule[36];
    out << " => ";
    // The values 0 and 1 are not card codes and must be tested before the rank is examined.
    if (action == 0) out << "none";
    else if (action == 1) out << "pitch";
    else if (code_rank(action) == 0) out << "low " << suit_chars[code_suit(action) - 1];
    else if (code_rank(action) == 15) out << "high " << suit_chars[code_suit(action) - 1];
    else out << card_text(action);
    if (rule[37] != 200) {
      out << " west";
      for (int i = 37; i <= 49 && rule[i] != 200; ++i)
        out << " " << (code_rank(rule[i]) == 0 ? std::string(1, suit_chars[code_suit(rule[i]) - 1]) + "x" : card_text(rule[i]));
    }
    out << "\n";
  }
  // The stored lesson text and its pages, for reading (not read back).
  out << "# lesson text as stored (" << page_last + 1 << " page" << (page_last == 0 ? "" : "s") << "):\n";
  std::string stored;
  for (const char* p = script_text + 2; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    // A 13 ends a printed line and a 9 is dropped; other control values appear as a number in
    // angle brackets, so a stored 18 reads <18>.
    if (c == 13) {
      out << "#   " << stored << "\n";
      stored.clear();
    } else if (c >= 32 || c == 9) {
      if (c != 9) stored += static_cast<char>(c);
    } else {
      stored += "<" + std::to_string(c) + ">";
    }
  }
  if (!stored.empty()) out << "#   " << stored << "\n";
  for (int i = 0; i <= page_last; ++i) {
    const PageRecord* page = page_records[i];
    if (!page) continue;
    out << "# page " << i << ": text at " << page->text_start;
    if (page->played_count) {
      out << ", played";
      // The card lists of a page start at index 1, so the count itself is the last index.
      for (int k = 1; k <= page->played_count; ++k) out << " " << card_text(page->played[k]);
    }
    if (page->unplayed_count) {
      out << ", taken back";
      for (int k = 1; k <= page->unplayed_count; ++k) out << " " << card_text(page->unplayed[k]);
    }
    if (page->layout_given) out << ", layout given";
    out << "\n";
  }
  return out.str();
}

namespace {

bool fail_at(std::string& error, int line, const std::string& message) {
  // The message may be the error string itself, as when parse_hand_layout passes on parse_hand's
  // text. The right-hand side is complete before the assignment, so nothing is lost.
  error = "line " + std::to_string(line) + ": " + message;
  return false;
}

// True when the recorded calls have ended the auction: three passes after a
// bid, or four passes.
bool auction_ended(const HandLayoutRecord& r) {
  const int n = r.call_count;
  bool bid = false;
  // Bids are coded from 10 upwards, passes and doubles below, so the division picks out bids.
  // After P P P the auction is still open, while 1H P P P has ended it.
  for (int i = 0; i < n; ++i) bid = bid || r.calls[i] / 10 > 0;
  const int tail = bid ? 3 : 4;
  // Also keeps the loop below from starting at a negative index.
  if (n < tail) return false;
  for (int i = n - tail; i < n; ++i)
    if (r.calls[i] != call_pass) return false;
  return true;
}

// The calls of a hand layout's auction, each legal where it is made.
bool layout_auction(const std::vector<std::string>& w, int line, HandLayoutRecord& r, std::string& error) {
  r.dealer = w.size() > 1 ? seat_of(w[1]) : 0;
  if (!r.dealer) return fail_at(error, line, "the auction starts with the dealer (S W N E)");
  AuctionState state{0, 0, 0, 0, r.dealer};
  for (std::size_t i = 2; i < w.size(); ++i) {
    const std::string c = upper(w[i]);
    int level = 0, call = 0;
    if (c == "P" || c == "PASS") call = call_pass;
    else if (c == "X") call = call_double;
    else if (c == "XX") call = call_redouble;
    else if (c.size() >= 2 && c[0] >= '1' && c[0] <= '7') {
      const std::string s = c.substr(1);
      level = c[0] - '0';
      // No trump is 0 here, unlike the 5 that parse_auction stores, so -1 has to stand for an
      // unknown strain.
      call = s == "NT" || s == "N" ? 0 : s.size() == 1 ? suit_of(s[0]) : -1;
      if (call < 0) return fail_at(error, line, "unknown call '" + w[i] + "'");
    } else {
      return fail_at(error, line, "unknown call '" + w[i] + "'");
    }
    // Tested before the call is added; afterwards the closing pass itself would look like a call
    // too many.
    if (auction_ended(r)) return fail_at(error, line, "a call after the end of the auction");
    if (!call_is_legal(state, level, call)) return fail_at(error, line, "the call '" + w[i] + "' is not legal there");
    if (r.call_count >= 80) return fail_at(error, line, "an auction of at most 80 calls");
    r.calls[r.call_count++] = call_code(level, call);
    if (level > 0) {
      // A new bid replaces the contract and cancels a double. A pass changes neither, while a
      // double or redouble sets the factor to 2 or 4. The turn moves on in each case.
      state.contract_level = level;
      state.last_bid_strain = call;
      state.last_bidder = state.seat_to_act;
      state.doubling = 0;
    } else if (call != call_pass) {
      state.doubling = call == call_double ? 2 : 4;
    }
    state.seat_to_act = next_seat(state.seat_to_act);
  }
  return true;
}

}  // namespace

bool parse_hand_layout(const std::string& source, HandLayoutRecord& record, std::string& error) {
  std::memset(card_owner, 0, sizeof card_owner);
  record = HandLayoutRecord{};
  std::istringstream in(source);
  std::string line;
  int number = 0;
  // Auction and play wait until the hands are complete, so their place in the text does not
  // matter.
  std::vector<std::pair<int, std::vector<std::string>>> later;
  while (std::getline(in, line)) {
    ++number;
    const std::size_t hash = line.find('#');
    if (hash != std::string::npos) line = line.substr(0, hash);
    const std::vector<std::string> w = words_of(line);
    if (w.empty()) continue;
    const std::string key = upper(w[0]);
    if (seat_of(key) && key.size() > 1) {
      if (!parse_hand(w, 1, seat_of(key), error)) return fail_at(error, number, error);
    } else if (key == "AUCTION" || key == "PLAY") {
      later.push_back({number, w});
    } else {
      return fail_at(error, number, "unknown keyword '" + w[0] + "'");
    }
  }
  count_suit_lengths(1, 4, 1, 4);
  for (int seat = 1; seat <= 4; ++seat)
    if (cards_held(seat) != 13) {
      error = std::string("the ") + seat_word(seat) + " hand has " + std::to_string(cards_held(seat)) + " cards";
      return false;
    }
  std::vector<int> played;
  int play_line = 0;
  for (const auto& [at, w] : later) {
    if (upper(w[0]) == "AUCTION") {
      if (!layout_auction(w, at, record, error)) return false;
      continue;
    }
    // Several play lines are joined into one sequence, and errors found while replaying it name
    // the last of them.
    play_line = at;
    for (std::size_t i = 1; i < w.size(); ++i) {
      const int card = card_of(w[i]);
      if (card < 0) return fail_at(error, at, "unknown card '" + w[i] + "'");
      played.push_back(card);
    }
  }
  if (played.empty()) return true;
  // The play needs a contract: the last bid, declared by the first of its
  // side to name the strain; the seat after the declarer leads.
  int last_bid = -1;
  for (int i = 0; i < record.call_count; ++i)
    if (record.calls[i] / 10 > 0) last_bid = i;
  if (!auction_ended(record) || last_bid < 0) return fail_at(error, play_line, "cards are played only after an auction that ends in a contract");
  // Turns a position in the auction into a seat. With West (2) dealing, position 0 is West and
  // position 3 is (1 + 3) % 4 + 1 = 1, South.
  auto seat_at = [&](int i) { return (record.dealer - 1 + i) % 4 + 1; };
  const int strain = record.calls[last_bid] % 10;
  int declarer_seat = seat_at(last_bid);
  // For W P 1H P 4H P P P the last bid is South's at position 3, but North named hearts at
  // position 1, so North declares and East leads. The loop ends at the last bid at the latest,
  // which matches itself.
  for (int i = 0; i <= last_bid; ++i)
    if (record.calls[i] / 10 > 0 && record.calls[i] % 10 == strain &&
        (seat_at(i) == declarer_seat || seat_at(i) == partner_of(declarer_seat))) {
      declarer_seat = seat_at(i);
      break;
    }
  const int trump_suit = strain >= 1 && strain <= 4 ? strain : 0;
  if (played.size() > 52) return fail_at(error, play_line, "at most 52 cards");
  int to_play = next_seat(declarer_seat);
  std::vector<int> trick;
  int leader = to_play;
  for (const int card : played) {
    const int suit = code_suit(card), rank = code_rank(card);
    // A played card has a negative owner, so playing it a second time fails this same test.
    if (card_owner[suit][rank] != to_play)
      return fail_at(error, play_line, card_text(card) + " is not a card of the " + seat_word(to_play) + " hand");
    if (!trick.empty()) {
      const int led = code_suit(trick.front());
      // suit_length counts the cards still held, as it is reduced on each play, so a hand that has
      // run out of the suit led may discard.
      if (suit != led && suit_length[to_play][led] > 0)
        return fail_at(error, play_line, "the " + std::string(seat_word(to_play)) + " hand must follow suit with " +
                                              card_text(card) + "'s trick");
    }
    card_owner[suit][rank] = -to_play;
    suit_length[to_play][suit] -= 1;
    trick.push_back(card);
    record.cards[record.card_count++] = card;
    if (trick.size() == 4) {
      const int winner = trick_winner_index(trick, trump_suit);
      // The winner is a position within the trick, so it is added to the leader's seat: leader 4
      // and position 3 give (3 + 3) % 4 + 1 = 3.
      leader = (leader - 1 + winner) % 4 + 1;
      to_play = leader;
      trick.clear();
    } else {
      to_play = next_seat(to_play);
    }
  }
  // Undoes the marks of the replay and recounts the lengths, so the global state again shows the
  // hands as dealt.
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      if (card_owner[suit][rank] < 0) card_owner[suit][rank] = -card_owner[suit][rank];
  count_suit_lengths(1, 4, 1, 4);
  return true;
}

}  // namespace dealtool

