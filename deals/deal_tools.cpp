// Dormant deal tools. The deal-file writer is live for the dealtool program;
// everything else has no trigger in the running program and does what its
// description says for the nothing it is given.
// Invariant: the writer stores every value with the offset in one byte; a
// value that does not fit is reported as an error, never cut to fit.
#include "deals/deal_tools.h"
#include "deals/trick_search.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "deals/byte_offset.h"
#include "deals/deal_file.h"
#include "deals/content_path.h"
#include "lessons/book_file.h"
#include "shell/settings_codec.h"
#include "platform/files.h"

// Turns the deal model held in globals into deal-file bytes, and holds smaller helpers for folder
// packs, played lines, chooser names, count ranges and card estimates. Bytes of deal files and
// played lines go through put, which adds the format offset and records the first failure in
// shared state. The deal writer clears that state, emits its sections in a fixed order and reports
// the failure at the end. A played line is written from trick_table and read back into card_list,
// with line_deviation telling the play code whether there is still a line to follow.
int deal_set_level;
int played_line_loaded;
int line_deviation;
int line_deviation_index;
// Seats count from 1, so row 0 is unused; sets run from 0 to 5.
CountRanges count_ranges[5][6];

namespace {

// Where the writer is and the first value of this write that did not fit.
std::string writing_part;
// Stays empty while all values fit. Later failures do not replace the first, so it must be cleared
// before a new write.
std::string write_error;

void put(std::vector<unsigned char>& out, int logical) {
  int stored = logical + format_byte_offset;
  if (stored < 0 || stored > 255) {
    if (write_error.empty())
      write_error = writing_part + ": the value " + std::to_string(logical) + " does not fit a byte of a deal file (" +
                    std::to_string(-format_byte_offset) + " to " + std::to_string(255 - format_byte_offset) + ")";
    // A 0 stands in for the value so that the bytes after it keep their positions; the recorded
    // error is what marks the result as bad.
    stored = 0;
  }
  out.push_back(static_cast<unsigned char>(stored));
}

// Recursive: a node's own fields come first, then its subtrees in slot order. A null node writes
// nothing.
void write_node(std::vector<unsigned char>& out, const PlayNode* node) {
  if (!node) return;
  writing_part = "the play tree, the card at play index " + std::to_string(node->depth);
  int children = 0;
  // Children count only up to the first empty slot, so they must be packed from slot 0; one after
  // a gap would not be written.
  for (int slot = 0; slot < 6 && node->children[slot]; ++slot) children = slot + 1;
  put(out, node->rank);
  put(out, node->suit);
  // Stored as the index of the last child: three children give 2, a leaf gives -1.
  put(out, children - 1);
  put(out, node->seat);
  put(out, node->child_index);
  put(out, node->depth);
  put(out, node->node_type);
  for (int card : node->west_hand) put(out, card);
  if (node->node_type == node_free) {
    // Only free nodes carry the two pitch lists, which makes their records 28 bytes longer. Entry
    // 0 of each list is written as 0 whatever the model holds there.
    for (int i = 0; i < 14; ++i) put(out, i == 0 ? 0 : node->pitch_west[i]);
    for (int i = 0; i < 14; ++i) put(out, i == 0 ? 0 : node->pitch_east[i]);
  }
  for (int slot = 0; slot < children; ++slot) write_node(out, node->children[slot]);
}

}  // namespace

// Appends to out without clearing it, unlike the whole-file writers.
void write_play_node(std::vector<unsigned char>& out, const PlayNode* node) {
  write_error.clear();
  write_node(out, node);
}

