// The deal-file reader: header, contract, owners, play tree (pre-order with the
// attach-to-nearest-ancestor rule), defender rules, lesson text with its page
// records, and the five-round auction.
// Invariant: every value read from the file is checked before it is used as an
// index; an early end, a broken tree, a value out of range or more rules or
// pages than the tables hold refuses the whole file, and a refused file leaves
// no tree, rules or pages behind.
#include "deals/deal_file.h"

#include <cstring>

#include "deals/byte_offset.h"
#include "deals/content_stream.h"
#include "script/script_buffers.h"
#include "shell/language_tables.h"
#include "deals/content_path.h"

PageRecord* page_records[page_record_limit];
int page_last = -1;
int current_page = -1;
int building_text_deal;

namespace {

// The reader's view of the stream: logical values, with a latch for the end.
bool ended_early;
// The page builder's pending explicit layout.
int layout_pending;
signed char saved_layout[5][15];
// Largest number of nodes a deal file may hold (a full tree is far smaller).
constexpr int node_limit = 20000;
int nodes_read;
// The node read last, from which the next record looks for its parent.
PlayNode* reading_node;

// At the end of the stream this gives 0, which several fields accept, so only the latch tells a
// missing value from a real 0. A caller may read a run of values and test ended_early once
// afterwards. A raw byte 32 gives -1 and 225 gives 192.
int next_logical() {
  const int c = content_stream.next_byte();
  if (c < 0) {
    ended_early = true;
    return 0;
  }
  return c - format_byte_offset;
}

bool valid_pitch_entry(int entry) {
  return entry == 0 || valid_card_code(entry) || valid_card_code(entry - 100);
}

// Any card of a suit (rank 0) is allowed in a rule's West hand and as an
// action ("Low"); "High" is suit x 20 + 15.
bool valid_suit_card(int code) {
  return valid_suit(code_suit(code)) && (code_rank(code) == 0 || valid_rank(code_rank(code)));
}

// Walks the rule because its conditions vary in width: rule[0] is the index of the last one, then
// each takes who, kind and zero to three arguments. A kind 2 condition followed by a kind 1 fills
// slots 1-4 and 5-6. The action in slot 36 and the cards in 37-49 have fixed places.
bool valid_rule(const int* rule) {
  const int last_condition = rule[0];
  if (last_condition < -1 || last_condition > 34) return false;
  int at = 1;
  for (int condition = 0; condition <= last_condition; ++condition) {
    // A condition starting at slot 35 would take its kind from the action slot.
    if (at + 1 > 35) return false;
    const int who = rule[at], kind = rule[at + 1];
    if (who < 201 || who > 206) return false;
    at += 2;
    int arguments = 0;
    switch (kind) {
      case 1: case 4: case 7: case 10: arguments = 0; break;
      case 6: case 9: arguments = 1; break;
      case 2: case 5: case 8: arguments = 2; break;
      case 3: arguments = 3; break;
      default: return false;
    }
    if (at + arguments - 1 > 35) return false;
    const int* a = rule + at;
    if (kind == 2 || kind == 5 || kind == 8) {
      if (!valid_suit(a[0]) || !valid_rank(a[1])) return false;
    } else if (kind == 3) {
      if (!valid_suit(a[0]) || a[1] < 1 || a[1] > 3 || a[2] < 0 || a[2] > 14) return false;
    } else if (kind == 6) {
      if (!valid_suit(a[0])) return false;
    }
    at += arguments;
  }
  int action = rule[36];
  // An action may carry an extra 100: 135 becomes 35, which is 1 x 20 + 15 and passes as "High" of
  // suit 1.
  if (action > 100) action -= 100;
  if (action != 0 && action != 1 && !valid_suit_card(action) &&
      !(valid_suit(code_suit(action)) && code_rank(action) == 15))
    return false;
  for (int i = 37; i <= 49; ++i) {
    if (rule[i] == 200) break;
    if (!valid_suit_card(rule[i])) return false;
  }
  return true;
}

PageRecord* previous_page() { return page_last >= 1 ? page_records[page_last - 1] : nullptr; }

// Allocates page record page_last + 1; false when the table is full.
bool add_page(int text_start) {
  if (page_last + 1 >= page_record_limit) return false;
  PageRecord* page = new PageRecord{};
  ++page_last;
  page_records[page_last] = page;
  page->text_start = text_start;
  return true;
}

// The lesson text builder's output, bounded so that the final CR and NUL always fit.
constexpr int text_limit = 499997;
int out;

// Looks back from the write position but hides the CR and tab that open the text. The unsigned
// cast keeps bytes above 127 from being mistaken for the -1.
int stored(int back) { return out - back >= 2 ? static_cast<unsigned char>(script_text[out - back]) : -1; }

void emit(int c) {
  if (out < text_limit) script_text[out++] = static_cast<char>(c);
}

}  // namespace

