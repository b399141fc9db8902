// The user profile, the colour file and the resume record: byte layouts in
// both directions, the clamps on reading, and files that are short or damaged.
#include <gtest/gtest.h>

#include <cstring>

#include "deals/deal_model.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/test_mode.h"
#include "script/token_state.h"
#include "shell/options.h"
#include "shell/settings_files.h"
#include "shell/startup.h"
#include "shell_test_support.h"
#include "support/test_support.h"
#include "table/play_window.h"

namespace {

// The file name ends in user_code, so this ending must match the OSK that SetUp puts there.
constexpr const char* profile_file = "profiles/nprofile.OSK";

// The options under test are globals, so SetUp gives each test the same starting values; a test
// then changes a few and compares them after a write and a read.
class SettingsFiles : public testing::Test {
 protected:
  void SetUp() override {
    shell_test::use_fixture_folders();
    platform::test::reset();
    std::strcpy(user_code, "OSK");
    apply_first_run_options();
    pictures_of_cards = 1;
    set_default_colours();
    saved_window_rect = {0, 0, 432, 576};
  }
  // A complete profile as write_profile makes it from the current options.
  std::vector<std::uint8_t> written_profile() {
    write_profile();
    return shell_test::read_user_file(profile_file);
  }
  // Replaces the profile on disk and reads it into the globals. The usual pattern is to take
  // written_profile(), change single bytes by their offset and pass the result here.
  void read_back(std::vector<std::uint8_t> bytes) {
    shell_test::write_user_file(profile_file, bytes);
    read_profile();
  }
};

// Where the first-run value is known, the value stored here differs from it (animation_delay 17
// against 10, deck_style 0 against 1), so a read that did nothing could not pass.
TEST_F(SettingsFiles, ProfileRoundTripKeepsEveryOption) {
  confirm_end_of_trick = 1;
  show_played_cards = 1;
  annotate_cards = 1;
  sound_on = -1;
  pictures_of_cards = -1;
  animate_cards = 0;
  animation_delay = 17;
  deck_style = 0;
  font_choice = 2;
  animate_messages = 0;
  autoplay_singletons = 1;
  seat_at_bottom = 2;
  show_option = 3;
  flash_option = 1;
  saved_window_rect = {-10, 25, 700, 650};
  hand_colour = platform::rgb(1, 2, 3);
  auto bytes = written_profile();
  ASSERT_EQ(bytes.size(), 61u);
  EXPECT_EQ(bytes[0], 188);
  // A coordinate takes two bytes, quotient and remainder by 50, each with 50 added so that
  // negatives fit. -10 / 50 is 0 and gives 50; -10 % 50 is -10 and gives 40. Back again: 0 * 50 +
  // (40 - 50) = -10.
  EXPECT_EQ(bytes[10], 50);  // left -10 as 50, 40
  EXPECT_EQ(bytes[11], 40);

  // Moves the globals away from what was just saved, so the values checked below can only come
  // from the file.
  apply_first_run_options();
  pictures_of_cards = 1;
  set_default_colours();
  saved_window_rect = {};
  read_profile();
  EXPECT_EQ(confirm_end_of_trick, 1);
  EXPECT_EQ(show_played_cards, 1);
  EXPECT_EQ(annotate_cards, 1);
  EXPECT_EQ(sound_on, -1);
  EXPECT_EQ(pictures_of_cards, -1);
  EXPECT_EQ(animate_cards, 0);
  EXPECT_EQ(animation_delay, 17);
  EXPECT_EQ(deck_style, 0);
  EXPECT_EQ(font_choice, 2);
  // The test never sets font_face; it has to follow from font choice 2.
  EXPECT_STREQ(font_face, "Verdana");
  EXPECT_EQ(animate_messages, 0);
  EXPECT_EQ(autoplay_singletons, 1);
  EXPECT_EQ(seat_at_bottom, 2);
  EXPECT_EQ(show_option, 3);
  EXPECT_EQ(flash_option, 1);
  EXPECT_EQ(saved_window_rect, (platform::Rect{-10, 25, 700, 650}));
  EXPECT_EQ(hand_colour, platform::rgb(1, 2, 3));
  // The brush is kept apart from the colour, so reading must renew both or painting would use the
  // old colour.
  EXPECT_EQ(hand_brush.colour, platform::rgb(1, 2, 3));
  // Turns 1 when a complete profile has been read; the refused profiles further down leave it at
  // 0.
  EXPECT_EQ(big_deal_available, 1);
}

TEST_F(SettingsFiles, PicturesByteAcceptsBothStoredForms) {
  struct Case { int byte; int expected; };
  // The option may be stored with 100 or with 110 added: 101 and 111 are both 1, 99 and 109 both
  // -1. Being above 100 is therefore not enough to mean 1, as 109 shows. A stored zero (100)
  // becomes -1, and 255 becomes 1.
  for (Case c : {Case{101, 1}, Case{111, 1}, Case{109, -1}, Case{99, -1}, Case{100, -1}, Case{255, 1}}) {
    auto bytes = written_profile();
    bytes[1] = static_cast<std::uint8_t>(c.byte);
    // Zero is not an expected result of any case, so a value left unread would show.
    pictures_of_cards = 0;
    read_back(bytes);
    EXPECT_EQ(pictures_of_cards, c.expected) << "byte " << c.byte;
  }
}

// These bytes hold the option plus 100. A value out of range is not always cut to the nearest
// bound: delay 26 becomes 0 and font choice 7 becomes 1.
TEST_F(SettingsFiles, ValuesOutsideTheirRangeAreClamped) {
  auto bytes = written_profile();
  bytes[53] = 126;   // animation_delay 26
  bytes[54] = 102;   // autoplay_singletons 2
  bytes[55] = 103;   // seat_at_bottom 3
  bytes[56] = 105;   // animate_messages 5
  bytes[50] = 107;   // font choice 7
  bytes[2] = 255;    // confirm_end_of_trick 155
  bytes[47] = 101;   // big deal on in the file
  bytes[59] = 90;    // show_option -10
  read_back(bytes);
  EXPECT_EQ(animation_delay, 0);
  EXPECT_EQ(autoplay_singletons, 0);
  EXPECT_EQ(seat_at_bottom, 0);
  EXPECT_EQ(animate_messages, 1);
  EXPECT_EQ(font_choice, 1);
  EXPECT_STREQ(font_face, "Times New Roman");
  EXPECT_EQ(confirm_end_of_trick, 1);
  // The file says 1 here, yet big_deal stays at its first-run value: a profile cannot switch it
  // on.
  EXPECT_EQ(big_deal, -1);
  EXPECT_EQ(show_option, 0);
}

TEST_F(SettingsFiles, LargeLayoutFollowsTheScreenAndBigCardsStayZeroOrOne) {
  // The cases are meant for reading with no table window open, so a window left behind by another
  // test stops this one at once.
  ASSERT_EQ(play_window, nullptr);
  struct Case { int screen_width; int layout_byte; int cards_byte; int layout; int cards; int active; };
  // Any layout byte other than 100 asks for the large layout, but it is granted at width 1280 and
  // not at 1000. Big cards are 1 for a byte above 100 and otherwise 0, whatever the screen. They
  // are active only when both results are 1: {1280, 100, 101} keeps big_cards at 1 but inactive.
  const Case cases[] = {
      {1280, 99, 101, 1, 1, 1}, {1280, 101, 100, 1, 0, 0}, {1280, 100, 101, 0, 1, 0},
      {1280, 105, 107, 1, 1, 1}, {1000, 101, 101, 0, 1, 0}, {1000, 99, 90, 0, 0, 0},
  };
  for (const Case& c : cases) {
    platform::set_screen_size_for_tests(c.screen_width, 768);
    auto bytes = written_profile();
    bytes[57] = static_cast<std::uint8_t>(c.layout_byte);
    bytes[58] = static_cast<std::uint8_t>(c.cards_byte);
    read_back(bytes);
    EXPECT_EQ(large_layout, c.layout) << c.screen_width << " " << c.layout_byte;
    EXPECT_EQ(big_cards, c.cards) << c.cards_byte;
    EXPECT_EQ(big_cards_active, c.active);
  }
  // The screen size and these options are global, so the values of the last case are cleared away
  // here.
  platform::set_screen_size_for_tests(0, 0);
  large_layout = 0;
  big_cards = 0;
  big_cards_active = 0;
}

TEST_F(SettingsFiles, WindowPlaceBeyondTheScreenReadsAsZero) {
  saved_window_rect = {platform::screen_width() + 10, platform::screen_height() + 10, 5000, 5000};
  auto bytes = written_profile();
  saved_window_rect = {};
  read_back(bytes);
  EXPECT_EQ(saved_window_rect.left, 0);
  EXPECT_EQ(saved_window_rect.top, 0);

  // A place left over from a screen that is gone: the caption comes back on screen.
  saved_window_rect = {-2000, -30, -1600, 400};
  // -2000 still fits its two bytes (10 and 50), so the zero expected below is a correction and not
  // an overflow. A small negative left such as -10 is kept, as the round trip shows.
  bytes = written_profile();
  saved_window_rect = {};
  read_back(bytes);
  EXPECT_EQ(saved_window_rect.left, 0);
  EXPECT_EQ(saved_window_rect.top, 0);
  EXPECT_EQ(saved_window_rect.right, -1600);
}

TEST_F(SettingsFiles, IncompleteOrForeignProfileChangesNothing) {
  auto good = written_profile();
  auto wrong_marker = good;
  wrong_marker[0] = 187;
  auto short_file = good;
  short_file.resize(60);
  // The three refusals are a marker other than 188, one byte less than the 61 needed, and an empty
  // file.
  for (const auto& bytes : {wrong_marker, short_file, std::vector<std::uint8_t>{}}) {
    apply_first_run_options();
    // The good profile was written with sound_on at 1, so -1 surviving the read proves that
    // nothing was taken from the file, not even its leading bytes.
    sound_on = -1;
    read_back(bytes);
    EXPECT_EQ(sound_on, -1);
    EXPECT_EQ(animation_delay, 10);
    EXPECT_EQ(big_deal_available, 0);
  }
}

TEST_F(SettingsFiles, FirstRunValuesWithoutProfile) {
  // Both differ from the first-run values, so the checks below show that apply_first_run_options
  // really sets them.
  sound_on = -1;
  animation_delay = 3;
  apply_first_run_options();
  read_profile();  // there is none
  EXPECT_EQ(sound_on, 1);
  EXPECT_EQ(confirm_end_of_trick, -1);
  EXPECT_EQ(show_played_cards, -1);
  EXPECT_EQ(annotate_cards, -1);
  EXPECT_EQ(animate_cards, 1);
  EXPECT_EQ(animation_delay, 10);
  EXPECT_EQ(deck_style, 1);
  EXPECT_EQ(font_choice, -1);
  EXPECT_EQ(count_window_on, -1);
  EXPECT_EQ(big_deal, -1);
}

// The user code becomes part of a path, so one holding path characters could lead to another
// folder. write_profile must then write nothing, rather than a file under a changed name.
TEST_F(SettingsFiles, UnsafeUserCodeReadsAndWritesNothing) {
  std::strcpy(user_code, "../");
  write_profile();
  EXPECT_FALSE(shell_test::user_file_exists("profiles/nprofile.../"));
  EXPECT_FALSE(shell_test::user_file_exists("nprofile."));
}

TEST_F(SettingsFiles, ColourFileRoundTripAndRestoreDefaults) {
  deal_colour = platform::rgb(10, 20, 30);
  played_cards_colour = platform::rgb(40, 50, 60);
  ASSERT_EQ(write_colour_file(), 1);
  auto bytes = shell_test::read_user_file("profiles/ncolor");
  // Nine colours of three bytes each, red first: deal_colour fills bytes 0 to 2 as 10, 20, 30.
  ASSERT_EQ(bytes.size(), 27u);
  EXPECT_EQ(bytes[0], 10);
  EXPECT_EQ(bytes[2], 30);
  set_default_colours();
  read_colour_file();
  EXPECT_EQ(deal_colour, platform::rgb(10, 20, 30));
  EXPECT_EQ(deal_brush.colour, platform::rgb(10, 20, 30));
  EXPECT_EQ(played_cards_colour, platform::rgb(40, 50, 60));

  // Without the user's copy "Restore defaults" reads the shipped file.
  std::filesystem::remove(platform::user_data_folder() / "profiles/ncolor");
  read_colour_file();
  EXPECT_EQ(deal_colour, default_colour_set.deal_colour);
  EXPECT_EQ(whose_turn_colour, default_colour_set.whose_turn_colour);
}

TEST_F(SettingsFiles, ShippedColourFileHoldsTheDefaults) {
  // Reads the real content folder instead of the fixture's. The user's folder must hold no ncolor
  // here, because that copy would be read first.
  platform::set_program_folder(SELVARIN_SOURCE_CONTENT);
  deal_colour = platform::rgb(1, 1, 1);
  read_colour_file();
  // Both sets are walked as arrays from deal_colour on, so the colour_count fields must stay side
  // by side and in the same order in each.
  const Colour* expected = &default_colour_set.deal_colour;
  const Colour* actual = &colour_set.deal_colour;
  for (int i = 0; i < colour_count; ++i) EXPECT_EQ(actual[i], expected[i]) << "colour " << i;
}

TEST_F(SettingsFiles, ShortColourFileReads255ForTheMissingBytes) {
  // 26 bytes fill eight colours (24 bytes) and the red and green of the ninth, whose blue then
  // reads as 255. Unlike a short profile, a short colour file is still used.
  shell_test::write_user_file("profiles/ncolor", std::vector<std::uint8_t>(26, 7));
  read_colour_file();
  EXPECT_EQ(deal_colour, platform::rgb(7, 7, 7));
  EXPECT_EQ(whose_turn_colour, platform::rgb(7, 7, 255));
  EXPECT_EQ(whose_turn_brush.colour, platform::rgb(7, 7, 255));
}

TEST_F(SettingsFiles, ColourChooserCancelAndChoose) {
  // The hook stands in for the colour dialog, and false means cancel: the call returns 0 and the
  // colour stays as it was.
  platform::test::set_colour_hook([](Colour&) { return false; });
  EXPECT_EQ(choose_colour(nullptr, 1056), 0);
  EXPECT_EQ(hand_colour, default_colour_set.hand_colour);

  platform::test::set_colour_hook([](Colour& c) {
    c = platform::rgb(9, 8, 7);
    return true;
  });
  EXPECT_EQ(choose_colour(nullptr, 1056), 1);
  EXPECT_EQ(hand_colour, platform::rgb(9, 8, 7));
  EXPECT_EQ(hand_brush.colour, platform::rgb(9, 8, 7));
  // Only the colour belonging to the item number changes: 1056 is the hand colour, 1058 that of
  // the played cards.
  EXPECT_EQ(dummy_colour, default_colour_set.dummy_colour);
  EXPECT_EQ(choose_colour(nullptr, 1058), 1);
  EXPECT_EQ(played_cards_colour, platform::rgb(9, 8, 7));
  platform::test::reset();
}

// The quiz profile takes the user profile's place while the quiz runs with a
// quiz user: window, colours, name and city, then bytes 50-60.
TEST_F(SettingsFiles, QuizProfileRoundTripAndItsDamagedForms) {
  quiz_mode = 1;
  std::strcpy(quiz_user_name, "Maria");
  std::strcpy(quiz_user_city, "Aarhus");
  saved_window_rect = {-10, 25, 700, 650};
  window_state = 2;
  hand_colour = platform::rgb(1, 2, 3);
  font_choice = 2;
  animation_delay = 17;
  flash_option = 1;
  sound_on = -1;
  write_profile();
  EXPECT_FALSE(shell_test::user_file_exists(profile_file));
  std::vector<std::uint8_t> bytes = shell_test::read_user_file("profiles/tpqprof.Maria");
  // Marker, window and colours, "Maria" and "Aarhus" with their NULs, then eleven options. The
  // total of 61 equals the user profile's only by the length of these names; the options start at
  // 37 + 6 + 7 = 50 here and move with the text.
  ASSERT_EQ(bytes.size(), 1u + 36 + 6 + 7 + 11);
  // Differs from the user profile's 188, so the two kinds can be told apart.
  EXPECT_EQ(bytes[0], 189);
  EXPECT_EQ(bytes[1], 50);  // -10 / 50 + 50
  EXPECT_EQ(bytes[2], 40);  // -10 % 50 + 50
  // The length 13 is given because the text has NULs inside; without it the string would end after
  // "Maria".
  EXPECT_EQ(std::string(bytes.begin() + 37, bytes.begin() + 50), std::string("Maria\0Aarhus\0", 13));
  EXPECT_EQ(bytes[50], 102);  // font_choice
  EXPECT_EQ(bytes[60], 101);  // flash_option

  set_default_colours();
  saved_window_rect = {};
  font_choice = -1;
  animation_delay = 0;
  sound_on = 1;  // not in the quiz profile
  // The city must come back from the file. The name is left alone, since it selects which file is
  // read.
  std::strcpy(quiz_user_city, "");
  read_profile();
  EXPECT_EQ(saved_window_rect.left, -10);
  EXPECT_EQ(window_state, 2);
  EXPECT_EQ(hand_colour, platform::rgb(1, 2, 3));
  EXPECT_STREQ(quiz_user_city, "Aarhus");
  EXPECT_EQ(font_choice, 2);
  EXPECT_EQ(animation_delay, 17);
  EXPECT_EQ(sound_on, 1);

  // A city without its NUL in time, or a short file, changes nothing.
  std::vector<std::uint8_t> long_city(bytes.begin(), bytes.begin() + 43);
  long_city.insert(long_city.end(), 40, 'x');
  long_city.insert(long_city.end(), 11, 101);
  for (const auto& damaged : {long_city, std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 1)}) {
    shell_test::write_user_file("profiles/tpqprof.Maria", damaged);
    font_choice = -1;
    read_profile();
    EXPECT_EQ(font_choice, -1);
  }