// On failure out still holds the full sequence of bytes, with zeros for the values that did not
// fit, so the caller must check the result before using it.
bool write_deal_file_with_text(std::vector<unsigned char>& out, const std::vector<int>& lesson_text,
                               std::string* error) {
  out.clear();
  write_error.clear();
  writing_part = "the code";
  for (int i = 0; i < 4; ++i) {
    const char c = i < static_cast<int>(std::strlen(deal_book_code)) ? deal_book_code[i] : ' ';
    put(out, static_cast<unsigned char>(c));
  }
  writing_part = "the contract";
  put(out, tricks_needed);
  put(out, trump);
  writing_part = "the hands";
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 2; rank <= 14; ++rank) {
      const int owner = card_owner[suit][rank];
      // Play negates the owner of a card once it is played; dropping the sign writes the full deal
      // even in the middle of play.
      put(out, owner < 0 ? -owner : owner);
    }
    put(out, 0);
  }
  write_node(out, play_tree_root);
  // write_node left the name of the last card here, so the place is set again before the marker.
  writing_part = "the play tree";
  put(out, play_tree_end_marker);
  writing_part = "the rules";
  // The index of the last rule, held to -1 to 29. At -1 the loop below writes no rules.
  const int rules_last = defender_rules_last < 0 ? -1 : defender_rules_last > 29 ? 29 : defender_rules_last;
  put(out, rules_last);
  for (int r = 0; r <= rules_last; ++r) {
    writing_part = "rule " + std::to_string(r + 1);
    for (int value : defender_rules[r]) put(out, value);
  }
  writing_part = "the lesson text";
  for (int c : lesson_text) {
    // The end byte 0 closes the text: one inside it cannot be stored.
    if (c == 0 && write_error.empty()) write_error = "the lesson text: a byte 0 would end it early";
    if (c != 0) put(out, c);
  }
  put(out, 0);
  writing_part = "the auction";
  for (int row = 1; row <= 5; ++row)
    for (int column = 1; column <= 4; ++column) {
      const AuctionCall cell = auction_grid[row][column];
      put(out, cell.level);
      // Call 0 at a level above 0 is written as 5; with level 0 it stays 0, so the two cases
      // remain distinct in the file.
      put(out, cell.level > 0 && cell.call == 0 ? 5 : cell.call);
    }
  if (error) *error = write_error;
  return write_error.empty();
}

bool write_deal_file(std::vector<unsigned char>& out, std::string* error) {
  return write_deal_file_with_text(out, {}, error);
}

bool write_bytes_to_path(const std::string& path, const std::vector<unsigned char>& bytes) {
  return platform::write_whole_path(path, bytes);
}

// On failure index and data keep the members added before the bad one, so they are usable only
// when the result is true.
bool build_folder_pack(const std::vector<std::pair<std::string, std::vector<unsigned char>>>& members,
                       std::vector<unsigned char>& index, std::vector<unsigned char>& data, std::string& error) {
  index.clear();
  data.clear();
  for (const auto& [name, bytes] : members) {
    if (name.empty() || name.size() > 15 || name.find('\0') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find('/') != std::string::npos) {
      error = "a member name is 1 to 15 characters without a folder: " + name;
      return false;
    }
    const std::size_t offset = data.size();
    // The first of the three offset bytes holds at most 255, and 255, 99, 99 is 2559999. The check
    // covers where a member starts, not where it ends.
    if (offset > 2559999) {
      error = "DATA would pass the largest offset an INDEX can hold";
      return false;
    }
    index.insert(index.end(), name.begin(), name.end());
    index.push_back(0);
    // The offset is split in base 100 with the high part first: 123456 becomes 12, 34, 56.
    index.push_back(static_cast<unsigned char>(offset / 10000));
    index.push_back(static_cast<unsigned char>(offset / 100 % 100));
    index.push_back(static_cast<unsigned char>(offset % 100));
    data.insert(data.end(), bytes.begin(), bytes.end());
  }
  return true;
}

// ---- played lines ------------------------------------------------------------------

void build_played_line(std::vector<unsigned char>& out) {
  out.clear();
  put(out, contract_defeated ? 0 : contract_made ? 1 : 2);
  for (int i = 0; i < 5; ++i) put(out, 0);
  for (int trick = 1; trick <= 13; ++trick)
    for (int position = 1; position <= 4; ++position) {
      const int index = 4 * (trick - 1) + position;
      // trick_position is the next card to play, so it is not counted itself. At trick 3, position
      // 3, index 10 is the last one written with a card and 11 onward are 0.
      const bool played = trick < current_trick || (trick == current_trick && position < trick_position);
      const TrickPlay& play = trick_table[trick][position];
      put(out, played && index <= 52 ? card_code(play.suit, play.rank) : 0);
    }
}

void read_played_line_bytes(const unsigned char* data, std::size_t size) {
  card_list[0] = 0;
  for (int i = 1; i <= 52; ++i) {
    // Six bytes precede the cards, so card 1 is at byte 6. Cards beyond the end of a short record
    // read as 0.
    const std::size_t at = static_cast<std::size_t>(5 + i);
    const int code = at < size ? data[at] - format_byte_offset : 0;
    card_list[i] = valid_card_code(code) ? code : 0;
    // Entry 0 ends up as the index of the last valid card, even if there are gaps before it.
    if (card_list[i]) card_list[0] = i;
  }
  played_line_loaded = 1;
  line_deviation = 0;
  line_deviation_index = 0;
}

