// The texts the painter builds: name boxes with player names and the book
// title in the title box.
#include <cstring>

#include "table_fixture.h"

namespace {

// The globals set here are shared with the program's other tests, so TearDown clears the player
// names and the two match flags again.
class PainterTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    language_id = 3;
    set_language_strings();
    pictures_of_cards = 1;
    match_header_seen = 0;
    match_editor = 0;
    players_given = 0;
    current_room = 0;
    std::memset(player_names, 0, sizeof player_names);
  }
  void TearDown() override {
    match_header_seen = 0;
    players_given = 0;
    std::memset(player_names, 0, sizeof player_names);
  }
};

TEST_F(PainterTexts, NameBoxesWithPlayerNames) {
  EXPECT_EQ(name_box_text(2), "West");
  std::snprintf(player_names[0][2], sizeof player_names[0][2], "Hallberg");
  EXPECT_EQ(name_box_text(2), "West");  // no team match, no names given
  // From here the names count. With card pictures the box shows seat and player, with text hands
  // (-1) the player alone. A name that merely repeats the seat, as "W" or "West", adds nothing.
  match_header_seen = 1;
  struct Case {
    const char* player;
    int pictures;
    const char* shown;
  } cases[] = {
      {"Hallberg", 1, "West: Hallberg"}, {"Hallberg", -1, "Hallberg"}, {"~~rb", 1, "West: RUVO"},
      {"~~M", -1, "West: RUVO"},          {"~~x", 1, "West: ~~x"},     {"W", 1, "West"},
      {"West", 1, "West"},
  };
  for (const Case& c : cases) {
    std::snprintf(player_names[0][2], sizeof player_names[0][2], "%s", c.player);
    pictures_of_cards = c.pictures;
    EXPECT_EQ(name_box_text(2), c.shown) << c.player;
  }
  // The closed room's names in the closed room.
  pictures_of_cards = 1;
  // The first index is the room and the second the seat, so this is West in room 1; room 0 still
  // holds the last name of the loop.
  std::snprintf(player_names[1][2], sizeof player_names[1][2], "Nilsland");
  current_room = 1;
  EXPECT_EQ(name_box_text(2), "West: Nilsland");
}

// The break falls between words, and a title all in capitals is recased: "BRIDGE FOR BEGINNERS"
// gives "Bridge" and "For Beginners". An empty title gives no lines.
TEST_F(PainterTexts, BookTitleInTwoLines) {
  struct Case {
    const char* title;
    int count;
    const char* first;
    const char* second;
  } cases[] = {
      {"Bridge", 1, "Bridge", ""},
      {"Bridge Basics", 2, "Bridge", "Basics"},
      {"BRIDGE FOR BEGINNERS", 2, "Bridge", "For Beginners"},
      {"Play of the Hand", 2, "Play", "of the Hand"},
      {"The Art of Declarer Play", 2, "The Art", "of Declarer Play"},
      {"", 0, "", ""},
  };
  // The checks below are EXPECT, not ASSERT, so a failure still reaches the copy that puts the
  // title back.
  char saved[50];
  std::memcpy(saved, book_title, sizeof saved);
  for (const Case& c : cases) {
    std::snprintf(book_title, sizeof book_title, "%s", c.title);
    std::string lines[3];
    EXPECT_EQ(book_title_lines(lines), c.count) << c.title;
    EXPECT_EQ(lines[0], c.first) << c.title;
    EXPECT_EQ(lines[1], c.second) << c.title;
  }
  // The title itself is left as it was.
  std::snprintf(book_title, sizeof book_title, "BRIDGE FOR BEGINNERS");
  std::string lines[3];
  book_title_lines(lines);
  EXPECT_STREQ(book_title, "BRIDGE FOR BEGINNERS");
  std::memcpy(book_title, saved, sizeof saved);
}

}  // namespace
