// The settings files (profile, colour file, resume record) and the colour set.
#include "shell/settings_files.h"

#include <cstring>

ColourSet colour_set = default_colour_set;
Colour& deal_colour = colour_set.deal_colour;
Colour& auction_colour = colour_set.auction_colour;
Colour& names_colour = colour_set.names_colour;
Colour& current_trick_colour = colour_set.current_trick_colour;
Colour& background_colour = colour_set.background_colour;
Colour& hand_colour = colour_set.hand_colour;
Colour& dummy_colour = colour_set.dummy_colour;
Colour& played_cards_colour = colour_set.played_cards_colour;
Colour& whose_turn_colour = colour_set.whose_turn_colour;

SolidBrush deal_brush;
SolidBrush auction_brush;
SolidBrush names_brush;
SolidBrush current_trick_brush;
SolidBrush background_colour_brush;
SolidBrush hand_brush;
SolidBrush dummy_brush;
SolidBrush whose_turn_brush;
SolidBrush slate_brush;
Colour custom_colours[16];

SettingsStream file_stream;
char user_code[4] = "OSK";

namespace {
SolidBrush make_brush(Colour colour) { return SolidBrush{1, colour}; }
}  // namespace

void recreate_colour_brushes() {
  deal_brush = make_brush(deal_colour);
  auction_brush = make_brush(auction_colour);
  names_brush = make_brush(names_colour);
  current_trick_brush = make_brush(current_trick_colour);
  background_colour_brush = make_brush(background_colour);
  hand_brush = make_brush(hand_colour);
  dummy_brush = make_brush(dummy_colour);
  whose_turn_brush = make_brush(whose_turn_colour);
  slate_brush = make_brush(platform::rgb(142, 156, 204));
}

void set_default_colours() {
  colour_set = default_colour_set;
  recreate_colour_brushes();
}

void delete_colour_brushes() {
  for (SolidBrush* b : {&deal_brush, &auction_brush, &names_brush, &current_trick_brush, &background_colour_brush,
                        &hand_brush, &dummy_brush, &whose_turn_brush, &slate_brush})
    *b = SolidBrush{};
}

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

int SettingsStream::get() {
  if (position >= bytes.size()) return -1;
  return static_cast<unsigned char>(bytes[position++]);
}

void SettingsStream::put(int byte) {
  bytes.push_back(static_cast<char>(byte & 255));
  ++position;
}

void read_colours() {}
void write_colours() {}
void read_colour_file() {}
int write_colour_file() { return 0; }
void read_profile() {}
void write_profile() {}

std::string encode_last_file_record(const LastFileRecord& record) { return std::string(record.name); }
int decode_last_file_record(const std::string&, LastFileRecord& record) {
  std::memset(&record, 0, sizeof record);
  return 0;
}
int write_resume_file(const std::string&) { return 0; }
int take_resume_file(std::string&) { return 0; }
void write_last_file() {}
