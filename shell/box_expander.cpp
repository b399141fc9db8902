// The box expander: a box file of the default book's folder split into its
// members, which nothing in the program asks for.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/files.h"
#include "shell/dormant_shell.h"
#include "shell/startup.h"
#include "table/play_window.h"

namespace {

constexpr std::uint8_t member_mark = 245;
constexpr std::size_t longest_name = 64;
constexpr unsigned progress_id = 100;

// The default book's name without its extension ("vrln").
std::string default_book_folder() {
  const std::string name = default_book_name;
  return name.substr(0, name.find('.'));
}

bool mark_at(const std::vector<std::uint8_t>& bytes, std::size_t i) {
  return i + 3 <= bytes.size() && bytes[i] == member_mark && bytes[i + 1] == member_mark &&
         bytes[i + 2] == member_mark;
}

// A member is written only under a bare file name: printable characters
// without separators, drive colons or a leading dot, so that it lands in the
// book's folder and nowhere else.
bool bare_file_name(const std::string& name) {
  if (name.empty() || name.size() > longest_name || name[0] == '.') return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || c == '\\' || c == '/' || c == ':') return false;
  }
  return true;
}

long expand_proc(platform::WindowHandle, unsigned, std::uintptr_t, std::intptr_t) { return 0; }

platform::WindowHandle open_progress_box() {
  platform::DialogSpec spec;
  spec.caption = "Expand";
  spec.width = 240;
  spec.height = 80;
  spec.controls.push_back(platform::control_spec(platform::ControlKind::static_text, progress_id, "",
                                                 platform::rect_of_size(10, 10, 220, 24)));
  return platform::create_modeless_dialog(play_window, spec, expand_proc);
}

}  // namespace

int expand_box_file() {
  const std::string folder = "hands\\" + default_book_folder() + "\\";
  const std::string box_name = folder + "box";
  std::vector<std::uint8_t> bytes;
  if (!platform::read_whole_file(box_name, bytes)) return -1;

  platform::WindowHandle progress = open_progress_box();
  int written = 0;
  bool all_written = true;
  std::size_t i = 0;
  while (i < bytes.size() && !mark_at(bytes, i)) ++i;
  while (mark_at(bytes, i)) {
    i += 3;
    // The name: up to and with the ".", then four more characters (fewer
    // when the name ends in a NUL or at the end of the box).
    std::string name;
    while (i < bytes.size() && bytes[i] != '.' && name.size() <= longest_name) name.push_back(static_cast<char>(bytes[i++]));
    if (i >= bytes.size() || bytes[i] != '.') {
      all_written = false;  // no name: the rest of the box cannot be read
      break;
    }
    name.push_back(static_cast<char>(bytes[i++]));
    for (int k = 0; k < 4 && i < bytes.size(); ++k, ++i) {
      if (bytes[i] == 0) {
        ++i;
        break;
      }
      name.push_back(static_cast<char>(bytes[i]));
    }
    const std::size_t start = i;
    while (i < bytes.size() && !mark_at(bytes, i)) ++i;
    const std::vector<std::uint8_t> member(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                                           bytes.begin() + static_cast<std::ptrdiff_t>(i));
    if (!bare_file_name(name) || !platform::write_whole_file(folder + name, member)) {
      all_written = false;
      continue;
    }
    ++written;
    if (progress && written % 10 == 0) platform::set_item_text(progress, progress_id, std::to_string(written));
  }
  if (progress) platform::destroy_window(progress);
  // A box with a member that could not be written is kept, so nothing is lost.
  if (all_written) platform::delete_file(box_name);
  return written;
}
