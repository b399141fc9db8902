// The shell's dormant pieces on small files of the user's data folder: the
// loader and its translation tables, the players list, the last-user file,
// the box expander, the quiz panel's erase and the language-code faces.
#include <gtest/gtest.h>

#include <filesystem>

#include <cstring>
#include <string>
#include <vector>

#include "deals/deal_model.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/test_mode.h"
#include "platform/window.h"
#include "shell/dormant_shell.h"
#include "shell/language_tables.h"
#include "shell/languages.h"
#include "shell/settings_codec.h"
#include "shell_test_support.h"

using namespace std::string_literals;

namespace {

// Copies by the string's length, so zero bytes inside the text are kept.
std::vector<std::uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

class DormantShell : public testing::Test {
 protected:
  void SetUp() override {
    shell_test::use_fixture_folders();
    platform::test::reset();
  }
  void TearDown() override {
    xlate_init();  // the files are gone with the folder: empty tables
    // The translation test replaces the seat names, so the language and its strings are set again
    // for the tests that follow.
    language_id = language_polish;
    set_language_strings();
    program_mode = 0;
    platform::test::reset();
  }
};

TEST_F(DormantShell, NextLineEndsLinesAtLfOrCrLf) {
  // One text covers both line ends, an empty line that must be kept, and a last line without any
  // end.
  shell_test::write_user_file("lines.txt", bytes_of("one\r\ntwo\n\nlast"));
  FileBuffer buffer;
  ASSERT_EQ(read_whole_file("lines.txt", buffer), 1);
  std::vector<std::string> lines;
  std::string line;
  while (next_line(buffer, line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "last"}));
  free_file_buffer(buffer);
  EXPECT_TRUE(buffer.bytes.empty());
  // A freed buffer counts as being at its end: it gives no line and no failure.
  EXPECT_EQ(next_line(buffer, line), 0);
  EXPECT_EQ(read_whole_file("missing.txt", buffer), 0);
}

TEST_F(DormantShell, TranslationsAreLookedUpInThePrimaryThenTheFallback) {
  // Comments, short lines and lines without the tab after the key are skipped.
  shell_test::write_user_file("09c", bytes_of("# English\r\nA0010\tSouth\r\nA0011\tWest\r\nA0012\tNorth\r\n"
                                              "A0013\tEast\r\nB0001\tOnly English\r\nshort\r\nC0001 no tab\r\n"));
  // Each file is named by its two-character language code and a c. The same keys stand in both
  // files except B0001, which only the English one has, so that key tests the fallback.
  shell_test::write_user_file("0cc", bytes_of("%French\nA0010\tSud\nA0011\tOuest\nA0012\tNord\nA0013\tEst\n"));
  // The tables must be loaded before the lookups below; this call reads the files just written.
  EXPECT_EQ(xlate_test(), 4);
  char out[20];
  const struct {
    const char* key;
    const char* primary;
    const char* fallback;
    char* out;
    int size;
    int result;
    // A null text means that the output is not compared, as for the calls refused because of a bad
    // key, buffer or size.
    const char* text;
  } cases[] = {
      {"A0012", "0c", "09", out, 20, 0, "Nord"},
      {"B0001", "0c", "09", out, 20, 1, "Only English"},
      {"B0001", "0c", "09", out, 5, -1, ""},
      {"C0001", "0c", "09", out, 20, -2, ""},
      {"Z9999", "09", nullptr, out, 20, -2, ""},
      {"A001", "0c", "09", out, 20, -4, nullptr},
      {nullptr, "0c", "09", out, 20, -4, nullptr},
      {"A0010", "0c", "09", nullptr, 20, -5, nullptr},
      {"A0010", "0c", "09", out, 0, -6, nullptr},
  };
  // The results tell where a lookup ended: 0 found in the primary, 1 in the fallback, -1 found but
  // too long for the buffer, -2 not found. The key check gives -4 for a null key or one that is
  // not five characters, a null buffer gives -5 and a size of 0 gives -6. "Only English" needs 13
  // bytes with its terminator, so size 5 gives -1 and an empty text, not a cut one. C0001 has no
  // tab and was skipped on loading, hence -2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key ? c.key : "(none)");
    // The marker shows that a failed lookup really writes an empty text and does not just leave an
    // empty buffer alone.
    std::strcpy(out, "untouched");
    EXPECT_EQ(xlate_find(c.key, c.primary, c.fallback, c.out, c.size), c.result);
    if (c.text) {
      EXPECT_STREQ(out, c.text);
    }
  }
  // This form takes no language codes; with the tables loaded above it answers from the French
  // one.
  EXPECT_EQ(xlate("A0011", out, sizeof out), 0);
  EXPECT_STREQ(out, "Ouest");

  load_seat_names_from_translation();
  // Keys A0010 to A0013 fill seats 1 to 4, so South comes first and East last.
  EXPECT_STREQ(seat_names[1], "Sud");
  EXPECT_STREQ(seat_names[4], "Est");

  // Loading again without the files empties the tables.
  std::filesystem::remove(platform::user_data_folder() / "0cc");
  std::filesystem::remove(platform::user_data_folder() / "09c");
  EXPECT_EQ(xlate_test(), 0);
}

