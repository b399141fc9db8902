// Helpers for the script engine's tests: load a script text the way the
// opener does (without a window), step through it, and take a snapshot of
// everything a replay must rebuild.
#pragma once

#include <gtest/gtest.h>

#include <string>

// Copies text into the script buffer as segment 1, resets the engine and
// runs it to its first stop (program_mode 2, nothing else open).
void load_script_text(const std::string& text);
// Opens a file through the real content opener.
void open_script_file(const std::string& path);
std::string page_text();
// The bytes of tests/fixtures/<name>.
std::string read_fixture(const std::string& name);

struct EngineSnapshot {
  std::string page;
  int step_count, resume_offset, text_mode, big_text, hide_auction, heading_count;
  std::string headings;
  int colours[30];
  int highlights[4 * 13 + 16];
  int owners[4 * 13];
  int auction[20 * 4];
  int tricks[13 * 4 * 3];
  int current_trick, trick_position, tricks_needed, trump, declarer, ns_tricks, ew_tricks;
  int ns_vulnerable, ew_vulnerable, seat_to_act;
  std::string balloons;
  int switches[12];
  std::string match;  // room, board, totals, claim and result line of a match movie
  bool operator==(const EngineSnapshot& other) const;
};
EngineSnapshot take_snapshot();
std::string describe(const EngineSnapshot& s);

// A test with the table window made and the platform's test records cleared;
// command() dispatches as the toolbar does and delivers what it posted.
class WithTableWindow : public ::testing::Test {
 protected:
  void SetUp() override;
  void command(int id);
};