void free_whole_tree(PlayNode* node) {
  if (!node) return;
  for (PlayNode* child : node->children) free_whole_tree(child);
  delete node;
}

void free_page_records() {
  for (int i = 0; i < page_record_limit; ++i) {
    delete page_records[i];
    page_records[i] = nullptr;
  }
  page_last = -1;
  current_page = -1;
  // A command 13 still waiting for its command 1 must not restore this deal's cards into the next
  // one.
  layout_pending = 0;
}

// Works on the page at page_last, so for a new page add_page has to run first. That page starts
// from the state of the one before it, or from card_owner if it is the first, and the command then
// changes this copy. With new_page 0 the command adds to the page as it stands.
void build_page_record(int command, int new_page) {
  if (page_last < 0 || !page_records[page_last]) return;
  PageRecord& page = *page_records[page_last];
  if (new_page) {
    image_path[0] = 0;
    const PageRecord* before = previous_page();
    for (int seat = 1; seat <= 4; ++seat) page.seat_view[seat] = before ? before->seat_view[seat] : 3;
    std::memset(page.suit_marks, 0, sizeof page.suit_marks);
    std::memset(page.card_marks, 0, sizeof page.card_marks);
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 2; rank <= 14; ++rank) {
        signed char owner = before ? before->owners[suit][rank] : static_cast<signed char>(card_owner[suit][rank]);
        if (building_text_deal && owner < 0) owner = static_cast<signed char>(-owner);
        page.owners[suit][rank] = owner;
      }
    const int first_text_page = building_text_deal && page_last == 0;
    page.text_deal_start = first_text_page;
    page.flags[0] = 0;
    page.flags[1] = first_text_page;
    page.flags[2] = 0;
    page.layout_given = first_text_page;
    page.played_count = page.unplayed_count = 0;
  }
  if (command >= 300) {
    // A card mention: 100 x symbol + the rank letter.
    const int symbol = command / 100, letter = command % 100;
    static const int suit_of_symbol[7] = {0, 0, 0, suit_hearts, suit_diamonds, suit_clubs, suit_spades};
    if (symbol < 3 || symbol > 6) return;
    int rank = 0;
    if (letter == '1') {
      rank = 10;
    } else {
      for (int r = 2; r <= 14; ++r)
        if (rank_letters[r] == letter) rank = r;
    }
    if (rank) page.card_marks[suit_of_symbol[symbol]][rank] = 1;
    return;
  }
  switch (command) {
    case 1: {
      page.layout_given = 1;
      // After a command 13 the owners from before it come back first. Seat 2's unplayed cards then
      // pass to seat 4, and the thirteen codes that follow bring theirs back to seat 2. A code for
      // a played card, whose owner is negative, or for a card of seat 1 or 3 changes nothing.
      if (layout_pending) std::memcpy(page.owners, saved_layout, sizeof page.owners);
      for (int suit = 1; suit <= 4; ++suit)
        for (int rank = 2; rank <= 14; ++rank)
          if (page.owners[suit][rank] == 2) page.owners[suit][rank] = 4;
      for (int i = 0; i < 13; ++i) {
        const int code = next_logical();
        if (valid_card_code(code) && page.owners[code_suit(code)][code_rank(code)] == 4)
          page.owners[code_suit(code)][code_rank(code)] = 2;
      }
      next_logical();
      layout_pending = 0;
      break;
    }
    case 13: {
      layout_pending = 1;
      page.layout_given = 1;
      // The save must come before the wipe. Eight values for each seat follow, and a card not
      // named among them belongs to nobody on this page.
      std::memcpy(saved_layout, page.owners, sizeof saved_layout);
      std::memset(page.owners, 0, sizeof page.owners);
      for (int seat = 1; seat <= 4; ++seat)
        for (int i = 0; i < 8; ++i) {
          const int code = next_logical();
          if (code != 127 && code != 200 && valid_card_code(code))
            page.owners[code_suit(code)][code_rank(code)] = static_cast<signed char>(seat);
        }
      // Skip up to and including the next 13; the end of the file also ends it.
      while (!ended_early && next_logical() != 13) {
      }
      break;
    }
    case 20: {
      // Both values are stored with 60 added: 65 and 62 give who 5 and suit 2, which marks that
      // suit for seats 1 and 3.
      const int who = next_logical() - 60;
      const int suit = next_logical() - 60;
      if (valid_suit(suit)) {
        if (valid_seat(who)) page.suit_marks[who][suit] = 1;
        if (who == 5) page.suit_marks[1][suit] = page.suit_marks[3][suit] = 1;
        if (who == 6) page.suit_marks[2][suit] = page.suit_marks[4][suit] = 1;
      }
      next_logical();
      break;
    }
    case 18:
    case 19:
      // Command 18 plays a card by turning its owner negative and 19 takes it back: 3 becomes -3,
      // then 3 again. The sign test makes a card listed twice count once. The same command or a
      // value up to 20 ends the list. When the page's table is full the owner stays as it was, so
      // signs and tables agree.
      for (;;) {
        const int code = next_logical();
        if (ended_early || code == command || code <= 20) break;
        if (!valid_card_code(code)) continue;
        signed char& owner = page.owners[code_suit(code)][code_rank(code)];
        if (command == 18 && owner > 0 && page.played_count < 99) {
          owner = static_cast<signed char>(-owner);
          page.played[++page.played_count] = code;
        } else if (command == 19 && owner < 0 && page.unplayed_count < 53) {
          owner = static_cast<signed char>(-owner);
          page.unplayed[++page.unplayed_count] = code;
        }
      }
      break;
    default:
      break;
  }
}