  // A missing quiz profile is written at once; a name unfit for a file name
  // is dropped with the city.
  std::strcpy(quiz_user_name, "Ole");
  // Here a read also writes: with no file for this quiz user, read_profile creates one.
  read_profile();
  EXPECT_TRUE(shell_test::user_file_exists("profiles/tpqprof.Ole"));
  std::strcpy(quiz_user_name, "../x");
  write_profile();
  EXPECT_STREQ(quiz_user_name, "");
  EXPECT_STREQ(quiz_user_city, "");
  // Without a quiz user the user profile is written again.
  write_profile();
  EXPECT_TRUE(shell_test::user_file_exists(profile_file));
  // The switch is global, so it is put back for the tests that follow.
  quiz_mode = 0;
}

TEST_F(SettingsFiles, InTheQuizTheHandColourIsThePageBackground) {
  platform::test::set_colour_hook([](Colour& c) {
    c = platform::rgb(9, 8, 7);
    return true;
  });
  background_brush = 0xFFFFFF;
  EXPECT_EQ(choose_colour(nullptr, 1056), 1);
  EXPECT_EQ(background_brush, 0xFFFFFFu);
  quiz_mode = 1;
  // 1057 is another colour, so even in the quiz it leaves the page background alone.
  EXPECT_EQ(choose_colour(nullptr, 1057), 1);
  EXPECT_EQ(background_brush, 0xFFFFFFu);
  EXPECT_EQ(choose_colour(nullptr, 1056), 1);
  // background_brush is a plain number with red in the highest byte: rgb(9, 8, 7) gives 0x090807.
  EXPECT_EQ(background_brush, 0x090807u);
  quiz_mode = 0;
  background_brush = 0xFFFFFF;
  platform::test::reset();
}

