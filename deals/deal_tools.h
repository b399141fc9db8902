// Dormant deal tools: nothing in the running program reaches them (the deal
// chooser, played lines, the install and constraint dialogs, search stubs and
// the text parser of play lines and rules), except the deal-file writer, which
// the dealtool program uses to author deal files.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "deals/deal_model.h"

// Level of a deal chosen through the level index; only the chooser's lookup
// sets it, so it stays 0 and every feature gated on it stays off.
extern int deal_set_level;
// Set by the played-line reader.
extern int played_line_loaded;
extern int line_deviation;

// Per seat (1-4) and constraint set (0-5): [1..4] minimum suit lengths,
// [6..9] maximum lengths, [10] minimum and [11] maximum points.
struct CountRanges {
  int values[12];
};
extern CountRanges count_ranges[5][6];

// ---- deal-file writer --------------------------------------------------------
// Writes the model as a deal file: the first four characters of
// deal_book_code (padded with spaces), tricks_needed, trump, the owners as
// positive seats with a filler byte per suit, the tree from play_tree_root in
// pre-order, the end marker, the rules, the lesson text (empty unless given)
// and auction rows 1 to 5 with notrump written as call 5. Every byte carries
// the format offset. A value that does not fit a byte with the offset makes
// the result false, with the first such value and its place in *error.
bool write_deal_file(std::vector<unsigned char>& out, std::string* error = nullptr);
// The same with a lesson text of logical bytes (commands and characters 1 to
// 222; the end byte 0 is added by the writer).
bool write_deal_file_with_text(std::vector<unsigned char>& out, const std::vector<int>& lesson_text,
                               std::string* error = nullptr);
// One node and its subtree in pre-order.
void write_play_node(std::vector<unsigned char>& out, const PlayNode* node);
// Writes the bytes to a file path; false when it cannot be written.
bool write_bytes_to_path(const std::string& path, const std::vector<unsigned char>& bytes);

// Builds a folder pack from members (name, bytes): INDEX records in DATA
// order and DATA the members back to back. False with a reason when a name is
// longer than 15 characters, empty or holds a NUL or a backslash, or DATA
// would pass the largest offset the INDEX can hold (2,559,999).
bool build_folder_pack(const std::vector<std::pair<std::string, std::vector<unsigned char>>>& members,
                       std::vector<unsigned char>& index, std::vector<unsigned char>& data, std::string& error);

// ---- played lines --------------------------------------------------------------
// The 58-byte played-line record of the current play (result, five reserved
// bytes, 52 CardCodes), and its reader into card_list.
void build_played_line(std::vector<unsigned char>& out);
void read_played_line_bytes(const unsigned char* data, std::size_t size);
// The played-line file "LINES\<level>\<deal>.<user code>" of a deal chosen by
// level outside a book (nothing otherwise): written when the deal restarts,
// read when it opens (line_deviation 1 when there is none).
void write_played_line();
void read_played_line();
// The first play index at which the play left the played line read for the
// deal; 0 while it follows it.
extern int line_deviation_index;

// ---- deal chooser lookup -------------------------------------------------------
// The three-character name of a chooser entry's title ("A" / "B" for deals 100-119).
std::string deal_name_from_title(const std::string& title);
void set_skill_level(int level);

// ---- dialogs with no trigger -----------------------------------------------------
// The install and constraint dialogs: deals/install_dialog.h, deals/hand_generator.h.
void reset_count_ranges(int seat, int set);
void infer_count_ranges_stub();

// ---- search stubs ------------------------------------------------------------------
// The rank of the seat's highest card in the suit by the search's sorted
// hands (build_sorted_hands first); void in a side suit with trumps, its
// highest trump + 14; else 0.
int quick_tricks_in_suit(int seat, int suit);
// At trick 13, with one card in each hand: 1 when North-South win the trick
// that the leader's last card leads, 0 when East-West do, -1 when a hand does
// not hold exactly one card.
int predict_last_trick(int leader);
int search_stub();
// search_test_harness: deals/search_harness.h.

// The text parser of play lines and rules: deals/play_line_text.h.
