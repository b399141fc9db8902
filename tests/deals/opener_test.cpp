// The content opener: the path parse, the hand-type list, and the dispatch by
// kind over one file of each kind in a program folder of its own.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/deal_bytes.h"
#include "deals/deal_file.h"
#include "deals/deal_model.h"
#include "deals/folder_pack.h"
#include "deals/opener.h"
#include "lessons/panel_quiz.h"
#include "platform/files.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "script/match_record.h"
#include "script/script_buffers.h"
#include "script/token_state.h"
#include "support/test_support.h"
#include "table/play_window.h"

namespace fs = std::filesystem;

namespace {

// open_file and parse_current_path take their path from the global current_path, not from an
// argument.
void set_path(const char* path) { std::snprintf(current_path, sizeof current_path, "%s", path); }

TEST(OpenerPath, ParseCases) {
  struct Case {
    const char* path;
    int level;
    const char* code;
    char series;
    int number;
  };
  // The code is upper-cased, stops at a digit and keeps at most five characters. The folder gives
  // the level only when it is a digit. After the dot come the series letter and the number, where
  // a capital letter in the tens place counts on from 10: "A4" is 10 * 10 + 4 = 104 and "B7" is 11
  // * 10 + 7 = 117. Without a backslash the code stays empty, yet series and number are still
  // read.
  const Case cases[] = {
      {"HANDS\\3\\ABC12.SA4", 3, "ABC", 'S', 104},
      {"HANDS\\3\\ABC12.SB7", 3, "ABC", 'S', 117},
      {"BOOKS\\vrln.lin", 0, "VRLN.", 'L', 0},  // the code stops only at a digit
      {"hands\\tst\\tst01.s05", 0, "TST", 'S', 5},
      {"hands\\x\\abcdefgh.s01", 0, "ABCDE", 'S', 1},
      {"hands\\7\\q.", 7, "Q.", 0, 0},        // nothing after the dot
      {"hands\\7\\q.s", 7, "Q.S", 'S', 0},    // the number runs off the end
      {"hands\\7\\q1.sA", 7, "Q", 'S', 10},   // 'A' and nothing: "10"
      {"hands\\7\\q1.sA1", 7, "Q", 'S', 101},
      {"hands\\7\\q1.sa1", 7, "Q", 'S', 0},   // only an upper-case 'A' means 10
      {"noslash.s12", 0, "", 'S', 12},
  };
  for (const Case& c : cases) {
    // Clears the results of the case before, so that a field the parser does not set cannot pass
    // on an old value.
    deal_number = 0;
    skill_level = 0;
    deal_book_code[0] = 0;
    series_letter = 0;
    set_path(c.path);
    parse_current_path();
    EXPECT_EQ(skill_level, c.level) << c.path;
    EXPECT_STREQ(deal_book_code, c.code) << c.path;
    EXPECT_EQ(series_letter, c.series) << c.path;
    EXPECT_EQ(deal_number, c.number) << c.path;
  }
}

TEST(HandTypes, ListCases) {
  struct Case {
    const char* name;
    std::string bytes;
    int last;
    const char* first_code;
    const char* first_name;
  };
  // Fifty lines fill the list exactly, C0 to C49, and one line more must be dropped without
  // disturbing them.
  std::string fifty, fifty_one;
  for (int i = 0; i < 50; ++i) fifty += "C" + std::to_string(i) + ",Type\r\n";
  fifty_one = fifty + "XX,More\r\n";
  // last is the index of the last entry, not a count: -1 for an empty list and 1 for two lines. A
  // final line without its break still counts once its comma has been read, but a line that ends
  // inside the code is dropped.
  const Case cases[] = {
      {"empty", "", -1, "", ""},
      {"two CR-LF lines", "TST,Test deals\r\nPLY,Play practice\r\n", 1, "TST", "Test deals"},
      {"last line without its break", "TST,Test\r\nPLY,Play", 1, "TST", "Test"},
      {"line feeds alone end lines", "TST,Test\nPLY,Play\n", 1, "TST", "Test"},
      {"Ctrl-Z ends the list", "TST,Test\r\n\x1aPLY,Play\r\n", 0, "TST", "Test"},
      {"the end inside a code drops the line", "TST,Test\r\nPL", 0, "TST", "Test"},
      {"long code and description are cut", "ABCDEFGH," + std::string(80, 'd') + "\r\n", 0, "ABCDE",
       "ddddddddddddddddddddddddddddddddddddddddddddddddd"},
      {"exactly fifty", fifty, 49, "C0", "Type"},
      {"fifty-one read as fifty", fifty_one, 49, "C0", "Type"},
  };
  for (const Case& c : cases) {
    // Without this the empty case would find the first entry of an earlier list instead of "".
    std::memset(hand_type_codes, 0, sizeof hand_type_codes);
    std::memset(hand_type_names, 0, sizeof hand_type_names);
    read_hand_types_bytes(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size());
    EXPECT_EQ(hand_type_last, c.last) << c.name;
    EXPECT_STREQ(hand_type_codes[0], c.first_code) << c.name;
    EXPECT_STREQ(hand_type_names[0], c.first_name) << c.name;
  }
  // The tables still hold the last case, the fifty-one lines, so this checks that the second entry
  // is in its place too.
  EXPECT_STREQ(hand_type_codes[1], "C1");
}

// A program folder with one file of each kind, and a window in place of the
// table window that counts message 1027.
class OpenerDispatch : public testing::Test {
 protected:
  // Static because the window procedure is a plain function with no fixture object to count in;
  // SetUp and open() set it back to 0.
  static inline int start_messages = 0;
  static long counting_proc(platform::WindowHandle window, unsigned message, std::uintptr_t wparam,
                            std::intptr_t lparam) {
    if (message == start_declarer_play_message) ++start_messages;
    return platform::default_window_proc(window, message, wparam, lparam);
  }