TEST(ResumeRecord, BytesAsTheBookWritesThem) {
  LastFileRecord on_contents{};
  std::strcpy(on_contents.name, "STB.bok");
  on_contents.page = -1;
  on_contents.question = -1;
  std::string bytes = encode_last_file_record(on_contents);
  // "STB.bok" with its NUL is 8 bytes; the six after it are chapter, page high, page low, two for
  // the question, and step.
  ASSERT_EQ(bytes.size(), 8u + 6u);
  EXPECT_EQ(bytes[9], 0);   // page high
  EXPECT_EQ(bytes[10], 0);  // page low
  EXPECT_EQ(bytes[11], 9);  // no question

  LastFileRecord script{};
  std::strcpy(script.name, "STB.bok");
  script.chapter = 3;
  script.page = 250;
  script.question = -1;
  script.step = 7;
  bytes = encode_last_file_record(script);
  // The page is stored plus one, in base 100: 250 becomes 251, so the bytes are 2 and 51 (0x33).
  // That lets page -1 be stored as 0, 0. The length 6 is needed because of the NUL inside.
  EXPECT_EQ(bytes.substr(8), std::string("\x03\x02\x33\x09\x00\x07", 6));
  LastFileRecord back{};
  ASSERT_EQ(decode_last_file_record(bytes, back), 1);
  EXPECT_STREQ(back.name, "STB.bok");
  EXPECT_EQ(back.chapter, 3);
  EXPECT_EQ(back.page, 250);
  EXPECT_EQ(back.question, -1);
  EXPECT_EQ(back.step, 7);
  EXPECT_EQ(back.is_match, 0);
}

