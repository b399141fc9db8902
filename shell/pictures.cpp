// The picture loader and the image slots. A picture comes from the folder pack
// of its folder when the pack lists it, else from the file itself; a deck
// (slot 5) and a player photo (slot 4) are always plain files. The BMP is
// decoded by the platform's validating reader, which honours the file's own
// header (bit depth, colour count, row padding, pixel offset), so a file the
// reader cannot place gives no picture instead of a read past its data.
// Invariant: a slot is replaced only after a successful read, except slots 2,
// 3 and 10000-10003, which are emptied before their file is opened.
#include "shell/pictures.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "deals/folder_pack.h"
#include "deals/opener.h"
#include "deals/play_messages.h"
#include "platform/files.h"
#include "script/token_state.h"

int image_slot = 0;
int picture_palette_size = 16;

namespace {

constexpr int main_picture_slot = 0;
constexpr int photo_slot = 4;
constexpr int deck_slot = 5;
constexpr int pack_last_member = 256256256;

// Slots 0 and 4 share the main picture.
int store_key(int slot) { return slot == photo_slot ? main_picture_slot : slot; }

std::map<int, platform::Bitmap>& slots() {
  static std::map<int, platform::Bitmap> store;
  return store;
}

bool is_book_picture(int slot) { return slot >= 10000 && slot <= 10003; }

// The member of the folder pack beside image_path, when the pack lists it.
bool read_from_pack(std::vector<std::uint8_t>& bytes) {
  const char* cut = std::strrchr(image_path, '\\');
  std::snprintf(pack_member_name, sizeof pack_member_name, "%s", cut ? cut + 1 : image_path);
  pack_path(2);
  pack_offset = -2;
  find_in_pack();
  if (pack_offset < 0) {
    pack_offset = -1;
    return false;
  }
  int begin = pack_offset;
  int end = pack_end;
  pack_offset = -1;
  pack_path(3);
  std::vector<std::uint8_t> data;
  if (!platform::read_whole_file(pack_data_path, data)) return false;
  std::size_t stop = end == pack_last_member || end < 0 ? data.size() : static_cast<std::size_t>(end);
  if (stop > data.size()) stop = data.size();
  if (static_cast<std::size_t>(begin) >= stop) return false;
  bytes.assign(data.begin() + begin, data.begin() + static_cast<long>(stop));
  return true;
}

}  // namespace

void load_dib(platform::WindowHandle) {
  const int slot = image_slot;
  if (slot == 2 || slot == 3) delete_slot_picture(slot);

  std::vector<std::uint8_t> bytes;
  bool opened = false;
  if (slot == deck_slot) {
    opened = platform::read_whole_file(image_path, bytes);
  } else if (slot == photo_slot) {
    std::snprintf(image_path, sizeof image_path, "players\\%.8s.bmp", result_word);
    opened = platform::read_whole_file(image_path, bytes);
  } else {
    opened = read_from_pack(bytes) || platform::read_whole_file(image_path, bytes);
  }
  if (is_book_picture(slot)) delete_slot_picture(slot);
  if (!opened) return;
  if (slot != 2 && slot != 3 && slot < 2000)
    std::snprintf(picture_name, sizeof picture_name, "%s", image_path);

  platform::Bitmap picture = platform::load_bmp(bytes);
  if (!picture.valid()) return;
  slots()[store_key(slot)] = picture;
}

int slot_has_picture(int slot) {
  auto it = slots().find(store_key(slot));
  return it != slots().end() && it->second.valid() ? 1 : 0;
}

platform::Size slot_picture_size(int slot) {
  const platform::Bitmap& picture = slot_picture(slot);
  if (!picture.valid()) return {};
  return {picture.width(), picture.height()};
}

const platform::Bitmap& slot_picture(int slot) {
  static const platform::Bitmap none;
  auto it = slots().find(store_key(slot));
  return it == slots().end() ? none : it->second;
}

void delete_slot_picture(int slot) { slots().erase(store_key(slot)); }

void delete_all_pictures() { slots().clear(); }
