// Opening a match file by name from the open-file dialog, with the closed
// room's file merged in when the event title asks for it.
#include <cstdio>
#include <cstring>
#include <string>

#include "deals/content_path.h"
#include "deals/opener.h"
#include "platform/controls.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "script/dormant_tools.h"
#include "script/match_record.h"
#include "script/text_copy.h"
#include "table/play_window.h"

namespace {

// Names that the resolver refuses (absolute, a drive, "..") would reach
// outside the program's folders: they are refused here with a message.
bool acceptable_match_name(const std::string& name) {
  return !name.empty() && name.size() < sizeof current_path && platform::split_name(name).has_value();
}

}  // namespace

bool open_chosen_match(const std::string& name) {
  if (!acceptable_match_name(name)) {
    const std::string text = "The file \"" + name + "\" is not inside the program folder and cannot be opened.";
    platform::message_box(play_window, text, "Error", platform::box_ok | platform::box_icon_warning);
    return false;
  }
  open_file(name.c_str());
  if (!match_header_seen || closed_room_pass != 1) return true;
  // A title beginning with "!" has its closed room in "closed.lin" of the same
  // folder; only that room's names and results are taken from it.
  char opened[sizeof current_path];
  copy_text(opened, sizeof opened, name.c_str());
  const std::string folder = name.find_last_of("\\/") == std::string::npos ? "" : name.substr(0, name.find_last_of("\\/"));
  const std::string closed = folder.empty() ? "closed.lin" : folder + "\\closed.lin";
  closed_room_pass = 2;
  open_file(closed.c_str());
  // The merge is over: a later file is read whole again.
  closed_room_pass = 0;
  copy_text(current_path, sizeof current_path, opened);
  return true;
}

void open_match_dialog() {
  const auto chosen = platform::choose_file_to_open(play_window, "matches", "Bridge match *.lin", "*.lin");
  if (chosen) open_chosen_match(*chosen);
}