TEST(ResumeRecord, DamagedRecordsAreRefused) {
  LastFileRecord record{};
  std::string good = std::string("STB.bok") + '\0' + std::string("\x01\x00\x03\x09\x00\x02", 6);
  EXPECT_EQ(decode_last_file_record(good, record), 1);
  EXPECT_EQ(decode_last_file_record(good.substr(0, good.size() - 1), record), 0);  // a byte short
  EXPECT_EQ(decode_last_file_record("STB.bok", record), 0);                        // no terminator
  EXPECT_EQ(decode_last_file_record(std::string(150, 'x') + '\0' + "\1\1\1\1\1\1", record), 0);
  // The first decode had put "STB.bok" here, so a refusal must also empty the name and leave no
  // stale file to open.
  EXPECT_EQ(record.name[0], 0);
  EXPECT_EQ(decode_last_file_record("", record), 0);
  // A byte 2 at the end of the name marks a match and is not part of the name. The literal is 14
  // bytes with that mark, and only two bytes follow the NUL instead of six.
  std::string match = std::string("matches\\m.lin\x02", 14) + '\0' + "\x01\x02";
  ASSERT_EQ(decode_last_file_record(match, record), 1);
  EXPECT_EQ(record.is_match, 1);
  EXPECT_STREQ(record.name, "matches\\m.lin");
}

TEST_F(SettingsFiles, ResumeFileIsDeletedOnceTaken) {
  // The length is given because the record holds NULs: 8 bytes of name and six of position.
  ASSERT_EQ(write_resume_file(std::string("STB.bok\0\1\1\1\t\0\1", 14)), 1);
  std::string bytes;
  ASSERT_EQ(take_resume_file(bytes), 1);
  EXPECT_EQ(bytes.size(), 14u);
  // The first take removed the file, so the same position is not resumed twice.
  EXPECT_EQ(take_resume_file(bytes), 0);
}

}  // namespace
