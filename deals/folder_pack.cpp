// The folder pack lookup (INDEX and DATA beside a path) and the single-hand
// file reader.
// Invariant: every copy is bounded by its buffer; INDEX records are read only
// while a whole record (name, NUL, three bytes) remains, so a damaged INDEX
// finds nothing rather than a wrong member.
#include "deals/folder_pack.h"

#include <cstring>
#include <string>
#include <vector>

#include "deals/content_stream.h"
#include "deals/deal_model.h"
#include "deals/content_path.h"
#include "deals/hand_layout.h"
#include "platform/files.h"
#include "script/text_copy.h"

char pack_member_name[100];
char pack_data_path[256];
char pack_link_path[256];
int pack_extract_members = 0;

namespace {

constexpr int pack_name_limit = 15;
constexpr int last_member_end = 256256256;

// ASCII upper case, whatever the locale.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

}  // namespace

void pack_path(int which) {
  const char* source = which <= 1 ? current_path : which <= 3 ? image_path : pack_link_path;
  const char* word = which % 2 == 0 ? "INDEX" : "DATA";
  char copy[sizeof pack_data_path];
  copy_text(copy, sizeof copy, source);
  char* cut = std::strrchr(copy, '\\');
  if (cut) cut[1] = 0;
  const std::size_t kept = std::strlen(copy);
  const std::size_t word_length = std::strlen(word);
  if (kept + word_length + 1 > sizeof pack_data_path) {
    pack_data_path[0] = 0;  // no room: a path that names nothing
    return;
  }
  std::memcpy(pack_data_path, copy, kept);
  std::memcpy(pack_data_path + kept, word, word_length + 1);
}

void find_in_pack_bytes(const unsigned char* data, unsigned long size) {
  pack_offset = pack_end = -1;
  char wanted[sizeof pack_member_name];
  copy_text(wanted, sizeof wanted, pack_member_name);
  std::size_t length = std::strlen(wanted);
  if (length > 0 && wanted[length - 1] == '.') wanted[--length] = 0;
  for (std::size_t i = 0; i < length; ++i) wanted[i] = upper(wanted[i]);
  std::size_t at = 0;
  bool found = false;
  while (at < size) {
    char name[pack_name_limit + 1];
    std::size_t n = 0;
    while (at < size && data[at] != 0) {
      if (n == pack_name_limit) {
        pack_offset = pack_end = -1;  // longer than any member name: a damaged INDEX
        return;
      }
      name[n++] = upper(static_cast<char>(data[at++]));
    }
    if (at >= size) break;  // no NUL: the end of the INDEX, not a record
    name[n] = 0;
    ++at;
    if (size - at < 3) break;
    const int b1 = data[at], b2 = data[at + 1], b3 = data[at + 2];
    at += 3;
    const int offset = b1 * 10000 + b2 * 100 + b3;
    if (std::strcmp(name, wanted) == 0 && !found) {
      pack_offset = offset;
      found = true;
    } else if (found) {
      pack_end = offset;
      break;
    }
  }
  if (found && pack_end == -1) pack_end = last_member_end;
  // A member that ends before it starts cannot be read: not in the pack.
  if (found && pack_end <= pack_offset) pack_offset = pack_end = -1;
}

void find_in_pack() {
  if (pack_offset != -2) pack_path(0);
  std::vector<unsigned char> index;
  pack_offset = pack_end = -1;
  if (!read_content_file(pack_data_path, index)) return;
  if (pack_extract_members == 1) extract_pack_members(index.data(), index.size());
  find_in_pack_bytes(index.data(), index.size());
}

int extract_pack_members(const unsigned char* index, unsigned long size) {
  // DATA beside the INDEX in pack_data_path; the members go to that folder.
  char folder[sizeof pack_data_path];
  copy_text(folder, sizeof folder, pack_data_path);
  char* cut = std::strrchr(folder, '\\');
  if (cut) cut[1] = 0;
  else folder[0] = 0;
  std::vector<unsigned char> data;
  if (!read_content_file(std::string(folder) + "DATA", data)) return 0;
  struct Member {
    std::string name;
    unsigned long offset;
  };
  std::vector<Member> members;
  for (unsigned long at = 0; at < size;) {
    std::string name;
    while (at < size && index[at] != 0 && name.size() <= pack_name_limit) name += static_cast<char>(index[at++]);
    if (at >= size || name.size() > pack_name_limit || size - at - 1 < 3) break;
    ++at;
    members.push_back({name, index[at] * 10000ul + index[at + 1] * 100ul + index[at + 2]});
    at += 3;
  }
  int written = 0;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Member& m = members[i];
    const unsigned long end = i + 1 < members.size() ? members[i + 1].offset : data.size();
    const bool plain = !m.name.empty() && m.name != "." && m.name != ".." &&
                       m.name.find_first_of("\\/:") == std::string::npos;
    if (!plain || m.offset > end || end > data.size()) continue;
    const std::vector<unsigned char> bytes(data.begin() + static_cast<long>(m.offset),
                                           data.begin() + static_cast<long>(end));
    if (platform::write_whole_file(std::string(folder) + m.name, bytes)) ++written;
  }
  return written;
}

void read_hand_layout() {
  ContentStream& in = content_stream;
  hand_layout_record = HandLayoutRecord{};
  for (;;) {
    const int c = in.next_byte();
    if (c < 0 || c == 128) break;
  }
  in.next_byte();
  in.next_byte();
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 14; rank >= 2; --rank) {
      const int owner = in.next_byte();
      if (owner < 0) {
        in.close();
        return;  // ended early: the owners read so far stand
      }
      // Only seats are kept: any other value would later index past the
      // seat tables, so such a card has no owner.
      card_owner[suit][rank] = valid_seat(owner) ? owner : 0;
    }
  for (int i = 0; i < 3; ++i) in.next_byte();
  read_hand_layout_record();
  in.close();
}