TEST_F(DormantShell, PlayersListReadsUpToFiftyCutFields) {
  // The three special lines come first so that they are inside the limit: a normal one, one with
  // overlong fields and one without commas, whose other fields must be empty.
  std::string text = "Anna,Copenhagen club,Denmark\r\n" + std::string(25, 'n') + "," + std::string(40, 't') +
                     ",x\r\nNoCommas\r\n";
  for (int i = 0; i < 60; ++i) text += "P" + std::to_string(i) + ",a,b\r\n";
  shell_test::write_user_file("players/players.txt", bytes_of(text));
  read_players_list();
  EXPECT_EQ(players_count, 50);
  EXPECT_STREQ(players_list[0].name, "Anna");
  EXPECT_STREQ(players_list[0].first, "Copenhagen club");
  EXPECT_STREQ(players_list[0].second, "Denmark");
  // Names keep 19 characters and the next field 29; the longer input of 25 and 40 is cut, not
  // refused.
  EXPECT_EQ(std::strlen(players_list[1].name), 19u);
  EXPECT_EQ(std::strlen(players_list[1].first), 29u);
  EXPECT_STREQ(players_list[2].name, "NoCommas");
  EXPECT_STREQ(players_list[2].first, "");
  // Of 63 lines the first 50 are read. Three stand before P0, so index 49 holds P46.
  EXPECT_STREQ(players_list[49].name, "P46");

  std::filesystem::remove(platform::user_data_folder() / "players/players.txt");
  // Reading again without the file must drop the old list, not keep its 50 entries.
  read_players_list();
  EXPECT_EQ(players_count, 0);
}

TEST_F(DormantShell, LastUserKeepsASafeThreeCharacterCode) {
  char saved[4];
  // All four bytes are saved, the three characters and the terminator, since the code is a global
  // that this test changes several times.
  std::memcpy(saved, user_code, sizeof saved);
  std::strcpy(user_code, "JKL");
  write_last_user();
  // The file holds just the three characters, without a line end or terminator.
  EXPECT_EQ(shell_test::read_user_file("LASTUSER"), bytes_of("JKL"));
  // A different code is set first, so that JKL can only have come from the file.
  std::strcpy(user_code, "OSK");
  read_last_user();
  EXPECT_STREQ(user_code, "JKL");
  // A code that could reach another folder is neither taken nor written.
  shell_test::write_user_file("LASTUSER", bytes_of("../"));
  read_last_user();
  EXPECT_STREQ(user_code, "JKL");
  std::strcpy(user_code, "a/");
  write_last_user();
  // The refused write must leave the file as it was, not empty or shortened.
  EXPECT_EQ(shell_test::read_user_file("LASTUSER"), bytes_of("../"));
  std::memcpy(user_code, saved, sizeof saved);
}

// Builds a box with three 245 bytes before each member, then its name and data run together. No
// length is stored, so the names used here share one shape: four characters after the last dot, as
// in DEAL10.S01x, with a zero as the fourth when the extension has three letters.
std::vector<std::uint8_t> box_of(const std::vector<std::pair<std::string, std::string>>& members) {
  std::vector<std::uint8_t> box;
  for (const auto& [name, data] : members) {
    box.insert(box.end(), {245, 245, 245});
    box.insert(box.end(), name.begin(), name.end());
    box.insert(box.end(), data.begin(), data.end());
  }
  return box;
}

