// The settings files: the 61-byte user profile "profiles\nprofile.<user code>",
// the 27-byte colour file "profiles\ncolor", the resume record "lastfile", and
// the nine colours they keep. Files are read from the user's data folder
// first, then the program folder, and written to the user's data folder
// through a temporary file and a rename.
// Invariant: a profile or resume record is applied only when it is complete.
#pragma once

#include <cstddef>
#include <string>

#include "platform/geometry.h"

using platform::Colour;

// The nine colours in the order of the colour file and the profile.
struct ColourSet {
  Colour deal_colour;           // 1051 table background with card pictures
  Colour auction_colour;        // 1052
  Colour names_colour;          // 1054
  Colour current_trick_colour;  // 1053
  Colour background_colour;     // 1055
  Colour hand_colour;           // 1056
  Colour dummy_colour;          // 1057
  Colour played_cards_colour;   // 1058 (no brush)
  Colour whose_turn_colour;     // 1059
};
constexpr int colour_count = 9;
constexpr ColourSet default_colour_set = {
    platform::rgb(0, 162, 0),    platform::rgb(224, 224, 32),  platform::rgb(0, 168, 168),
    platform::rgb(64, 255, 255), platform::rgb(0, 0, 0),       platform::rgb(223, 223, 223),
    platform::rgb(223, 223, 223), platform::rgb(128, 128, 128), platform::rgb(0, 128, 255)};

extern ColourSet colour_set;
// The colours under their own names.
extern Colour& deal_colour;
extern Colour& auction_colour;
extern Colour& names_colour;
extern Colour& current_trick_colour;
extern Colour& background_colour;
extern Colour& hand_colour;
extern Colour& dummy_colour;
extern Colour& played_cards_colour;
extern Colour& whose_turn_colour;

// The colour that a colour command id names; nullptr for another id.
Colour* colour_of_command(int command_id);

// The one byte stream that settings are read from and written to.
struct SettingsStream {
  std::string bytes;
  std::size_t position = 0;
  int open = 0;
  int get();            // next byte 0..255, or -1 at the end
  void put(int byte);
};
extern SettingsStream file_stream;

// The 27 colour bytes at the stream's position. read_colours does nothing when
// the stream is not open; otherwise it stores the colours, a byte missing at
// the end of the stream read as 255, and sends core_events.colours_read.
void read_colours();
void write_colours();
// "profiles\ncolor": startup and "Restore defaults".
void read_colour_file();
int write_colour_file();   // 1 written, 0 not

constexpr int profile_size = 61;
constexpr int profile_marker = 188;
extern char user_code[4];  // "OSK" once start-up has set it; names the profile
// A user code fit to name a file: one to three letters or digits.
bool user_code_is_safe();
// Reads the profile of user_code when it is complete into the options and the
// window values it keeps, then sends core_events.profile_read.
void read_profile();
// Writes the profile of user_code (nothing when user_code is empty).
void write_profile();

// The panel quiz's own profile "profiles\tpqprof.<quiz user name>" (marker
// 189): the window and colours of bytes 10-45, the quiz user's name and city
// (each at most 30 bytes and its NUL), then bytes 50-60. It takes the place
// of the user profile in both directions while the quiz runs (program mode 6
// or quiz_mode 1) with a quiz user name, which nothing in the program sets.
constexpr int quiz_profile_marker = 189;
extern int quiz_mode;
extern char quiz_user_name[31];
extern char quiz_user_city[31];
// True while the quiz profile takes the user profile's place.
bool quiz_profile_applies();

// The resume record: a book code and ".bok", a NUL, then six bytes.
struct LastFileRecord {
  char name[102];    // always NUL-terminated
  int is_match;      // the name ended with the byte 2 (marker dropped)
  int chapter;       // 0..255
  int page;          // page high x 100 + page low - 1; -1 on the contents
  int question;      // question byte - 10; -1 for none
  int step;          // step high x 100 + step low
};
// Bytes of a book record, as close_book writes them.
std::string encode_last_file_record(const LastFileRecord& record);
// Parses record bytes. Returns 1 for a complete book or match record, 0 for a
// short or damaged one (no NUL within 101 bytes, or missing position bytes).
int decode_last_file_record(const std::string& bytes, LastFileRecord& record);
// Writes "lastfile" safely; 1 written, 0 not.
int write_resume_file(const std::string& bytes);
// Reads "LASTFILE" and deletes it. 0 when there was none.
int take_resume_file(std::string& bytes);
// Writes the match record (match_editor 1) or the quiz record (program mode
// 6) as "lastfile"; nothing otherwise (shutdown and command 1026).
void write_last_file();