int read_play_node() {
  // Read raw, because next_logical would turn the end of the stream into 0, a rank the record
  // accepts.
  const int first = content_stream.next_byte();
  if (first < 0) return -1;
  if (first == play_tree_end_marker + format_byte_offset) return play_tree_end_marker;
  if (++nodes_read > node_limit) return -1;
  int fields[7];
  fields[0] = first - format_byte_offset;
  for (int i = 1; i < 7; ++i) fields[i] = next_logical();
  int west[13];
  for (int& card : west) card = next_logical();
  if (ended_early) return -1;
  const int rank = fields[0], suit = fields[1], last_child = fields[2], seat = fields[3],
            child_index = fields[4], depth = fields[5], node_type = fields[6];
  if (!(rank == 0 || valid_rank(rank)) || !(suit == 0 || valid_suit(suit))) return -1;
  if (last_child < -1 || last_child > 5 || !valid_seat(seat) || child_index < 0 || child_index > 5) return -1;
  if (depth < 1 || depth > 52 || node_type < 0 || node_type > 2) return -1;
  for (int card : west)
    if (!valid_card_code(card)) return -1;

  // Where the node goes: a new root at depth 1, else under the nearest
  // ancestor one level up, in the slot the record names.
  PlayNode* parent = nullptr;
  // After a node at depth 5, a record at depth 3 climbs to the ancestor at depth 2, while one at
  // depth 7 finds no parent and is refused. A filled slot is refused too, as overwriting it would
  // lose the subtree there.
  if (depth > 1) {
    parent = reading_node;
    while (parent && parent->depth != depth - 1) parent = parent->parent;
    if (!parent || parent->children[child_index]) return -1;
  }
  PlayNode* node = new PlayNode{};
  node->rank = rank;
  node->suit = suit;
  node->last_child = last_child;
  node->seat = seat;
  node->child_index = child_index;
  node->depth = depth;
  node->node_type = node_type;
  std::memcpy(node->west_hand, west, sizeof west);
  if (parent) {
    // A first card repeated among the other twelve leaves the hand a card short, so the parent's
    // first card replaces it. A root has no parent and keeps its cards as read.
    for (int i = 1; i < 13; ++i)
      if (node->west_hand[i] == node->west_hand[0]) {
        node->west_hand[0] = parent->west_hand[0];
        break;
      }
    node->parent = parent;
    parent->children[child_index] = node;
  } else {
    // A later record at depth 1 replaces the tree read so far. reading_node then moves to the new
    // root, so it does not point into the freed tree.
    free_whole_tree(play_tree_root);
    play_tree_root = node;
  }
  reading_node = node;
  if (node_type == node_free) {
    // Two lists of 14 entries follow a free node. Slot 0 is read but cleared, and a bad entry
    // becomes 0 without refusing the file. An early end leaks nothing here, because the node
    // already hangs in the tree.
    for (int* list : {node->pitch_west, node->pitch_east})
      for (int i = 0; i < 14; ++i) {
        const int entry = next_logical();
        list[i] = i > 0 && valid_pitch_entry(entry) ? entry : 0;
      }
    if (ended_early) return -1;
  }
  return 0;
}