TEST_F(DormantShell, BoxExpanderWritesBareMembersAndKeepsABoxItCouldNotEmpty) {
  // No box has been written yet, and a missing one gives -1, which is distinct from a count of 0.
  EXPECT_EQ(expand_box_file(), -1);

  std::vector<std::pair<std::string, std::string>> members;
  for (int i = 0; i < 12; ++i) members.push_back({"DEAL" + std::to_string(10 + i) + ".S01x", "deal " + std::to_string(i)});
  // The s suffix keeps the zero inside the string; a plain literal would stop before it and the
  // name would lose its fourth place.
  members.push_back({"SHORT.LIN\0"s, "text"});
  shell_test::write_user_file("hands/vrln/box", box_of(members));
  // The result is the number of members written: twelve deals and SHORT.LIN. The box is deleted
  // once all of them are out.
  EXPECT_EQ(expand_box_file(), 13);
  EXPECT_EQ(shell_test::read_user_file("hands/vrln/DEAL10.S01x"), bytes_of("deal 0"));
  EXPECT_EQ(shell_test::read_user_file("hands/vrln/DEAL21.S01x"), bytes_of("deal 11"));
  EXPECT_EQ(shell_test::read_user_file("hands/vrln/SHORT.LIN"), bytes_of("text"));
  EXPECT_FALSE(shell_test::user_file_exists("hands/vrln/box"));

  // Names that would leave the folder are not written, and the box stays.
  shell_test::write_user_file("hands/vrln/box",
                              box_of({{"..\\..\\x.txtx", "bad"}, {"sub/y.txtx", "bad"}, {"ok.datx", "good"}}));
  // The two refused names do not stop the run: ok.datx comes last and is still written, so the
  // count is 1.
  EXPECT_EQ(expand_box_file(), 1);
  EXPECT_EQ(shell_test::read_user_file("hands/vrln/ok.datx"), bytes_of("good"));
  // From hands/vrln the first name climbs two folders, to the top of the data folder. The folder
  // between is checked too, in case only one step up was taken.
  EXPECT_FALSE(shell_test::user_file_exists("x.txtx"));
  EXPECT_FALSE(shell_test::user_file_exists("hands/x.txtx"));
  EXPECT_FALSE(shell_test::user_file_exists("hands/vrln/sub/y.txtx"));
  EXPECT_TRUE(shell_test::user_file_exists("hands/vrln/box"));
}

TEST_F(DormantShell, ChineseTakesTheSimkaiFace) {
  // The old value shows that the face is set in both cases: to Simkai for 04 and to an empty name
  // for 11. The pointer may also be left out, as for 19.
  std::string face = "old";
  EXPECT_EQ(charset_for_language_code("04", &face), 134);
  EXPECT_EQ(face, "Simkai");
  EXPECT_EQ(charset_for_language_code("11", &face), 128);
  EXPECT_EQ(face, "");
  EXPECT_EQ(charset_for_language_code("19"), 204);
  EXPECT_EQ(charset_for_language_code("zz", &face), 0);
}

TEST_F(DormantShell, QuizPanelEraseFillsWithTheHandColourInModeSixOnly) {
  // A window class stays registered for the whole process, so it is registered only if it is not
  // there yet.
  if (!platform::window_class_registered("Quiz stand-in"))
    platform::register_window_class({"Quiz stand-in", platform::default_window_proc});
  platform::WindowHandle window = platform::create_window("Quiz stand-in", "", 0, 0, 0, 120, 80, nullptr);
  ASSERT_NE(window, nullptr);
  platform::show_window(window, platform::Show::normal);
  const Colour saved = hand_colour;
  hand_colour = platform::rgb(10, 200, 30);
  // The other mode goes first: once mode 6 has filled the window, the colour would stay and this
  // check could not tell who painted it.
  program_mode = 2;
  erase_quiz_panel(window);
  EXPECT_NE(platform::test::window_pixel(window, 60, 40), hand_colour);
  program_mode = 6;
  erase_quiz_panel(window);
  EXPECT_EQ(platform::test::window_pixel(window, 60, 40), hand_colour);
  // The hand colour is shared by the whole program, so the former value is restored.
  hand_colour = saved;
  platform::destroy_window(window);
}

}  // namespace
