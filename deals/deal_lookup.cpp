// The deal chooser's lookup of a deal file: by the three-character name its
// title gives, first among the members of the level's pack index, then among
// the files of the level's folder. Nothing in the program opens the chooser.
// Invariant: the name is letters and digits only before it meets a path.
#include "deals/deal_lookup.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "deals/content_path.h"
#include "deals/deal_tools.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "script/letters.h"

namespace {

bool extension_is(const std::string& file, const std::string& name) {
  const std::size_t dot = file.find('.');
  return dot != std::string::npos && upper_text(file.substr(dot + 1)) == name;
}

// The first INDEX record (a name, its NUL, three offset bytes) whose
// extension is the name.
std::string member_named(const std::vector<std::uint8_t>& index, const std::string& name) {
  std::size_t at = 0;
  while (at < index.size()) {
    std::string member;
    while (at < index.size() && index[at] != 0 && member.size() < 16) member += static_cast<char>(index[at++]);
    if (at >= index.size() || index[at] != 0) return {};
    at += 4;
    if (extension_is(member, name)) return member;
  }
  return {};
}

// The first file of the level's folder, by name, whose extension is the name.
std::string file_named(int level, const std::string& name) {
  auto folder = platform::resolve_folder_under(platform::program_folder(), "HANDS\\" + std::to_string(level));
  if (!folder) return {};
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(*folder, error))
    if (entry.is_regular_file(error) && extension_is(entry.path().filename().string(), name))
      files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  return files.empty() ? std::string() : files.front();
}

}  // namespace

void find_deal_file(const char* title, int level) {
  const std::string name = upper_text(deal_name_from_title(title ? title : ""));
  bool plain = name.size() == 3 && level >= 1 && level <= 9;
  for (char c : name) plain = plain && std::isalnum(static_cast<unsigned char>(c));
  std::string found;
  if (plain) {
    std::vector<std::uint8_t> index;
    if (platform::read_whole_file("HANDS\\" + std::to_string(level) + "\\INDEX", index))
      found = member_named(index, name);
    if (found.empty()) found = file_named(level, name);
  }
  if (found.empty()) {
    platform::beep();
    return;
  }
  std::snprintf(current_path, sizeof current_path, "HANDS\\%i\\%s", level, found.c_str());
  deal_set_level = level;
}