  void write(const std::string& name, const std::vector<unsigned char>& bytes) {
    // Makes missing folders first and writes in binary, so that line breaks and bytes above 127
    // reach the disk unchanged.
    const fs::path path = folder_ / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  void write(const std::string& name, const std::string& text) {
    write(name, std::vector<unsigned char>(text.begin(), text.end()));
  }

  void SetUp() override {
    folder_ = test_support::make_temp_folder("deals-opener");
    saved_folder_ = platform::program_folder();
    platform::set_program_folder(folder_);
    write("HTYPES", "TST,Test deals\r\n");
    write("BOOKS/vrln.lin", "at|Hello|pg||");
    // A single-hand file starts with 201. After the header come 52 bytes, one per card from the
    // ace down to the two in each suit, that name the holder. Writing the suit number there gives
    // each seat one whole suit: South all the spades, West all the hearts.
    std::vector<unsigned char> single = {201, 'x', 128, 0, 0};
    for (int suit = 1; suit <= 4; ++suit)
      for (int rank = 14; rank >= 2; --rank) single.push_back(static_cast<unsigned char>(suit));
    single.insert(single.end(), {0, 0, 0});
    write("hands/tst/TST09.HND", single);
    write("hands/tst/BOOK.BOK", std::vector<unsigned char>{222, 0, 0});
    sample_ = deal_test::sample_deal_bytes();
    write("hands/tst/TST01.S01", sample_);
    std::vector<unsigned char> refused = sample_;
    // The first byte stays as it was, so the file is still taken for a deal and is refused only
    // while it is being read.
    refused[1] = '$' + format_byte_offset;
    write("hands/tst/TST02.S01", refused);
    write("hands/tst/TXT01.S01", std::string("a\r\nb\r\n\r\nc \xe9t\xe9\r\n"));
    write("hands/tst/QUIZ.TPQ", "anything");
    // A pack holding a deal file, beside a deal left outside it.
    std::vector<unsigned char> index = {'T', 'S', 'T', '0', '3', '.', 'S', '0', '1', 0, 0, 0, 5};
    std::vector<unsigned char> data = sample_;
    // The INDEX entry ends in 5, the place of the deal in DATA, so five filler bytes go in front
    // of it. A reader that ignored the offset would start on the filler and fail.
    for (int i = 0; i < 5; ++i) data.insert(data.begin(), 'z');
    write("hands/tst/INDEX", index);
    write("hands/tst/DATA", data);
    // Must follow the writing of HTYPES and the change of program folder. The single entry, TST at
    // index 0, is what lets the TST files open as deals.
    read_hand_types();
    ASSERT_EQ(hand_type_last, 0);

    platform::register_window_class({"Deal test window", counting_proc});
    window_ = platform::create_window("Deal test window", "", platform::style_popup, 0, 0, 100, 100);
    // The test window takes the place of the table window, so that the start message sent on
    // opening a deal reaches counting_proc.
    saved_window_ = play_window;
    play_window = window_;
    start_messages = 0;
    platform::test::reset();
  }

  void TearDown() override {
    // The global is put back before the window is destroyed, so play_window never names a window
    // that is gone.
    play_window = saved_window_;
    platform::destroy_window(window_);
    platform::set_program_folder(saved_folder_);
    fs::remove_all(folder_);
  }

  // Opens the path; returns open_file's result after the queue is delivered.
  int open(const char* path, bool from_pack = false) {
    set_path(path);
    // -1 means the file is read from disk; find_in_pack sets an offset of 0 or more when the
    // folder's pack holds the name.
    pack_offset = -1;
    if (from_pack) {
      // The member name is what follows the last backslash, so a path opened from the pack must
      // contain one.
      const char* name = std::strrchr(path, '\\') + 1;
      std::snprintf(pack_member_name, sizeof pack_member_name, "%s", name);
      find_in_pack();
      EXPECT_GE(pack_offset, 0) << path;
    }
    start_messages = 0;
    const int result = open_file();
    // Every open, even a failed one, must leave the offset at -1, or the next file would be looked
    // for inside the pack.
    EXPECT_EQ(pack_offset, -1) << path;
    platform::deliver_pending_messages();
    return result;
  }

  fs::path folder_, saved_folder_;
  std::vector<unsigned char> sample_;
  platform::WindowHandle window_ = nullptr;
  platform::WindowHandle saved_window_ = nullptr;
};

TEST_F(OpenerDispatch, EachKindOpensAsItsKind) {
  struct Case {
    const char* path;
    bool from_pack;
    int mode, result, messages;
  };
  // Only deals for declarer play, mode 1, return 1 and send a start message. A missing file, a
  // path that climbs with "..", a refused deal and the TPQ file all end in mode 0.
  const Case cases[] = {
      {"BOOKS\\vrln.lin", false, 2, 0, 0},
      {"hands\\tst\\TST09.HND", false, 2, 0, 0},   // 201 wins over a listed code
      {"hands\\tst\\BOOK.BOK", false, 5, 0, 0},
      {"hands\\tst\\TST01.S01", false, 1, 1, 1},
      {"hands\\tst\\TXT01.S01", false, 4, 0, 0},
      {"hands\\tst\\QUIZ.TPQ", false, 0, 0, 0},
      {"hands\\tst\\MISSING.S01", false, 0, 0, 0},
      {"hands\\tst\\TST02.S01", false, 0, 0, 0},
      {"hands\\tst\\TST03.S01", true, 1, 1, 1},
      {"..\\TST01.S01", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // The beep counter runs on across the cases, so each case compares against its value
    // beforehand. Only the refused deal, TST02, beeps; a missing file stays silent.
    const int beeps = platform::test::beep_count();
    EXPECT_EQ(open(c.path, c.from_pack), c.result) << c.path;
    EXPECT_EQ(program_mode, c.mode) << c.path;
    EXPECT_EQ(start_messages, c.messages) << c.path;
    EXPECT_EQ(platform::test::beep_count() - beeps, std::strstr(c.path, "TST02") ? 1 : 0) << c.path;
  }
}

// The pack's member-extraction mode: every member with a plain name is copied
// out of DATA into the user's data folder under its own name; a member named
// with a folder or "..", which would land outside the pack's folder, is not.
TEST_F(OpenerDispatch, ExtractionCopiesThePlainMembersOutOfThePack) {
  const std::vector<unsigned char> index = {'A', '.', 'T', 'X', 'T', 0, 0, 0, 0, '.', '.', 0, 0, 0, 5,
                                            'S', '\\', 'B', 0, 0, 0, 7, 'C', 0, 0, 0, 9};
  write("hands/pk/INDEX", index);
  write("hands/pk/DATA", std::string("helloevilok"));
  const fs::path user = test_support::make_temp_folder("deals-extract");
  const fs::path saved_user = platform::user_data_folder();
  platform::set_user_data_folder(user);
  set_path("hands\\pk\\C");
  std::snprintf(pack_member_name, sizeof pack_member_name, "C");
  pack_offset = -1;
  pack_extract_members = 1;
  find_in_pack();
  pack_extract_members = 0;
  EXPECT_EQ(pack_offset, 9) << "the lookup itself is unchanged";
  auto text_of = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(text_of(user / "hands" / "pk" / "A.TXT"), "hello");
  EXPECT_EQ(text_of(user / "hands" / "pk" / "C"), "ok");
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(user)) files += entry.is_regular_file();
  EXPECT_EQ(files, 2u) << "neither \"..\" nor \"S\\B\" was written";
  platform::set_user_data_folder(saved_user);
  fs::remove_all(user);
  pack_offset = -1;
}

TEST_F(OpenerDispatch, AQuizSetGoesToTheQuizReader) {
  quiz_set_file[0] = 0;
  EXPECT_EQ(open("hands\\tst\\QUIZ.TPQ"), 0);
  EXPECT_STREQ(quiz_set_file, "QUIZ.TPQ");
  EXPECT_EQ(program_mode, 0);
}

// A board of a match being edited: its own players in both rooms for a pairs
// event, and the other room's calls from the script.
TEST(OpenerMatchEditor, PreparesTheBoardsPlayersAndTheOtherRoomsAuction) {
  reset_match_record();
  first_board = 1;
  last_board = 3;
  current_board = 2;
  current_room = 0;
  pairs_event = 1;
  std::snprintf(player_names[0][1], sizeof player_names[0][1], "Open South");
  std::snprintf(player_names[1][2], sizeof player_names[1][2], "Closed West");
  std::snprintf(board_player_names[0][1][1], sizeof board_player_names[0][1][1], "Ann");
  std::snprintf(board_player_names[1][1][2], sizeof board_player_names[1][1][2], "Bo");
  std::snprintf(script_text, 200, "qx|o1|mb|p|qx|o2|mb|1S|mb|p|mb|2H|qx|c2|mb|3N|");
  prepare_edited_match_board();
  EXPECT_STREQ(player_names[0][1], "Ann");
  EXPECT_STREQ(player_names[1][2], "Bo");
  // Board 2: East deals, column 3.
  EXPECT_EQ(other_room_auction[1][3].level, 1);
  EXPECT_EQ(other_room_auction[1][3].call, 1);
  EXPECT_EQ(other_room_auction[1][4].call, call_pass);
  EXPECT_EQ(other_room_auction[2][1].level, 2);
  EXPECT_EQ(other_room_last_row, 2);
  pairs_event = 0;
  reset_match_record();
  script_text[0] = 0;
}

TEST_F(OpenerDispatch, DeclarerPlayDealSetsTheTableForPlay) {
  ASSERT_EQ(open("hands\\tst\\TST01.S01"), 1);
  // West, on declarer South's left, is to lead, and three passes show the auction as finished.
  // Visibility -1 is a hand shown and 1 a hand hidden, so only declarer's own cards are open and
  // dummy stays covered before the lead.
  EXPECT_EQ(seat_to_act, 2);
  EXPECT_EQ(pass_count, 3);
  EXPECT_EQ(declarer, 1);
  EXPECT_EQ(dummy, 3);
  EXPECT_EQ(seat_visibility[1], -1);
  EXPECT_EQ(seat_visibility[2], 1);
  EXPECT_EQ(seat_visibility[3], 1);
  EXPECT_EQ(seat_visibility[4], 1);
  EXPECT_EQ(tricks_needed, 10);
  EXPECT_NE(play_tree_root, nullptr);
  // Opening another file frees the tree and refuses nothing of the new one.
  ASSERT_EQ(open("hands\\tst\\TXT01.S01"), 0);
  EXPECT_EQ(play_tree_root, nullptr);
}

TEST_F(OpenerDispatch, SingleHandFileShowsEverySeatAndStartsPlay) {
  ASSERT_EQ(open("hands\\tst\\TST09.HND"), 0);
  EXPECT_EQ(program_mode, 2);
  EXPECT_EQ(hand_layout_loaded, 1);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(seat_visibility[seat], -1) << seat;
    // The file gives seat n the whole of suit n, so the suit lengths show that every card went to
    // the right hand.
    EXPECT_EQ(suit_length[seat][seat], 13) << seat;
  }
  EXPECT_EQ(card_list[0], 0);
  EXPECT_EQ(current_trick, 1);
  EXPECT_EQ(trick_position, 1);
}

TEST_F(OpenerDispatch, ContentFileExistsAsksThePackFirst) {
  // content_file_exists is asked about other paths while this one is current, and must leave both
  // the path and the pack offset as it found them.
  set_path("BOOKS\\vrln.lin");
  EXPECT_EQ(content_file_exists("hands\\tst\\TST03.S01"), 1);  // only in the pack
  EXPECT_EQ(content_file_exists("hands\\tst\\tst01.s01"), 1);  // only on disk, any case
  EXPECT_EQ(content_file_exists("hands\\tst\\NONE.S01"), 0);
  EXPECT_EQ(content_file_exists("..\\HTYPES"), 0);
  EXPECT_STREQ(current_path, "BOOKS\\vrln.lin");  // the caller's path is kept
  EXPECT_EQ(pack_offset, -1);
}

TEST_F(OpenerDispatch, RefusedDealLeavesNothingBehind) {
  // A good deal is opened first, so that there is a play tree and a set of hands which the refused
  // file could leave behind.
  ASSERT_EQ(open("hands\\tst\\TST01.S01"), 1);
  ASSERT_EQ(open("hands\\tst\\TST02.S01"), 0);
  EXPECT_EQ(program_mode, 0);
  EXPECT_EQ(play_tree_root, nullptr);
  EXPECT_EQ(card_owner[1][14], 0);
}

TEST_F(OpenerDispatch, CodeNotInTheListOpensAsText) {
  // The bytes are those of TST01.S01, so only the code in the name, absent from HTYPES, makes the
  // difference.
  write("hands/tst/ZZZ01.S01", sample_);
  EXPECT_EQ(open("hands\\tst\\ZZZ01.S01"), 0);
  EXPECT_EQ(program_mode, 4);
  EXPECT_EQ(start_messages, 0);
}

TEST_F(OpenerDispatch, PlainTextJoinsLinesAndKeepsAccents) {
  ASSERT_EQ(open("hands\\tst\\TXT01.S01"), 0);
  // A single line break becomes a space, a blank line becomes one carriage return, and the text
  // ends with another. The bytes above 127 pass through unchanged.
  EXPECT_STREQ(script_text, "a b\rc \xe9t\xe9\r");
  EXPECT_EQ(page_last, 0);
  EXPECT_EQ(page_records[0]->layout_given, 1);
  EXPECT_EQ(page_records[0]->text_deal_start, 1);
  EXPECT_EQ(page_list_index, 99);
}

TEST_F(OpenerDispatch, ScriptCopiesTheTextAndCountsDealRecords) {
  // Of the three qx marks, one is in capitals and one ends the text with no bar after it; two are
  // counted. The text itself is copied without change.
  write("hands/tst/M.LIN2", "qx|o1|at|x|QX|c2|qx");
  ASSERT_EQ(open("hands\\tst\\M.LIN2"), 0);
  EXPECT_EQ(program_mode, 2);
  EXPECT_STREQ(script_text, "qx|o1|at|x|QX|c2|qx");
  EXPECT_EQ(deal_record_count, 2);
}

}  // namespace