namespace {

// Makes last_child agree with the children the file gave: the children must
// fill slots 0 upwards without a gap; a node whose children were not stored
// becomes a leaf.
bool settle_children(PlayNode* node) {
  // The filled slots decide, whatever last_child the record gave: slots 0 and 1 make it 1 even if
  // the file said 3, while slots 0 and 2 refuse the tree. This needs the complete tree, as
  // children are read after their parent.
  int last = -1;
  for (int slot = 0; slot < 6; ++slot)
    if (node->children[slot]) last = slot;
  for (int slot = 0; slot <= last; ++slot)
    if (!node->children[slot]) return false;
  node->last_child = last;
  for (int slot = 0; slot <= last; ++slot)
    if (!settle_children(node->children[slot])) return false;
  return true;
}

// The lesson text and its page records.
void read_lesson_text() {
  // Copies the text into script_text and cuts it into pages as it goes: a command or a card
  // mention starts a new page unless it can join the last one.
  script_text[0] = 13;
  script_text[1] = 9;
  out = 2;
  page_last = -1;
  if (!add_page(0)) return;
  current_page = 0;
  build_page_record(0, 1);
  int last_text_position = -1;
  int symbol = 0;
  int previous_input = -1;
  for (int count = 0; count < 499998; ++count) {
    int c = next_logical();
    if (ended_early) return;
    if (c < 0) c = 0;
    PageRecord* page = page_records[page_last];
    // Remembers where the last text went, so that a page opened by the next command begins there.
    // A full stop or comma sets -1, and the page then takes its start from the text that follows.
    if (c != 20 && c != ' ' && c != ')') {
      if (page->text_start == -1) page->text_start = out;
      last_text_position = out;
      if (c == '.' || c == ',') last_text_position = -1;
    }
    int mention = 0;
    if (symbol) {
      mention = 100 * symbol + c;
      symbol = 0;
    } else if (c >= 3 && c <= 6) {
      symbol = c;
    }
    bool skip_store = false;
    int command = mention ? mention : (c == 1 || c == 13 || c == 18 || c == 19 || c == 20) ? c : 0;
    if (command) {
      bool update = false;
      // Command 1 straight after a stored 19, or 18 after a stored 1, changes the same page, and
      // its code replaces the earlier one in the text.
      if (command == 1 && stored(1) == 19) {
        --out;
        update = true;
      } else if (command == 18 && stored(1) == 1) {
        --out;
        update = true;
      } else if (command == 20) {
        update = previous_input == 1 || stored(1) == 20 || (stored(1) == ' ' && stored(2) == 20);
        if (stored(1) == 20) skip_store = true;
      }
      if (update) {
        build_page_record(command, 0);
      } else {
        if (!add_page(last_text_position)) {
          ended_early = true;  // more pages than the table holds: refused
          return;
        }
        build_page_record(command, 1);
      }
      if (ended_early) return;
      page = page_records[page_last];
    }
    previous_input = c;
    if (c == 0) {
      script_text[out++] = 13;
      script_text[out] = 0;
      return;
    }
    if (skip_store) continue;
    // A 16 becomes the CR of a line break, so command 13 is stored as 14 to keep the two apart.
    const int s = c == 13 ? 14 : c == 16 ? 13 : c;
    // Tidying before the byte is stored.
    if (stored(1) == 20 && s != 13 && s != ' ' && s != 20 && !std::strchr(".,!?:;", s)) {
      // The start must stay on the text, not on the 20 put before it: with out at 40, the 20 goes
      // to 40, the byte to 41, and text_start becomes 41.
      if (page->text_start == out) ++page->text_start;
      emit(20);
    } else if ((stored(1) == 18 || stored(1) == 19) && s != ' ' && s != 1 && !std::strchr(".,)", s)) {
      emit(' ');
    }
    if (s == 13) {
      if (stored(1) == ' ') --out;
      emit(13);
      emit(9);
      continue;
    }
    if (s == ' ' && (stored(1) == ' ' || stored(1) == 9)) continue;
    if (s >= 32 && stored(1) == ' ' && stored(2) == 20) --out;
    if (page->text_start == -1 && s != ' ' && s != 20) page->text_start = out;
    emit(s);
  }
  script_text[out++] = 13;
  script_text[out] = 0;
}

}  // namespace

