// The settings files (profile, colour file, resume record) and the colours they keep.
#include "shell/settings_codec.h"

#include <cstring>
#include <vector>

#include "deals/content_path.h"
#include "deals/deal_model.h"
#include "lessons/panel_quiz.h"
#include "platform/files.h"
#include "script/match_record.h"
#include "shell/core_events.h"
#include "shell/language_tables.h"
#include "shell/options.h"

// Turns options, window values and colours held in globals into compact byte strings and back,
// through the one shared file_stream. A writer fills a fresh stream with put calls, and
// save_stream stores and clears it; a profile reader loads the whole file and checks its length
// and marker before it assigns an option. The fields carry no tags, so reader and writer must
// handle them in the same order and be changed together. read_profile and write_profile hand over
// to the quiz versions while quiz_profile_applies. The resume record bypasses the stream and is
// built and parsed as a plain string.
ColourSet colour_set = default_colour_set;
// These references alias the members of colour_set: assigning the whole set changes each named
// colour, and a write through a name changes the set.
Colour& deal_colour = colour_set.deal_colour;
Colour& auction_colour = colour_set.auction_colour;
Colour& names_colour = colour_set.names_colour;
Colour& current_trick_colour = colour_set.current_trick_colour;
Colour& background_colour = colour_set.background_colour;
Colour& hand_colour = colour_set.hand_colour;
Colour& dummy_colour = colour_set.dummy_colour;
Colour& played_cards_colour = colour_set.played_cards_colour;
Colour& whose_turn_colour = colour_set.whose_turn_colour;


SettingsStream file_stream;
char user_code[4] = "";
int quiz_mode = 0;
char quiz_user_name[31] = "";
char quiz_user_city[31] = "";

Colour* colour_of_command(int command_id) {
  switch (command_id) {
    case 1051: return &deal_colour;
    case 1052: return &auction_colour;
    case 1053: return &current_trick_colour;
    case 1054: return &names_colour;
    case 1055: return &background_colour;
    case 1056: return &hand_colour;
    case 1057: return &dummy_colour;
    case 1058: return &played_cards_colour;
    case 1059: return &whose_turn_colour;
    default: return nullptr;
  }
}

// The cast keeps bytes 128 to 255 positive, so -1 can only mean the end. position does not move
// there, so further calls go on answering -1.
int SettingsStream::get() {
  if (position >= bytes.size()) return -1;
  return static_cast<unsigned char>(bytes[position++]);
}

void SettingsStream::put(int byte) {
  // Only the low eight bits are kept: 300 would be stored as 44. Bytes go on the end wherever
  // position stands, so a writer must start from a fresh stream.
  bytes.push_back(static_cast<char>(byte & 255));
  ++position;
}