// "LINES\<level>\<deal file's name>.<user code>" in the user's data folder;
// empty when no line is kept for this deal: played lines belong to deals
// chosen by level from the chooser (deal_set_level above 0) outside a book,
// for a user code fit to name a file.
std::string played_line_name() {
  // For example, level 2, a path ending in \A05.X and user code AB give LINES\2\A05.AB; the name
  // is cut at its first dot.
  if (deal_set_level <= 0 || book_open == 1 || !user_code_is_safe()) return {};
  std::string name = current_path;
  const std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos) name = name.substr(0, dot);
  if (name.empty()) return {};
  return "LINES\\" + std::to_string(deal_set_level) + "\\" + name + "." + user_code;
}

void write_played_line() {
  const std::string name = played_line_name();
  // Nothing is kept for a deal where at most the opening lead was played.
  const int played = current_trick >= 14 ? 52 : 4 * (current_trick - 1) + trick_position - 1;
  // At trick 1, position 2, the count is 0 + 2 - 1 = 1, so nothing is written.
  if (name.empty() || played <= 1) return;
  std::vector<unsigned char> bytes;
  build_played_line(bytes);
  platform::write_whole_file(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void read_played_line() {
  const std::string name = played_line_name();
  if (name.empty()) return;
  std::vector<std::uint8_t> bytes;
  if (!platform::read_whole_file(name, bytes)) {
    // A nonzero deviation stops the comparison of cards with card_list, which is left as it was.
    line_deviation = 1;
    return;
  }
  read_played_line_bytes(bytes.data(), bytes.size());
}

// ---- deal chooser lookup -----------------------------------------------------------

std::string deal_name_from_title(const std::string& title) {
  std::string name;
  if (title.empty()) return name;
  name += title[0];
  // The second character is skipped: 2-105 gives 2A5 and 2-112 gives 2B2. The length test sends a
  // shorter title such as 2-15 to the other branch, which gives 215.
  if (title.size() >= 5 && title[2] == '1') {
    name += title[3] == '0' ? 'A' : 'B';
    name += title[4];
  } else {
    if (title.size() > 2) name += title[2];
    if (title.size() > 3) name += title[3];
  }
  return name;
}

void set_skill_level(int level) { skill_level = level; }

// ---- dialogs with no trigger ---------------------------------------------------------

void reset_count_ranges(int seat, int set) {
  if (!valid_seat(seat) || set < 0 || set > 5) return;
  CountRanges& r = count_ranges[seat][set];
  std::memset(r.values, 0, sizeof r.values);
  // Maximum lengths sit five places after the minimums, so suit 1 uses entries 1 and 6. Minimums
  // stay 0 from the memset.
  for (int suit = 1; suit <= 4; ++suit) r.values[5 + suit] = 13;
  r.values[10] = 0;
  r.values[11] = 37;
}
void infer_count_ranges_stub() {}

// ---- search stubs -----------------------------------------------------------------

int quick_tricks_in_suit(int seat, int suit) {
  if (!valid_seat(seat) || !valid_suit(suit)) return 0;
  const unsigned char* held = sorted_hands[seat][suit];
  if (held[0] > 0) return held[1];
  const int trump_suit = contract_trump_suit();
  // Adding 14 ranks a ruff above every plain card: even trump 2 gives 16, against 14 for an ace.
  // Without a trump suit a void gives 0.
  if (trump_suit != 0 && suit != trump_suit && sorted_hands[seat][trump_suit][0] > 0)
    return sorted_hands[seat][trump_suit][1] + 14;
  return 0;
}

int predict_last_trick(int leader) {
  if (!valid_seat(leader)) return -1;
  int suit_of[5] = {}, rank_of[5] = {};
  for (int seat = 1; seat <= 4; ++seat) {
    int held = 0;
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 2; rank <= 14; ++rank)
        if (card_owner[suit][rank] == seat) {
          suit_of[seat] = suit;
          rank_of[seat] = rank;
          ++held;
        }
    if (held != 1) return -1;
  }
  // Starts from the leader and goes round in playing order, testing each card against the best so
  // far, as a trick is decided.
  int winner = leader;
  for (int seat = next_seat(leader); seat != leader; seat = next_seat(seat))
    if (card_takes_trick(suit_of[seat], rank_of[seat], suit_of[winner], rank_of[winner], contract_trump_suit()))
      winner = seat;
  return winner == 1 || winner == 3 ? 1 : 0;
}
int search_stub() { return 0; }