int read_auction() {
  dealer = 0;
  ns_vulnerable = ew_vulnerable = 0;
  auction_rows = 0;
  auction_start_column = -1;
  doubling = 0;
  call_count = 0;
  contract_level = 0;
  last_bid_strain = 0;
  bool over = false;
  for (int row = 1; row <= 5; ++row)
    for (int column = 1; column <= 4; ++column) {
      const int level = next_logical();
      const int call = next_logical();
      if (ended_early) return 0;
      // Cells after the end are still read, so the stream moves over the whole grid.
      if (over) continue;
      const bool bid = level >= 1 && level <= 7 && call >= 0 && call <= 5;
      const bool other = level == 0 && call >= 1 && call <= 3;
      if (!bid && !other) continue;  // empty (or meaningless) cells are skipped
      if (bid) {
        const int rank = call == 0 || call == 5 ? 5 : 5 - call;  // 1 clubs ... 4 spades, 5 NT
        // Ten times the level plus the rank orders the bids: 2 clubs, 21, falls below 2 hearts,
        // 23. A lower bid is stored as a pass and closes the auction, without changing the
        // contract or entering call_list.
        if (level * 10 + rank < contract_level * 10 + last_bid_strain) {
          auction_grid[row][column] = {0, call_pass};
          auction_rows = row;
          over = true;
          continue;
        }
        contract_level = level;
        last_bid_strain = rank;
        doubling = 0;
      } else if (call == call_double) {
        doubling = 2;
      } else if (call == call_redouble) {
        doubling = 4;
      }
      auction_grid[row][column] = {level, call};
      auction_rows = row;
      if (auction_start_column == -1) {
        auction_start_column = column;
        dealer = column_seat(column);
      }
      if (call_count < 100) call_list[call_count++] = call_code(level, call);
    }
  return 1;
}

int read_deal_file(int first_byte) {
  (void)first_byte;
  ended_early = false;
  nodes_read = 0;
  reading_node = nullptr;
  bool refused = false;
  for (int i = 0; i < 3; ++i) {
    const int c = next_logical();
    if (c == '$' || c == '&' || c == '=') refused = true;
  }
  const int needed = next_logical();
  const int strain = next_logical();
  if (refused || ended_early || needed < 7 || needed > 13 || strain < 0 || strain > 5) return 0;

  // Owners go into a local table first, so a file refused up to this point leaves the deal model
  // as it was.
  int owners[5][15] = {};
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) {
      const int owner = next_logical();
      owners[suit][rank] = valid_seat(owner) ? owner : 0;  // anything but a seat: nobody's
    }
    next_logical();
  }
  if (ended_early) return 0;
  tricks_needed = needed;
  trump = strain;
  for (int seat = 1; seat <= 4; ++seat)
    for (int suit = 1; suit <= 4; ++suit) suit_length[seat][suit] = start_length[seat][suit] = 0;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank) {
      card_owner[suit][rank] = owners[suit][rank];
      if (owners[suit][rank] > 0) {
        ++suit_length[owners[suit][rank]][suit];
        ++start_length[owners[suit][rank]][suit];
      }
    }

  // A refused file takes back everything it had put in place.
  auto refuse = [] {
    free_whole_tree(play_tree_root);
    play_tree_root = nullptr;
    defender_rules_last = -1;
    free_page_records();
    tricks_needed = trump = 0;
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 2; rank <= 14; ++rank) card_owner[suit][rank] = 0;
    for (int seat = 1; seat <= 4; ++seat)
      for (int suit = 1; suit <= 4; ++suit) suit_length[seat][suit] = start_length[seat][suit] = 0;
    for (int row = 1; row <= 20; ++row)
      for (int column = 1; column <= 4; ++column) auction_grid[row][column] = {0, 0};
    call_count = contract_level = last_bid_strain = doubling = 0;
    script_text[0] = 0;
    return 0;
  };
  free_whole_tree(play_tree_root);
  play_tree_root = nullptr;
  for (;;) {
    const int result = read_play_node();
    if (result == play_tree_end_marker) break;
    if (result < 0) return refuse();
  }
  if (!play_tree_root || play_tree_root->seat != seat_west || !settle_children(play_tree_root)) return refuse();

  int rules_last = next_logical();
  if (rules_last < 0) rules_last = -1;
  if (ended_early || rules_last > 29) return refuse();
  for (int r = 0; r <= rules_last; ++r) {
    for (int& value : defender_rules[r]) value = next_logical();
    if (ended_early || !valid_rule(defender_rules[r])) return refuse();
  }
  defender_rules_last = rules_last;

  // The old pages must go first: read_lesson_text starts again at page 0 and would overwrite their
  // pointers.
  free_page_records();
  read_lesson_text();
  if (ended_early) return refuse();
  if (!read_auction()) return refuse();
  current_page = 0;
  return 1;
}