namespace {

constexpr const char* colour_file_name = "profiles\\ncolor";
constexpr const char* resume_read_name = "LASTFILE";
constexpr const char* resume_write_name = "lastfile";

// A user code names a file: only 1 to 3 letters or digits are accepted.
std::string profile_name() { return std::string("profiles\\nprofile.") + user_code; }

// The quiz user's name names a file: only letters and digits are accepted.
bool quiz_user_name_is_safe() {
  int n = 0;
  for (; quiz_user_name[n]; ++n) {
    const char c = quiz_user_name[n];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return n > 0 && n <= 30;
}
std::string quiz_profile_name() { return std::string("profiles\\tpqprof.") + quiz_user_name; }

bool load_stream(const char* name) {
  std::vector<std::uint8_t> bytes;
  // Cleared before the read, so a failed load leaves a closed, empty stream and not the bytes of
  // an earlier file.
  file_stream = SettingsStream{};
  if (!platform::read_whole_file(name, bytes)) return false;
  file_stream.bytes.assign(bytes.begin(), bytes.end());
  file_stream.open = 1;
  return true;
}

bool save_stream(const char* name) {
  std::vector<std::uint8_t> bytes(file_stream.bytes.begin(), file_stream.bytes.end());
  bool ok = platform::write_whole_file(name, bytes);
  file_stream = SettingsStream{};
  return ok;
}

// The offset lets one byte hold -100 to 155: -1 is stored as 99 and 1 as 101. get_signed takes it
// off again, and answers -101 at the end of the stream.
void put_signed(int value) { file_stream.put(value + 100); }
// Two bytes: value / unit and value % unit, each plus the offset (50 for the
// window coordinates, so that negative values survive).
void put_pair(int value, int unit) {
  // With unit 50, 123 becomes 52 and 73, and get_coordinate gives (52 - 50) * 50 + 23 = 123; -30
  // becomes 50 and 20, which gives back -30. With unit 100 there is no offset, so the value must
  // lie in 0 to 25599.
  int offset = unit == 50 ? 50 : 0;
  file_stream.put(value / unit + offset);
  file_stream.put(value % unit + offset);
}
int get_signed() { return file_stream.get() - 100; }
int get_hundreds() {
  // Two statements, because C++ does not fix the order in which the operands of + are evaluated.
  // Bytes 2 and 50 give 250.
  int high = file_stream.get();
  int low = file_stream.get();
  return high * 100 + low;
}
int get_coordinate() {
  int first = file_stream.get();
  int second = file_stream.get();
  return (first - 50) * 50 + (second - 50);
}

// Japanese overrides the choice and sets font_choice to -1, which the next profile written then
// keeps. In another language -1 selects Arial.
void set_font_face() {
  if (language_id == language_japanese) {
    std::strcpy(font_face, japanese_face_name);
    font_choice = -1;
    return;
  }
  std::strcpy(font_face, font_choice == 1 ? "Times New Roman" : font_choice == 2 ? "Verdana" : "Arial");
}

}  // namespace

void read_colours() {
  if (!file_stream.open) return;
  // The order must match write_colours. Names come before the current trick, although their
  // command ids run the other way (1054, then 1053).
  Colour* colours[colour_count] = {&deal_colour,  &auction_colour, &names_colour,
                                   &current_trick_colour, &background_colour, &hand_colour,
                                   &dummy_colour, &played_cards_colour, &whose_turn_colour};
  // A byte past the end of a short file reads as 255.
  auto byte = [] {
    int b = file_stream.get();
    return b < 0 ? 255 : b;
  };
  for (Colour* colour : colours) {
    int r = byte();
    int g = byte();
    int b = byte();
    *colour = platform::rgb(r, g, b);
  }
  // In a user profile this event fires with the stream still open at byte 46, so a handler that
  // moved or cleared file_stream would spoil the fields still to come.
  if (core_events.colours_read) core_events.colours_read();
}

void write_colours() {
  const Colour colours[colour_count] = {deal_colour,  auction_colour, names_colour,
                                        current_trick_colour, background_colour, hand_colour,
                                        dummy_colour, played_cards_colour, whose_turn_colour};
  for (Colour colour : colours) {
    file_stream.put(platform::red_of(colour));
    file_stream.put(platform::green_of(colour));
    file_stream.put(platform::blue_of(colour));
  }
}

void read_colour_file() {
  if (!load_stream(colour_file_name)) return;
  read_colours();
  file_stream = SettingsStream{};
}

int write_colour_file() {
  file_stream = SettingsStream{};
  file_stream.open = 1;
  write_colours();
  return save_stream(colour_file_name) ? 1 : 0;
}

namespace {

// Bytes 10-45: the window rectangle, its state and the nine colours.
void read_window_and_colours() {
  platform::Rect rect;
  rect.left = get_coordinate();
  rect.top = get_coordinate();
  rect.right = get_coordinate();
  rect.bottom = get_coordinate();
  saved_window_rect = rect;  // brought onto the screen by the profile_read event
  window_state = file_stream.get();
  read_colours();
}

// Bytes 50-60; the layout and card size (57, 58) go to the profile_read event.
void read_option_tail() {
  int font = get_signed();
  // From here on a value out of range falls back by itself and does not fail the profile: font 7
  // becomes 1, a delay of 30 becomes 0.
  font_choice = (font == -1 || font == 1 || font == 2) ? font : 1;
  set_font_face();
  animate_cards = get_signed() >= 1 ? 1 : 0;
  deck_style = get_signed() >= 1 ? 1 : 0;
  int delay = get_signed();
  animation_delay = (delay >= 0 && delay <= 25) ? delay : 0;
  int singletons = get_signed();
  autoplay_singletons = (singletons == 0 || singletons == 1) ? singletons : 0;
  int seat = get_signed();
  seat_at_bottom = (seat >= 0 && seat <= 2) ? seat : 0;
  int messages = get_signed();
  animate_messages = (messages == 0 || messages == 1) ? messages : 1;
  // Read here although used last, because the show and flash options follow them in the file.
  const int layout = get_signed();
  const int cards = get_signed();
  int show = get_signed();
  show_option = show < 0 ? 0 : show;
  int flash = get_signed();
  flash_option = flash < 0 ? 0 : flash;
  // Cleared before the event, so its handler runs with reading finished and no half-read stream
  // left open.
  file_stream = SettingsStream{};
  if (core_events.profile_read) core_events.profile_read(layout, cards);
}

void put_window_and_colours() {
  put_pair(saved_window_rect.left, 50);
  put_pair(saved_window_rect.top, 50);
  put_pair(saved_window_rect.right, 50);
  put_pair(saved_window_rect.bottom, 50);
  file_stream.put(window_state);
  write_colours();
}

void put_option_tail() {
  put_signed(font_choice);
  put_signed(animate_cards);
  put_signed(deck_style);
  put_signed(animation_delay);
  put_signed(autoplay_singletons);
  put_signed(seat_at_bottom);
  put_signed(animate_messages);
  put_signed(large_layout);
  put_signed(big_cards);
  put_signed(show_option);
  put_signed(flash_option);
}

// A string of at most 30 bytes and its NUL; false when no NUL comes in time.
bool get_quiz_string(char (&out)[31]) {
  // Collected in a local buffer, so out is untouched on failure, although the stream has moved
  // past the bytes read.
  char text[31];
  for (int n = 0; n < 31; ++n) {
    const int b = file_stream.get();
    if (b < 0) return false;
    text[n] = static_cast<char>(b);
    if (b == 0) {
      std::memcpy(out, text, static_cast<std::size_t>(n) + 1);
      return true;
    }
  }
  return false;
}

void put_quiz_string(const char* text) {
  for (std::size_t n = 0; n < 30 && text[n]; ++n) file_stream.put(static_cast<unsigned char>(text[n]));
  file_stream.put(0);
}

void write_quiz_profile() {
  // An unusable name, or a failed write below, clears the name and city. That makes
  // quiz_profile_applies false, so later profile reads and writes use the user profile.
  if (!quiz_user_name_is_safe()) {
    quiz_user_name[0] = 0;
    quiz_user_city[0] = 0;
    return;
  }
  file_stream = SettingsStream{};
  file_stream.open = 1;
  file_stream.put(quiz_profile_marker);
  put_window_and_colours();
  put_quiz_string(quiz_user_name);
  put_quiz_string(quiz_user_city);
  put_option_tail();
  if (!save_stream(quiz_profile_name().c_str())) {
    quiz_user_name[0] = 0;
    quiz_user_city[0] = 0;
  }
}

// Only a complete quiz profile is applied: the marker, bytes 10-45, two
// strings ended in time and the eleven bytes after them.
void read_quiz_profile() {
  if (!quiz_user_name_is_safe()) return;
  if (!load_stream(quiz_profile_name().c_str())) {
    // With no readable file, the current settings become the quiz profile, and the options in
    // memory stay as they are.
    write_quiz_profile();
    return;
  }
  char name[31];
  char city[31];
  // The marker and the 36 window and colour bytes come first. The shortest complete file has 37 +
  // 2 + 11 = 50 bytes, each string being just its NUL.
  constexpr std::size_t strings_start = 1 + 36;
  bool complete = file_stream.bytes.size() >= strings_start + 2 + 11 && file_stream.get() == quiz_profile_marker;
  if (complete) {
    // The strings vary in length, so the start of the tail is known only after reading both. This
    // pass only checks; the next goes back to byte 1 and applies the values.
    file_stream.position = strings_start;
    complete = get_quiz_string(name) && get_quiz_string(city) &&
               file_stream.bytes.size() - file_stream.position >= 11;
  }
  if (!complete) {
    file_stream = SettingsStream{};
    return;
  }
  const std::size_t tail = file_stream.position;
  file_stream.position = 1;
  read_window_and_colours();
  std::memcpy(quiz_user_name, name, sizeof name);
  std::memcpy(quiz_user_city, city, sizeof city);
  file_stream.position = tail;
  read_option_tail();
}

}  // namespace

bool quiz_profile_applies() { return (program_mode == 6 || quiz_mode == 1) && quiz_user_name[0] != 0; }

void read_profile() {
  if (quiz_profile_applies()) {
    read_quiz_profile();
    return;
  }
  if (!user_code_is_safe()) return;
  if (!load_stream(profile_name().c_str())) return;
  // Only a complete profile is applied: a short or damaged one would set the
  // options to values that their toggles can never bring back.
  if (file_stream.bytes.size() < profile_size || file_stream.get() != profile_marker) {
    file_stream = SettingsStream{};
    return;
  }
  // The marker test has left the stream at byte 1. This toggle is stored with 110: 1 gives byte
  // 111, which reads as 11 and becomes 1; -1 gives 109, which reads as 9 and becomes -1. Bytes 99
  // to 101 need no correction.
  int pictures = get_signed();
  if (pictures > 1) pictures -= 10;
  pictures_of_cards = normalised_toggle(pictures);
  big_deal_available = 1;
  confirm_end_of_trick = normalised_toggle(get_signed());
  show_played_cards = normalised_toggle(get_signed());
  autoplay_interval = get_hundreds();
  skill_level = file_stream.get();
  chosen_deal_level = skill_level;
  series_letter = static_cast<char>(file_stream.get());
  deal_number = get_hundreds();
  read_window_and_colours();
  annotate_cards = normalised_toggle(get_signed());
  // Steps over the stored big_deal, which is set to -1 instead. The count window byte after the
  // sound toggle is skipped too: count_window_on keeps its present value if that is 1 or -1.
  get_signed();
  big_deal = -1;
  sound_on = normalised_toggle(get_signed());
  get_signed();
  if (count_window_on != 1 && count_window_on != -1) count_window_on = -1;
  read_option_tail();
}

void write_profile() {
  if (quiz_profile_applies()) {
    write_quiz_profile();
    return;
  }
  if (!user_code_is_safe()) return;
  file_stream = SettingsStream{};
  file_stream.open = 1;
  // Ten bytes up to the deal number, 36 for window and colours, four toggles and eleven in the
  // tail make profile_size, 61. A new field changes that constant and the reader's offsets.
  file_stream.put(profile_marker);
  file_stream.put(pictures_of_cards + 110);
  put_signed(confirm_end_of_trick);
  put_signed(show_played_cards);
  put_pair(autoplay_interval, 100);
  file_stream.put(skill_level);
  file_stream.put(static_cast<unsigned char>(series_letter));
  put_pair(deal_number, 100);
  put_window_and_colours();
  put_signed(annotate_cards);
  put_signed(big_deal);
  put_signed(sound_on);
  put_signed(count_window_on);
  put_option_tail();
  save_stream(profile_name().c_str());
}

std::string encode_last_file_record(const LastFileRecord& record) {
  std::string bytes(record.name, strnlen(record.name, 101));
  bytes.push_back('\0');
  // Stored one higher so that page -1 fits: page 123 becomes 124, stored as 1 and 24. Question 3
  // is stored as 13, and a negative one as 9, which decodes to -1.
  int page = record.page + 1;
  int question = record.question < 0 ? 9 : record.question + 10;
  for (int value : {record.chapter, page / 100, page % 100, question, record.step / 100, record.step % 100})
    bytes.push_back(static_cast<char>(value & 255));
  return bytes;
}

int decode_last_file_record(const std::string& bytes, LastFileRecord& record) {
  std::memset(&record, 0, sizeof record);
  record.page = -1;
  record.question = -1;
  std::size_t nul = bytes.find('\0');
  if (nul == std::string::npos || nul > 100) return 0;
  std::memcpy(record.name, bytes.data(), nul);
  record.name[nul] = 0;
  // A match record returns before the length test, because its board numbers are not decoded here;
  // page and question stay -1.
  if (nul > 0 && record.name[nul - 1] == 2) {
    record.name[nul - 1] = 0;
    record.is_match = 1;
    return 1;
  }
  if (bytes.size() < nul + 7) return 0;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[nul + 1 + i]); };
  record.chapter = byte(0);
  record.page = byte(1) * 100 + byte(2) - 1;
  record.question = byte(3) - 10;
  record.step = byte(4) * 100 + byte(5);
  return 1;
}

