// scripttrace: opens a script (lesson, book or match movie) through the real
// content opener without showing a window, steps forward to its end and
// prints, at every stop, the step count, resume_offset, the page text with
// its control bytes escaped, the auction, the cards played and the contract.
// A file that an LF or LM opens is followed, and named when it opens.
// Usage: scripttrace FILE [MAX_STOPS]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "deals/deal_model.h"
#include "deals/opener.h"
#include "lessons/book.h"
#include "platform/application.h"
#include "platform/files.h"
#include "script/script_engine.h"
#include "script/stepping.h"
#include "script/text_copy.h"
#include "script/token_state.h"
#include "shell/core_event_handlers.h"

namespace {

// Seats count from 1, so index 0 holds a blank, which also stands in for a player or declarer out
// of range.
const char seat_letters[] = " SWNE";
// Both 0 and 5 give NT, and 1 to 4 are the suits. Callers turn an index outside 0 to 5 into 0
// before they look it up.
const char* const strain_names[] = {"NT", "S", "H", "D", "C", "NT"};

// The loop goes by commentary_length and not by a terminating zero, so zero bytes inside the page
// are shown too. Doubling the backslash keeps a real one apart from an escape. The unsigned type
// matters: byte 0xC4 prints as \xc4, where a negative char would be widened to a longer hex
// number.
std::string escaped_page() {
  std::string out;
  for (int i = 0; i < commentary_length; ++i) {
    const unsigned char c = static_cast<unsigned char>(commentary_text[i]);
    if (c == '\\') out += "\\\\";
    else if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c < ' ' || c >= 127) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else out += static_cast<char>(c);
  }
  return out;
}

// The meaning of `call` depends on `level`: at level 0 it is a pass, double or redouble, otherwise
// it is the strain. Level 3 with call 1 gives "3S".
std::string call_text(const AuctionCall& cell) {
  if (cell.level == 0) {
    switch (cell.call) {
      case call_pass: return "P";
      case call_double: return "X";
      case call_redouble: return "XX";
      default: return "-";
    }
  }
  return std::to_string(cell.level) + strain_names[cell.call >= 0 && cell.call <= 5 ? cell.call : 0];
}

// Rows and columns count from 1. The seat comes from column_seat, not from the column number
// itself, and a non-empty annotation follows its call in brackets.
std::string auction_text() {
  std::string out;
  for (int row = 1; row <= auction_rows && row <= 20; ++row) {
    for (int column = 1; column <= 4; ++column) {
      const AuctionCall& cell = auction_grid[row][column];
      // Level and call both zero mark a cell without a call; it is left out, while a pass is still
      // printed.
      if (cell.level == 0 && cell.call == 0) continue;
      out += std::string(1, seat_letters[column_seat(column)]) + ":" + call_text(cell);
      if (call_annotations[row][column][0]) out += std::string("(") + call_annotations[row][column] + ")";
      out += " ";
    }
  }
  return out;
}

std::string cards_text() {
  std::string out;
  for (int trick = 1; trick <= 13 && trick <= current_trick; ++trick) {
    std::string one;
    for (int pos = 1; pos <= 4; ++pos) {
      // In the current trick only the positions below trick_position count as played. With
      // trick_position 3, positions 1 and 2 are printed; earlier tricks are read in full.
      if (trick == current_trick && pos >= trick_position) break;
      const TrickPlay& card = trick_table[trick][pos];
      // Entries outside these ranges are skipped, which also keeps the suit and rank lookups below
      // within their tables.
      if (card.suit < 1 || card.suit > 4 || card.rank < 2 || card.rank > 14) continue;
      // Two leading blanks let the rank serve directly as the index: 2 gives '2', 10 gives 'T' and
      // 14 gives 'A'.
      one += std::string(1, seat_letters[card.player >= 1 && card.player <= 4 ? card.player : 0]) + ":" +
             suit_letters[card.suit] + "  23456789TJQKA"[card.rank] + " ";
    }
    if (!one.empty()) out += "[" + std::to_string(trick) + "] " + one;
  }
  return out;
}

// tricks_needed is the contract's level plus six. With 9 needed, trump 1, doubling 2 and declarer
// 1, the text starts "3SX by S". The passed-out test must come first, since its tricks_needed of 0
// would otherwise be reported as "none".
std::string contract_text() {
  if (pass_count == 3 && tricks_needed == 0) return "passed out";
  if (tricks_needed < 7) return "none";
  std::string out = std::to_string(tricks_needed - 6) + strain_names[trump >= 0 && trump <= 5 ? trump : 0];
  if (doubling == 2) out += "X";
  if (doubling == 4) out += "XX";
  out += std::string(" by ") + seat_letters[declarer >= 1 && declarer <= 4 ? declarer : 0];
  out += " (NS " + std::to_string(ns_tricks) + ", EW " + std::to_string(ew_tricks) + ")";
  if (claimed_tricks > 0) out += ", claim " + std::to_string(claimed_tricks);
  return out;
}

void print_stop() {
  std::printf("stop %d  resume_offset %d\n", step_count, resume_offset);
  std::printf("  page: %s\n", escaped_page().c_str());
  std::printf("  auction: %s\n", auction_text().c_str());
  std::printf("  cards: %s\n", cards_text().c_str());
  std::printf("  contract: %s\n", contract_text().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: scripttrace FILE [MAX_STOPS]\n");
    return 2;
  }
  // Made absolute so that a bare file name still has a parent folder to hand to set_program_folder
  // below.
  const std::filesystem::path file = std::filesystem::absolute(argv[1]);
  // Text that is not a number becomes 0, and then only the opening stop is printed.
  const int max_stops = argc > 2 ? std::atoi(argv[2]) : 10000;
  install_core_event_handlers();
  // Set before open_file, so that a note raised while the file opens is printed as well.
  script_author_note = [](const char* text) { std::printf("  note: %s\n", text); };
  // With a count of 1 the platform sees only the program's name, not the script path or the stop
  // limit.
  int platform_argc = 1;
  platform::start_test_mode(platform_argc, argv);
  platform::set_program_folder(file.parent_path());
  copy_text(current_path, sizeof current_path, file.filename().string().c_str());
  open_file();
  if (program_mode != 2 && program_mode != 5) {
    std::fprintf(stderr, "scripttrace: %s did not open as a script\n", argv[1]);
    return 1;
  }
  if (program_mode == 5) {
    std::printf("book %s (%s), %d chapters\n", book_title, book_code, chapter_count);
    for (int i = 0; i < chapter_count && i < chapter_slots; ++i)
      std::printf("  %d %s: %s\n", i, chapter_files[i], chapter_titles[i]);
  }
  // A copy, not a pointer: current_path can change during a step, and the comparison in the loop
  // needs the old value.
  std::string file_shown = current_path;
  std::printf("file %s\n", file_shown.c_str());
  print_stop();
  // Starts at 1 because the opening stop is already printed; a limit of 3 therefore allows two
  // more steps. A resume_offset of 0 or less ends the trace.
  for (int stops = 1; resume_offset > 0 && stops < max_stops; ++stops) {
    step_forward();
    // An LF or LM at this stop opened the next file: say so, and stop
    // tracing when it is not a script.
    if (file_shown != current_path) {
      file_shown = current_path;
      std::printf("file %s (program mode %d)\n", file_shown.c_str(), program_mode);
      if (program_mode != 2) break;
    }
    print_stop();
  }
  return 0;
}