int write_resume_file(const std::string& bytes) {
  std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
  return platform::write_whole_file(resume_write_name, data) ? 1 : 0;
}

int take_resume_file(std::string& bytes) {
  std::vector<std::uint8_t> data;
  bytes.clear();
  if (!platform::read_whole_file(resume_read_name, data)) return 0;
  // Deleted once read, so a record is offered only once even if it fails to decode. An empty file
  // still answers 1, and decode_last_file_record then refuses the empty bytes.
  platform::delete_file(resume_read_name);
  bytes.assign(data.begin(), data.end());
  return 1;
}

void write_last_file() {
  // A match of the new-match command: its file, the marker byte 2, then the
  // first board shown and the current board. The panel quiz: its file and
  // the problem + 5. Neither is ever open in this program.
  std::string bytes(current_path, strnlen(current_path, sizeof current_path));
  if (match_editor == 1) {
    // The 2 must stand directly before the NUL, where decode_last_file_record looks for it.
    bytes.push_back('\2');
    bytes.push_back('\0');
    bytes.push_back(static_cast<char>(resume_first_board & 255));
    bytes.push_back(static_cast<char>(resume_board & 255));
  } else if (program_mode == 6) {
    bytes.push_back('\0');
    bytes.push_back(static_cast<char>((quiz_problem + 5) & 255));
  } else {
    return;
  }
  write_resume_file(bytes);
}

bool user_code_is_safe() {
  int n = 0;
  for (; user_code[n]; ++n) {
    char c = user_code[n];
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    // Refusing a character at index 3 keeps the scan inside user_code[4] even when it holds no
    // NUL.
    if (!ok || n >= 3) return false;
  }
  return n > 0;
}
